#pragma once
// A fixed buffer that a handler fills with a message's fields in host order, one by one; what
// does not fit is not written and leaves the buffer failed.
#include <cstdint>
#include <cstring>

#include "net/FieldCursor.h"

template <uint32_t Capacity>
class HostOrderBuffer {
public:
    void U8(uint8_t v) { Put(&v, 1); }
    void U16(uint16_t v) { Put(&v, 2); }
    void U32(uint32_t v) { Put(&v, 4); }
    // count bytes as they come, from the field cursor's place in its message.
    void Bytes(MsgReader& msg, FieldCursor& f, uint32_t count) {
        if (count <= Capacity - size_ && msg.Bytes(f.Offset(), count, bytes_ + size_))
            size_ += count;
        else
            ok_ = false;
        f.Skip(count);
    }

    void Clear() {
        size_ = 0;
        ok_ = true;
    }

    const uint8_t* Data() const { return bytes_; }
    uint32_t Size() const { return size_; }
    bool Ok() const { return ok_; }

private:
    void Put(const void* v, uint32_t n) {
        if (n > Capacity - size_) {
            ok_ = false;
            return;
        }
        std::memcpy(bytes_ + size_, v, n);
        size_ += n;
    }

    uint8_t bytes_[Capacity];
    uint32_t size_ = 0;
    bool ok_ = true;
};
