#pragma once
// Reads a message's fields one after another from an offset. A field past the end reads as 0
// and leaves the reader failed, so a handler reads what it needs and then asks Ok() once.
#include <cstdint>

#include "net/MsgReader.h"

class FieldCursor {
public:
    FieldCursor(MsgReader& msg, uint32_t offset) : msg_(msg), at_(offset) {}

    uint8_t U8() { return Take<uint8_t>(1, &MsgReader::U8); }
    uint16_t U16() { return Take<uint16_t>(2, &MsgReader::U16); }
    uint32_t U32() { return Take<uint32_t>(4, &MsgReader::U32); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    // A text field of fieldLength bytes, cut to size - 1 characters.
    void Text(uint32_t fieldLength, char* to, uint32_t size) {
        msg_.Text(at_, fieldLength, to, size);
        Skip(fieldLength);
    }
    void Skip(uint32_t count) { at_ = count > UINT32_MAX - at_ ? UINT32_MAX : at_ + count; }

    uint32_t Offset() const { return at_; }
    // The bytes left from here to the end of the message.
    uint32_t Left() const { return at_ < msg_.Length() ? msg_.Length() - at_ : 0; }
    bool Ok() const { return msg_.Ok(); }

private:
    template <class T>
    T Take(uint32_t size, bool (MsgReader::*read)(uint32_t, T&)) {
        T value = 0;
        (msg_.*read)(at_, value);
        Skip(size);
        return value;
    }

    MsgReader& msg_;
    uint32_t at_;
};
