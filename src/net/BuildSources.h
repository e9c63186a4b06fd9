#pragma once
// What the window builders read of the windows that call them: the book window and the board's
// compose view answer these; the shopping list is the shop window's own list.
#include <cstdint>

// One chosen good of a shop window's shopping list, in the order chosen.
struct ShopListEntry {
    uint8_t layer;       // buy form: the vendor's container layer, 26 or 27
    uint32_t serial;     // the item, or the sell entry
    uint16_t sellIndex;  // sell form: index into the sell entries
    uint16_t quantity;   // 1 to 999
    ShopListEntry* next;
};

// A book window: the book it shows and its page records (page n of a writable book, the buffer
// for page n of a read-only one).
class BookPageSource {
public:
    virtual uint32_t BookSerial() const = 0;
    virtual int32_t PageLineCount(uint16_t page) const = 0;
    // Zero-terminated.
    virtual const char* PageLine(uint16_t page, int32_t line) const = 0;

protected:
    ~BookPageSource() = default;
};

// A board's compose window: the board, the message answered, the subject and the body lines.
class BBPostSource {
public:
    virtual uint32_t BoardSerial() const = 0;
    virtual uint32_t ReplyTo() const = 0;  // 0 for a new thread
    // Zero-terminated.
    virtual const char* Subject() const = 0;
    virtual int32_t LineCount() const = 0;
    // Zero-terminated.
    virtual const char* Line(int32_t line) const = 0;

protected:
    ~BBPostSource() = default;
};
