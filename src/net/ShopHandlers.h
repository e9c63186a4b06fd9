#pragma once
// The handlers of the server's shop traffic: the names and prices of a vendor's goods, the
// player's goods that a vendor would buy, and the answer to an offer. Each reads its message
// through the bounded reader and drops what it cannot read.
#include "net/MsgReader.h"

void OnMsgBuyPriceList(MsgReader& msg);
void OnMsgSellList(MsgReader& msg);
void OnMsgBuyItems(MsgReader& msg);
