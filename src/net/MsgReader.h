#pragma once
// The one way a handler reads its message: every read is checked against the length that the
// framer found, and a read past the end fails instead of reading outside the message (and the
// reader remembers it). A handler drops its message when a read fails.
#include <cstdint>

class MsgReader {
public:
    MsgReader(const uint8_t* msg, uint32_t length) : msg_(msg), length_(length) {}

    uint32_t Length() const { return length_; }
    // 1 or 3: where the body starts.
    uint32_t BodyOffset() const;
    // False once any read has failed.
    bool Ok() const { return ok_; }

    // Fields at an offset from the start of the message (offset 0 is the id), network order.
    bool U8(uint32_t offset, uint8_t& out);
    bool U16(uint32_t offset, uint16_t& out);
    bool U32(uint32_t offset, uint32_t& out);
    // count bytes at offset into to.
    bool Bytes(uint32_t offset, uint32_t count, uint8_t* to);
    // A text field of fieldLength bytes at offset, taken up to its first zero and cut to
    // size - 1 characters (size at least 1); to is always terminated, empty when the read fails.
    bool Text(uint32_t offset, uint32_t fieldLength, char* to, uint32_t size);

private:
    bool Has(uint32_t offset, uint32_t count);

    const uint8_t* msg_;
    uint32_t length_;
    bool ok_ = true;
};

// Read the number at the body offset plus cursor and advance the cursor by 2 or 4; the cursor
// is relative to the body, so a handler starts it at 0.
bool GetMsgU16(MsgReader& msg, uint32_t& cursor, uint16_t& out);
bool GetMsgU32(MsgReader& msg, uint32_t& cursor, uint32_t& out);
