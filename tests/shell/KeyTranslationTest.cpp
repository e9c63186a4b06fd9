#include <algorithm>
#include <vector>

#include "MainWindowFixture.h"

namespace {

class KeyTranslationTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CreateWindow();
    }
};

// The characters of each press, as a focus gump receives them (which of the gump and the typed
// line gets a character is the application's key command; tested there). An arrow, which a
// focus gump would get as a key, is pressed at the typed line instead, in the world, where a
// stray character would be typed after what the line holds.
TEST_F(KeyTranslationTest, KeysAndTypedTextBecomeTheCharacterStream) {
    struct Case {
        const char* what;
        uint32_t vk, scan;  // vk 0: typed text alone
        Mods mods;
        const char* text;
        std::vector<int> characters;
        FocusKind focus = FocusKind::Plain;
    };
    const Case cases[] = {
        {"Backspace", 8, 0x0E, kNoMods, nullptr, {8}},
        {"Tab", 9, 0x0F, kNoMods, nullptr, {9}},
        {"Enter", 13, 0x1C, kNoMods, nullptr, {13}},
        {"Shift+Enter", 13, 0x1C, kShift, nullptr, {13}},
        {"Escape", 27, 0x01, kNoMods, nullptr, {27}},
        {"Ctrl+A", 65, 0x1E, kCtrl, nullptr, {1}},
        {"Ctrl+C", 67, 0x2E, kCtrl, nullptr, {3}},
        {"Ctrl+Shift+M", 77, 0x32, kCtrlShift, nullptr, {13}},
        {"Ctrl+Z", 90, 0x2C, kCtrl, nullptr, {26}},
        {"Ctrl+Backspace", 8, 0x0E, kCtrl, nullptr, {127}},
        {"Ctrl+Enter", 13, 0x1C, kCtrl, nullptr, {10}},
        {"Ctrl+Tab", 9, 0x0F, kCtrl, nullptr, {}},
        {"a letter types its text", 65, 0x1E, kNoMods, "a", {97}},
        {"Shift+A", 65, 0x1E, kShift, "A", {65}},
        {"Alt+A types nothing", 65, 0x1E, kAlt, "a", {}},
        {"Ctrl+1 types nothing", 49, 0x02, kCtrl, "1", {}},
        {"AltGr+E", 69, 0x12, kCtrlAlt, "\xE2\x82\xAC", {0x80}},
        {"an arrow types nothing", 37, 0x4B, kNoMods, nullptr, {}, FocusKind::None},
        {"e acute", 0, 0, kNoMods, "\xC3\xA9", {0xE9}},
        {"y diaeresis is a character, not a walk code", 0, 0, kNoMods, "\xC3\xBF", {0xFF}},
        {"text without a Windows-1252 form", 0, 0, kNoMods, "\xE6\x97\xA5x", {'x'}},
        {"control characters come only from keys", 0, 0, kNoMods, "\r", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        g_LoginFlow.inGame = 1;
        TypeOnLine("ab");
        Focus(c.focus);
        if (c.vk)
            PushPress(c.vk, KeyData(c.scan), c.mods, c.text);
        else
            PushText(c.text);
        Pump();
        EXPECT_EQ(g_Fake.keyCommands, c.characters);
        EXPECT_EQ(Line(), "ab");
    }
}

TEST_F(KeyTranslationTest, CharacterOfAKeyThatRanAMacroIsDropped) {
    Focus(FocusKind::Plain);
    g_Fake.macros = {{65, true, false, false}, {69, false, false, false}};
    PushPress(65, KeyData(0x1E), kCtrl);         // Ctrl+A would give 1
    PushPress(69, KeyData(0x12), kNoMods, "e");  // E would give its text
    PushPress(70, KeyData(0x21), kNoMods, "f");  // F is not bound
    Pump();
    EXPECT_EQ(g_Fake.keyCommands, std::vector<int>{'f'});
}

// AltGr arrives as Ctrl+Alt: an Alt macro on the same key does not run and the character is typed
// on the line.
TEST_F(KeyTranslationTest, AnAltGrCharacterIsTypedAndRunsNoAltMacro) {
    g_LoginFlow.inGame = 1;
    g_Fake.macros = {{81, false, true, false}};  // Alt+Q
    PushPress(81, KeyData(0x10), kCtrlAlt, "@");
    Pump();
    EXPECT_EQ(Line(), "@");
    EXPECT_EQ(std::count(g_Fake.calls.begin(), g_Fake.calls.end(), "executeMacro 0"), 0);
    PushPress(81, KeyData(0x10), kAlt, "q");
    Pump();
    EXPECT_EQ(Line(), "@");
    EXPECT_EQ(std::count(g_Fake.calls.begin(), g_Fake.calls.end(), "executeMacro 0"), 1);
}

TEST_F(KeyTranslationTest, AcceleratorCommandComesFirstAndTheKeyGoesOn) {
    // Ctrl+Z is in the accelerator table without a handler; the key still types 26.
    g_Fake.macros = {};
    Focus(FocusKind::Plain);
    PushPress(90, KeyData(0x2C), kCtrl);
    Pump();
    EXPECT_EQ(g_Fake.calls, std::vector<std::string>{"gumpOnKey 26"});
}

}  // namespace
