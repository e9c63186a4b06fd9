#pragma once
// Typed speech on its way to the server.
#include <cstdint>

// Squeezes every run of spaces in text to one space, in place.
void CollapseSpaces(char* text);

// The application's SendSpeech: collapses the caller's text in place, puts an emote (mode 2)
// between stars and sends it as a speech request on the current connection. The length
// argument is the caller's; what goes out is the collapsed text's own length, cut so that the
// message fits its 256-byte buffer.
void SendSpeech(char* text, int32_t length, uint8_t mode);
