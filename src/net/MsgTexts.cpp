/*
 * Reads texts of varying length and moves the caller's offset only on success; a failed read
 * leaves the offset alone and makes the text empty.
 */
#include "net/MsgTexts.h"

bool ReadZText(MsgReader& msg, uint32_t& offset, char* to, uint32_t size) {
    uint32_t n = 0;
    for (uint32_t at = offset;; ++at) {
        uint8_t c;
        if (!msg.U8(at, c)) {
            to[0] = '\0';
            return false;
        }
        if (c == 0) {
            to[n] = '\0';
            offset = at + 1;
            return true;
        }
        // Reading goes on when the buffer is full, so the offset still ends up behind the zero
        // byte.
        if (n + 1 < size) to[n++] = static_cast<char>(c);
    }
}

bool ReadBText(MsgReader& msg, uint32_t& offset, char* to, uint32_t size) {
    uint8_t length;
    if (!msg.U8(offset, length) || !msg.Text(offset + 1, length, to, size)) {
        to[0] = '\0';
        return false;
    }
    offset += 1 + length;
    return true;
}
