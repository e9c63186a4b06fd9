#pragma once
// The game server's messages for books, bulletin boards, signs, picture menus and text
// prompts, built byte by byte in their wire layout.
#include <cstdint>
#include <string>
#include <vector>

#include "peer/LoginMessages.h"

// MsgBookHeader (0x93): the title in 60 bytes and the author in 30, each cut to leave a zero.
PeerBytes BookHeaderMsg(uint32_t book, bool writable, uint16_t pages, const std::string& title,
                        const std::string& author);
struct PeerBookPage {
    uint16_t number;
    std::vector<std::string> lines;
};
// MsgBookPage (0x66): page records, each its number, its line count and the lines with zeros.
PeerBytes BookPagesMsg(uint32_t book, const std::vector<PeerBookPage>& pages);

// MsgBulletinBoard (0x71) sub-type 0: open the board's window with its name.
PeerBytes BoardOpenMsg(uint32_t board, const std::string& name);
struct PeerBoardPost {
    uint32_t serial, parent;
    std::string poster, subject, time;
    std::vector<std::string> lines;
};
// Sub-type 1: a post's header line. Texts go as a length byte and the text with its zero.
PeerBytes BoardHeaderMsg(uint32_t board, const PeerBoardPost& post);
// Sub-type 2: a post's body, with no poster's figure.
PeerBytes BoardBodyMsg(uint32_t board, const PeerBoardPost& post);

// MsgOpenSign (0x8B): the sign's gump art, a first text and the text shown, each with its zero.
PeerBytes OpenSignMsg(uint32_t serial, uint16_t gump, const std::string& first,
                      const std::string& text);

struct PeerMenuEntry {
    uint16_t graphic, hue;
    std::string text;
};
// MsgItemMenu (0x7C): the title and each entry's text as a length byte and the bytes, no zero.
PeerBytes ItemMenuMsg(uint32_t serial, uint16_t menu, const std::string& title,
                      const std::vector<PeerMenuEntry>& entries);

// MsgTextPrompt (0x9A): the value the answer comes back with, a zero byte, the prompt's text
// with its zero.
PeerBytes TextPromptMsg(uint32_t value, const std::string& text);
