#pragma once
// The two variable texts of the window messages, read through the bounded reader at a message
// offset that moves past them. A text that runs past the message fails the read.
#include <cstdint>

#include "net/MsgReader.h"

// A run of bytes ended by a zero byte, taken up to size - 1 characters.
bool ReadZText(MsgReader& msg, uint32_t& offset, char* to, uint32_t size);
// A u8 length L and L bytes, taken up to their first zero byte and size - 1 characters.
bool ReadBText(MsgReader& msg, uint32_t& offset, char* to, uint32_t size);
