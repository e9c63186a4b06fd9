#pragma once
// The server's target requests: each arms the target cursor for one pick, which goes back to
// the server with the request's id; the multi form also shows the multi under the pointer.
#include "net/MsgReader.h"

void OnMsgTarget(MsgReader& msg);
void OnMsgMultiTarget(MsgReader& msg);
