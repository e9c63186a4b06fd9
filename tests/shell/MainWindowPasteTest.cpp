#include <string>

#include "MainWindowFixture.h"
#include "shell/PasteClipboardText.h"

namespace {

std::vector<int> Codes(const std::string& text) {
    std::vector<int> codes;
    for (unsigned char c : text) codes.push_back(c);
    return codes;
}

TEST_F(MainWindowTest, PasteLimitsByFocusKind) {
    const std::string x300(300, 'x'), x1200(1200, 'x');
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
        {"text line takes 240", x300, FocusKind::None, std::string(240, 'x')},
        {"input control takes 80", x300, FocusKind::InputControl, std::string(80, 'x')},
        {"other gump takes 300 of 300", x300, FocusKind::Plain, x300},
        {"other gump takes 1000", x1200, FocusKind::Plain, std::string(1000, 'x')},
        {"CR past the limit changes nothing", std::string(80, 'y') + "z\r", FocusKind::InputControl,
         std::string(80, 'y')},
        {"empty", "", FocusKind::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        headless::SetClipboardText(c.clipboard);
        Focus(c.focus);
        PasteClipboardText();
        EXPECT_EQ(g_Fake.keyCommands, Codes(c.typed));
    }
}

TEST_F(MainWindowTest, PastedHighBytesAreCharactersNotWalkCodes) {
    headless::SetClipboardText("\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF\xE9");
    PasteClipboardText();
    EXPECT_EQ(g_Fake.keyCommands, (std::vector<int>{248, 249, 250, 251, 252, 253, 254, 255, 233}));
}

TEST_F(MainWindowTest, PasteWithoutClipboardTextDoesNothing) {
    headless::SetClipboardText("abc", false);
    PasteClipboardText();
    EXPECT_TRUE(g_Fake.keyCommands.empty());
}

}  // namespace
