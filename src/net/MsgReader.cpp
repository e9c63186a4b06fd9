/*
 * Reads numbers, bytes and texts out of one received message. Each read first goes through Has,
 * which tests the range and clears ok_ on failure; nothing sets ok_ back, so one Ok test after a
 * series of reads covers them all. GetMsgU16 and GetMsgU32 add a body-relative cursor on top of
 * the same reads.
 */
#include "net/MsgReader.h"

#include <cstdint>
#include <cstring>

#include "net/MsgTable.h"

uint32_t MsgReader::BodyOffset() const {
    return static_cast<uint32_t>(MsgBodyOffset(msg_));
}

// With length 10 and offset 8, a count of 2 passes and 3 fails. An offset of 11 fails the first
// test, so the subtraction cannot go below zero.
bool MsgReader::Has(uint32_t offset, uint32_t count) {
    // Written so that no sum can wrap around.
    if (offset <= length_ && count <= length_ - offset) return true;
    ok_ = false;
    return false;
}

bool MsgReader::U8(uint32_t offset, uint8_t& out) {
    if (!Has(offset, 1)) return false;
    out = msg_[offset];
    return true;
}

bool MsgReader::U16(uint32_t offset, uint16_t& out) {
    if (!Has(offset, 2)) return false;
    out = static_cast<uint16_t>((msg_[offset] << 8) | msg_[offset + 1]);
    return true;
}

bool MsgReader::U32(uint32_t offset, uint32_t& out) {
    if (!Has(offset, 4)) return false;
    out = (static_cast<uint32_t>(msg_[offset]) << 24) |
          (static_cast<uint32_t>(msg_[offset + 1]) << 16) |
          (static_cast<uint32_t>(msg_[offset + 2]) << 8) | msg_[offset + 3];
    return true;
}

bool MsgReader::Bytes(uint32_t offset, uint32_t count, uint8_t* to) {
    if (!Has(offset, count)) return false;
    std::memcpy(to, msg_ + offset, count);
    return true;
}

bool MsgReader::Text(uint32_t offset, uint32_t fieldLength, char* to, uint32_t size) {
    to[0] = 0;
    if (!Has(offset, fieldLength)) return false;
    uint32_t n = 0;
    // n + 1 < size keeps room for the terminator: size 4 takes "ABC" from "ABCDE".
    while (n < fieldLength && n + 1 < size && msg_[offset + n] != 0) {
        to[n] = static_cast<char>(msg_[offset + n]);
        ++n;
    }
    to[n] = 0;
    return true;
}

// The message offset of a body cursor; one that would wrap around lies past any message.
static uint32_t BodyCursorOffset(const MsgReader& msg, uint32_t cursor) {
    uint32_t offset = msg.BodyOffset() + cursor;
    // With a body offset of 3, cursor 0xFFFFFFFE wraps to 1, which would otherwise read the head.
    return offset < cursor ? UINT32_MAX : offset;
}

bool GetMsgU16(MsgReader& msg, uint32_t& cursor, uint16_t& out) {
    // A failed read leaves the cursor where it was.
    if (!msg.U16(BodyCursorOffset(msg, cursor), out)) return false;
    cursor += 2;
    return true;
}

bool GetMsgU32(MsgReader& msg, uint32_t& cursor, uint32_t& out) {
    if (!msg.U32(BodyCursorOffset(msg, cursor), out)) return false;
    cursor += 4;
    return true;
}
