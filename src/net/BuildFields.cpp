/*
 * Copies text into a message at its write position, then advances that position, either by a fixed
 * size padded with zeros or by the text's length plus its zero.
 */
#include "net/BuildFields.h"

#include <cstring>

#include "net/MsgWriter.h"

void PutMsgText(uint8_t* msg, const char* text, uint16_t size) {
    uint16_t pos = GetMsgWriteCursor(msg);
    size_t length = strnlen(text, size);
    std::memcpy(msg + pos, text, length);
    std::memset(msg + pos + length, 0, size - length);
    SetMsgWriteCursor(msg, static_cast<uint16_t>(pos + size));
}

void PutMsgZText(uint8_t* msg, const char* text, uint16_t length) {
    uint16_t pos = GetMsgWriteCursor(msg);
    std::memcpy(msg + pos, text, length);
    msg[pos + length] = 0;
    SetMsgWriteCursor(msg, static_cast<uint16_t>(pos + length + 1));
}
