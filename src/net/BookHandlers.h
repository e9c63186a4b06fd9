#pragma once
// The handlers of the server's book messages: a book's header opens its window or renames an
// open one, and pages fill the window's pages.
#include "net/MsgReader.h"

void OnMsgBookHeader(MsgReader& msg);
void OnMsgBookPage(MsgReader& msg);
