#pragma once
// The handler of the server's bulletin-board messages: a board opens, a header line joins it,
// a message's body opens its view.
#include "net/MsgReader.h"

void OnMsgBulletinBoard(MsgReader& msg);
