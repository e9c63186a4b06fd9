#pragma once
// The handlers of the server's word to open a window: any gump by its id, and a mobile's
// paperdoll.
#include "net/MsgReader.h"

void OnMsgOpenGump(MsgReader& msg);
void OnMsgOpenPaperdoll(MsgReader& msg);
