/*
 * Puts text on the headless clipboard, pastes it and checks where the characters end up. With no
 * focus gump they go to the typed line, and with one they arrive there as key commands, so each
 * case checks the one and expects the other to be empty. The limits on length and on line ends
 * depend on the kind of focus. Further tests cover bytes above 127 and a clipboard that offers no
 * text.
 */
#include <string>

#include "MainWindowFixture.h"
#include "shell/PasteClipboardText.h"

namespace {

// Goes through unsigned char so that high bytes stay positive: 0xE9 becomes 233, where a signed
// char would give -23.
std::vector<int> Codes(const std::string& text) {
    std::vector<int> codes;
    for (unsigned char c : text) codes.push_back(c);
    return codes;
}

// Without a focus gump the characters go to the typed line, in the world here; what reaches a
// focus gump is what it receives.
TEST_F(MainWindowTest, PasteLimitsByFocusKind) {
    const std::string x300(300, 'x'), x1200(1200, 'x');
    // 119 letters each taken back, then "ab" as characters 239 and 240, then more: the line
    // ends with what the 240 characters leave on it, shorter than the line's own limit.
    std::string typedAndErased;
    for (int i = 0; i < 119; ++i) typedAndErased += "x\b";
    // The 238 characters of typing and erasing plus "ab" make 240. If the limit counted the
    // letters left on the line instead of the characters pasted, "cd" and the y's would show too.
    const std::string past240 = typedAndErased + "abcd" + std::string(56, 'y');
    struct Case {
        const char* what;
        std::string clipboard;
        FocusKind focus;
        std::string typed;
    };
    const Case cases[] = {
        {"text line stops at CR", "ab\r\ncd", FocusKind::None, "ab"},
        {"input control stops at CR", "ab\r\ncd", FocusKind::InputControl, "ab"},
        {"other gump takes both lines", "ab\r\ncd", FocusKind::Plain, "ab\r\ncd"},
        {"macro-key gump is another gump", "ab\r\ncd", FocusKind::MacroKey, "ab\r\ncd"},
        {"a bare line feed ends the line too", "ab\ncd", FocusKind::None, "ab"},
        {"other gump keeps a bare line feed", "ab\ncd", FocusKind::Plain, "ab\ncd"},
        {"text line takes 240", past240, FocusKind::None, "ab"},
        {"input control takes 80", x300, FocusKind::InputControl, std::string(80, 'x')},
        {"other gump takes 300 of 300", x300, FocusKind::Plain, x300},
        {"other gump takes 1000", x1200, FocusKind::Plain, std::string(1000, 'x')},
        {"CR past the limit changes nothing", std::string(80, 'y') + "z\r", FocusKind::InputControl,
         std::string(80, 'y')},
        {"empty", "", FocusKind::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restart comes first, since the line, the log and the world flag have to be set up anew
        // for each case.
        Restart();
        g_LoginFlow.inGame = 1;
        headless::SetClipboardText(c.clipboard);
        Focus(c.focus);
        PasteClipboardText();
        if (c.focus == FocusKind::None) {
            EXPECT_EQ(Line(), c.typed);
            EXPECT_TRUE(g_Fake.keyCommands.empty());
        } else {
            EXPECT_EQ(g_Fake.keyCommands, Codes(c.typed));
            EXPECT_EQ(Line(), "");
        }
    }
}

TEST_F(MainWindowTest, PastedHighBytesAreCharactersNotWalkCodes) {
    g_LoginFlow.inGame = 1;
    // Read as signed chars, 0xF8 to 0xFF would be -8 to -1. All of them, and 0xE9 below that
    // range, have to land on the line as text.
    headless::SetClipboardText("\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF\xE9");
    PasteClipboardText();
    EXPECT_EQ(Line(), "\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF\xE9");
}

TEST_F(MainWindowTest, PasteWithoutClipboardTextDoesNothing) {
    g_LoginFlow.inGame = 1;
    // The false makes the clipboard report no text although a string was given, so neither the
    // line nor the gump may receive the "abc".
    headless::SetClipboardText("abc", false);
    PasteClipboardText();
    EXPECT_EQ(Line(), "");
    Focus(FocusKind::Plain);
    PasteClipboardText();
    EXPECT_TRUE(g_Fake.keyCommands.empty());
}

}  // namespace
