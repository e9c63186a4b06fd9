#pragma once
// The server's picture menu.
#include "net/MsgReader.h"

void OnMsgItemMenu(MsgReader& msg);
