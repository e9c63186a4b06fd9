#pragma once
// The handler of the server's secure-trade messages: a trade opens, its accept states change,
// it closes.
#include "net/MsgReader.h"

void OnMsgSecureTrade(MsgReader& msg);
