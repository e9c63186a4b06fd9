#pragma once
// Text writers for the builders, beside the number writers: both move the message's write
// position past what they wrote.
#include <cstdint>

// A fixed field of size bytes: the text up to its terminator, then zero bytes; a text of size
// bytes or more is cut to size bytes with no terminator.
void PutMsgText(uint8_t* msg, const char* text, uint16_t size);
// length bytes of text and a terminating zero.
void PutMsgZText(uint8_t* msg, const char* text, uint16_t length);
