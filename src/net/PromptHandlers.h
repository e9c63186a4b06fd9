#pragma once
// The server's word to the player's own windows: a sign to read, a line of text to type, and
// the name of the mobile that a text field picked.
#include "net/MsgReader.h"

void OnMsgOpenSign(MsgReader& msg);
void OnMsgTextPrompt(MsgReader& msg);
void OnMsgMobileName(MsgReader& msg);
