/*
 * Builds a message field by field: StartMsg sets the id and the position, then each Put call
 * writes there and moves on. Because fixed-length messages share one cursor, one must be finished
 * before the next is started.
 */
#include "net/MsgWriter.h"

#include <cstring>

#include "net/MsgTable.h"

uint16_t MsgWriteCursor = 0;

void StartMsg(uint8_t* msg, uint8_t id) {
    msg[0] = id;
    SetMsgWriteCursor(msg, static_cast<uint16_t>(MsgBodyOffset(msg)));
}

uint16_t GetMsgWriteCursor(const uint8_t* msg) {
    if (!MsgIsVariable(msg[0])) return MsgWriteCursor;
    uint16_t pos;
    std::memcpy(&pos, msg + 1, sizeof pos);
    return pos;
}

void SetMsgWriteCursor(uint8_t* msg, uint16_t pos) {
    if (MsgIsVariable(msg[0])) {
        std::memcpy(msg + 1, &pos, sizeof pos);
    } else {
        MsgWriteCursor = pos;
    }
}

// Writes the low count bytes of value, most significant first.
static void PutBigEndian(uint8_t* msg, uint32_t value, int count) {
    uint16_t pos = GetMsgWriteCursor(msg);
    for (int i = 0; i < count; ++i) {
        // For count 2 and value 0x1234 the shifts are 8 and 0, which store 0x12 and then 0x34.
        msg[pos + i] = static_cast<uint8_t>(value >> (8 * (count - 1 - i)));
    }
    SetMsgWriteCursor(msg, static_cast<uint16_t>(pos + count));
}

void PutMsgU8(uint8_t* msg, uint8_t value) {
    PutBigEndian(msg, value, 1);
}

void PutMsgU16(uint8_t* msg, uint16_t value) {
    PutBigEndian(msg, value, 2);
}

void PutMsgU32(uint8_t* msg, uint32_t value) {
    PutBigEndian(msg, value, 4);
}
