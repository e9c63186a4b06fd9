/*
 * Builds outgoing messages by appending big-endian numbers and text to a byte vector. Messages of
 * variable size start with their code and two zero bytes, and PutLength is called after the last
 * field, when the size is final. Three small helpers cover the text forms: a length that counts
 * the closing zero, a length without a zero, and a zero with no length. The functions keep no
 * state, so they can be called in any order.
 */
#include "demo-server/LettersMessages.h"

#include <algorithm>

namespace {

// The text and its zero, after a length byte that counts both (at most 254 characters).
void PutBoardText(PeerBytes& m, const std::string& text) {
    // The limit is 254 because the length byte also counts the zero: 254 + 1 = 255 still fits.
    // "abc" goes out as 4, the three letters and a zero.
    const size_t n = std::min<size_t>(text.size(), 254);
    m.push_back(static_cast<uint8_t>(n + 1));
    PutField(m, text.substr(0, n), n + 1);
}

// The text after a length byte, no zero (at most 255 characters).
void PutMenuText(PeerBytes& m, const std::string& text) {
    // With no zero to count, the full 255 fits the length byte. "abc" goes out as 3 and the three
    // letters.
    const size_t n = std::min<size_t>(text.size(), 255);
    m.push_back(static_cast<uint8_t>(n));
    PutField(m, text.substr(0, n), n);
}

void PutZText(PeerBytes& m, const std::string& text) {
    PutField(m, text, text.size() + 1);
}

}  // namespace

PeerBytes BookHeaderMsg(uint32_t book, bool writable, uint16_t pages, const std::string& title,
                        const std::string& author) {
    // Each field has a fixed width, 1 + 4 + 1 + 2 + 60 + 30 = 98 bytes, so there is no length to
    // fill in.
    PeerBytes m{0x93};
    PutBE(m, book, 4);
    m.push_back(writable ? 1 : 0);
    PutBE(m, pages, 2);
    PutCutField(m, title, 60);
    PutCutField(m, author, 30);
    return m;
}

PeerBytes BookPagesMsg(uint32_t book, const std::vector<PeerBookPage>& pages) {
    PeerBytes m{0x66, 0, 0};
    PutBE(m, book, 4);
    PutBE(m, static_cast<uint32_t>(pages.size()), 2);
    for (const PeerBookPage& page : pages) {
        PutBE(m, page.number, 2);
        PutBE(m, static_cast<uint32_t>(page.lines.size()), 2);
        for (const std::string& line : page.lines) PutZText(m, line);
    }
    PutLength(m);
    return m;
}

PeerBytes BoardOpenMsg(uint32_t board, const std::string& name) {
    PeerBytes m{0x71, 0, 0, 0};
    PutBE(m, board, 4);
    PutZText(m, name);
    PutLength(m);
    return m;
}

namespace {

// What a header line and a body begin with: the sub-type, the board, the message, the parent
// (a header line's only) and the poster, subject and time.
PeerBytes BoardPostHead(uint8_t subType, uint32_t board, const PeerBoardPost& post,
                        bool withParent) {
    // The result is unfinished: the caller adds its own fields and then calls PutLength.
    PeerBytes m{0x71, 0, 0, subType};
    PutBE(m, board, 4);
    PutBE(m, post.serial, 4);
    if (withParent) PutBE(m, post.parent, 4);
    // The loop goes over pointers because a braced list of strings would copy each one.
    for (const std::string* text : {&post.poster, &post.subject, &post.time})
        PutBoardText(m, *text);
    return m;
}

}  // namespace

PeerBytes BoardHeaderMsg(uint32_t board, const PeerBoardPost& post) {
    PeerBytes m = BoardPostHead(1, board, post, true);
    PutLength(m);
    return m;
}

PeerBytes BoardBodyMsg(uint32_t board, const PeerBoardPost& post) {
    PeerBytes m = BoardPostHead(2, board, post, false);
    PutBE(m, 0, 2);  // body graphic
    PutBE(m, 0, 2);  // body hue
    m.push_back(0);  // no figure layers
    // The count is limited before it is written, so the byte always matches the lines that follow.
    // A post of 300 lines sends 255 as its count and its first 255 lines.
    const size_t lines = std::min<size_t>(post.lines.size(), 255);
    m.push_back(static_cast<uint8_t>(lines));
    for (size_t i = 0; i < lines; ++i) PutBoardText(m, post.lines[i]);
    PutLength(m);
    return m;
}

PeerBytes OpenSignMsg(uint32_t serial, uint16_t gump, const std::string& first,
                      const std::string& text) {
    PeerBytes m{0x8B, 0, 0};
    PutBE(m, serial, 4);
    PutBE(m, gump, 2);
    for (const std::string* t : {&first, &text}) {
        // This length takes two bytes and includes the zero that PutZText adds, so "Inn" is
        // announced as 4.
        PutBE(m, static_cast<uint32_t>(t->size() + 1), 2);
        PutZText(m, *t);
    }
    PutLength(m);
    return m;
}

PeerBytes ItemMenuMsg(uint32_t serial, uint16_t menu, const std::string& title,
                      const std::vector<PeerMenuEntry>& entries) {
    PeerBytes m{0x7C, 0, 0};
    PutBE(m, serial, 4);
    PutBE(m, menu, 2);
    PutMenuText(m, title);
    // The same limited count drives both the byte and the loop; entries past the 255th are left
    // out.
    const size_t count = std::min<size_t>(entries.size(), 255);
    m.push_back(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        PutBE(m, entries[i].graphic, 2);
        PutBE(m, entries[i].hue, 2);
        PutMenuText(m, entries[i].text);
    }
    PutLength(m);
    return m;
}

PeerBytes TextPromptMsg(uint32_t value, const std::string& text) {
    PeerBytes m{0x9A, 0, 0};
    PutBE(m, value, 4);
    m.push_back(0);
    PutZText(m, text);
    PutLength(m);
    return m;
}
