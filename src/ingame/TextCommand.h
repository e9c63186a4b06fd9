#pragma once
// The text command: a type byte and a text to the server (door, skill, spell, emote commands).
#include <cstdint>

// Sends MsgTextCommand on the current connection; nothing without one. A text too long for
// the message buffer is cut.
void SendTextCommand(uint8_t type, const char* text);
