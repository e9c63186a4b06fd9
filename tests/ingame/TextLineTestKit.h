#pragma once
// The typed line in the world: fonts, a gump manager and one unscrambled connection whose sent
// bytes a test reads.
#include <string>
#include <vector>

#include "gump/SimpleGumpTestKit.h"
#include "ingame/CJournal.h"
#include "ingame/CTextInput.h"
#include "net/CConnection.h"
#include "net/LoginFlow.h"

using Bytes = std::vector<uint8_t>;

// Font 0: the block font (letters, digits and blanks 4 wide) with a caret.
inline FixtureFont BlockFontWithCaret() {
    FixtureFont font = BlockFont();
    font['_'] = SolidGlyph(4, 6, 0, kInk);
    return font;
}
// Font 3: the block font (letters 4 wide, 'W' 12) with ':', '\'' and the caret '_', but no
// glyph for ' ' and '.'. Font 1: every letter and the caret 8 wide.
inline FixtureFont LineFont() {
    FixtureFont font = BlockFont();
    font[' '] = FixtureGlyph{};
    font['.'] = FixtureGlyph{};
    for (uint8_t c : {':', '\'', '_'}) font[c] = SolidGlyph(4, 6, 0, kInk);
    return font;
}
inline FixtureFont WideFont() {
    FixtureFont font;
    for (int c = 'a'; c <= 'z'; ++c) font[static_cast<uint8_t>(c)] = SolidGlyph(8, 6, 0, kInk);
    font['_'] = SolidGlyph(8, 6, 0, kInk);
    return font;
}

class TextLineFixture : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        Open({}, {BlockFontWithCaret(), WideFont(), BlockFont(), LineFont()});
        g_LoginFlow.inGame = true;
        g_App->connection = new CConnection;
        g_HelpRequestArmed = g_SwallowNextChar = false;
    }
    void TearDown() override {
        delete input;
        delete g_App->connection;
        g_App->connection = nullptr;
        ResetLoginFlow();
        g_HelpRequestArmed = g_SwallowNextChar = false;
        SimpleGumpFixture::TearDown();
    }

    void Type(const std::string& codes) {
        for (char c : codes) input->OnChar(static_cast<uint8_t>(c));
    }
    // What went out on the connection since the last call.
    Bytes Sent() {
        CConnection& c = *g_App->connection;
        Bytes sent(c.sendBuffer, c.sendBuffer + c.sendFill);
        c.sendFill = 0;
        return sent;
    }

    CTextInput* input = new CTextInput;
};

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline Bytes Chars(const std::string& text) {
    return Bytes(text.begin(), text.end());
}
// A speech request in the default hue 946 and font 3 (an emote is sent between stars).
inline Bytes Speech(uint8_t mode, const std::string& text) {
    const size_t length = 9 + text.size();
    return Bytes{0x03,
                 static_cast<uint8_t>(length >> 8),
                 static_cast<uint8_t>(length),
                 mode,
                 0x03,
                 0xB2,
                 0x00,
                 0x03} +
           Chars(text) + Bytes{0};
}
// A help request: type 0 and the text in a 256-byte field.
inline Bytes HelpRequest(const std::string& text) {
    Bytes msg = Bytes{0x9B, 0x00} + Chars(text);
    msg.resize(258, 0);
    return msg;
}
