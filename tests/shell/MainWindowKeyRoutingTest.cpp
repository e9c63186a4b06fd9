/*
 * Drives the main window's event loop without a real screen: each test pushes platform events,
 * lets Pump handle them and then looks at what came out. The results show in the log g_Fake.calls,
 * in the typed line and in globals such as g_ClosingFlag. The first half follows a key press
 * through macros, the macro-key gump, the focus gump, the text line and walking, in that order of
 * precedence. The rest covers closing, Tab and war mode, mouse buttons, activation and the end of
 * a song. Most tests empty the log between steps, since it keeps growing until cleared.
 */
#include "MainWindowFixture.h"
#include "net/TargetResponse.h"
#include "world/CPlayer.h"
#include "world/TargetCursor.h"

namespace {

using platform::EventType;

// Builds an expected log entry, the name and its numbers parted by single spaces, so
// Call("walkRequest", 6) gives "walkRequest 6". The log is compared as text, so the spacing has to
// match exactly.
std::string Call(const std::string& name, long long a) {
    return name + " " + std::to_string(a);
}
std::string Call(const std::string& name, long long a, long long b) {
    return Call(name, a) + " " + std::to_string(b);
}

class KeyRoutingTest : public MainWindowTest {
protected:
    // The base set-up has to run first, because the window and the globals changed here build on
    // it. A macro's position in the list is the number expected after executeMacro: Ctrl+A is 0,
    // F1 is 1 and Q is 2.
    void SetUp() override {
        MainWindowTest::SetUp();
        CreateWindow();
        // The text line takes keys only in the world.
        g_LoginFlow.inGame = 1;
        // Ctrl+A, F1 and Q are bound.
        g_Fake.macros = {
            {65, true, false, false}, {112, false, false, false}, {81, false, false, false}};
    }
};

TEST_F(KeyRoutingTest, RoutesEachKeyPress) {
    // These are keyboard scan codes. The left arrow shares 0x4B with the 4 of the number pad, and
    // the second argument marks it as the separate arrow key.
    const uint32_t kdA = KeyData(0x1E), kdB = KeyData(0x30), kdQ = KeyData(0x10);
    const uint32_t kdF1 = KeyData(0x3B), kdLeft = KeyData(0x4B, true), kdF4 = KeyData(0x3E);
    struct Case {
        const char* what;
        FocusKind focus;
        uint32_t vk, keyData;
        Mods mods;
        // Null where the press brings no text with it. A focus gump can still get a character
        // then, as Ctrl+Shift+A shows.
        const char* text;
        const char* onLine;  // already typed: the line takes every key and walks on none
        // The whole log expected, in order. An empty list means that the press reached no macro,
        // no gump and no walk request, though it may still have typed on the line.
        std::vector<std::string> calls;
        const char* lineAfter;  // what the typed line holds afterwards
    };
    // Cases come in pairs that differ in one thing, such as the modifiers, the focus or the text
    // already on the line. Together they fix who gets a key first, so a change in the routing
    // order fails the case that names the broken rule.
    const Case cases[] = {
        {"exact modifiers run the macro and nothing else",
         FocusKind::None,
         65,
         kdA,
         kCtrl,
         nullptr,
         "",
         {"executeMacro 0"},
         ""},
        // Its character (Ctrl+A gives 1) shows at a focus gump; the line has no use for it.
        {"Ctrl+Shift+A is no match for Ctrl+A",
         FocusKind::Plain,
         65,
         kdA,
         kCtrlShift,
         nullptr,
         "",
         {"gumpOnKey 1"},
         ""},
        {"plain A is no match for Ctrl+A", FocusKind::None, 65, kdA, kNoMods, "a", "", {}, "a"},
        {"a bound letter types nothing",
         FocusKind::None,
         81,
         kdQ,
         kNoMods,
         "q",
         "",
         {"executeMacro 2"},
         ""},
        {"the macro comes before the macro-key gump",
         FocusKind::MacroKey,
         112,
         kdF1,
         kNoMods,
         nullptr,
         "",
         {"executeMacro 1"},
         ""},
        {"the macro-key gump takes a letter",
         FocusKind::MacroKey,
         66,
         kdB,
         kNoMods,
         "b",
         "",
         {Call("macroKeyGumpSetKey", 66, kdB), "gumpOnKey 98"},
         ""},
        {"the macro-key gump takes an arrow as a key",
         FocusKind::MacroKey,
         37,
         kdLeft,
         kNoMods,
         nullptr,
         "",
         {Call("macroKeyGumpSetKey", 37, kdLeft)},
         ""},
        {"the macro-key gump takes Alt+F4",
         FocusKind::MacroKey,
         115,
         kdF4,
         kAlt,
         nullptr,
         "",
         {Call("macroKeyGumpSetKey", 115, kdF4)},
         ""},
        {"a letter goes on to the focus gump as a character",
         FocusKind::Plain,
         66,
         kdB,
         kNoMods,
         "b",
         "",
         {"gumpOnKey 98"},
         ""},
        {"a key the text line takes still types",
         FocusKind::None,
         66,
         kdB,
         kNoMods,
         "b",
         "hi",
         {},
         "hib"},
        {"an arrow reaches the empty text line and walks",
         FocusKind::None,
         37,
         kdLeft,
         kNoMods,
         nullptr,
         "",
         {Call("walkRequest", 6)},
         ""},
        {"an arrow does not walk while the line holds text",
         FocusKind::None,
         37,
         kdLeft,
         kNoMods,
         nullptr,
         "hi",
         {},
         "hi"},
    };
    // All cases share one window, so each sets up the focus, the log and the line again.
    // TypeOnLine has to replace the old text: the case that ends with "hib" is followed by one
    // that expects an empty line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Focus(c.focus);
        // Cleared after the focus is set, so that the log holds just what the press causes.
        g_Fake.calls.clear();
        TypeOnLine(c.onLine);
        PushPress(c.vk, c.keyData, c.mods, c.text);
        // Pump gives -1 while the loop is to go on. Closing the window makes it 0.
        EXPECT_EQ(Pump(), -1);
        EXPECT_EQ(g_Fake.calls, c.calls);
        EXPECT_EQ(Line(), c.lineAfter);
    }
}

// Keys such as the arrows have no character, so a gump gets their key code plus 0x100: the left
// arrow is 37, or 0x25, and arrives as 0x125. Without the offset it could not be told from the
// percent sign, which is character 37.
TEST_F(KeyRoutingTest, NavigationKeysReachTheFocusGumpAsKeysOfTheirOwn) {
    Focus(FocusKind::Plain);
    const uint32_t scans[] = {0x49, 0x51, 0x4F, 0x47, 0x4B, 0x48, 0x4D, 0x50, 0x53};
    const uint32_t keys[] = {33, 34, 35, 36, 37, 38, 39, 40, 46};
    // In the same order as the two arrays above; the three are read with one index and must stay
    // the same length.
    const int codes[] = {0x121, 0x122, 0x123, 0x124, 0x125, 0x126, 0x127, 0x128, 0x12E};
    for (int i = 0; i < 9; ++i) {
        g_Fake.calls.clear();
        PushPress(keys[i], KeyData(scans[i], true), kNoMods);
        Pump();
        // Exactly one entry is expected, so a key that also arrived as a character would fail
        // here. The key number is printed to tell which of the nine it was.
        EXPECT_EQ(g_Fake.calls, std::vector<std::string>{Call("gumpOnKey", codes[i])}) << keys[i];
    }
}

// The window closes when Alt is held without Ctrl and the typed line is empty. Shift and a plain
// focus gump make no difference, while text on the line keeps the key from closing anything.
TEST_F(KeyRoutingTest, AltF4ClosesWhenNothingTakesIt) {
    struct Case {
        const char* what;
        FocusKind focus;
        Mods mods;
        const char* onLine;
        bool closes;
    };
    const Case cases[] = {
        {"no focus gump", FocusKind::None, kAlt, "", true},
        {"a focus gump", FocusKind::Plain, kAlt, "", true},
        {"Alt+Shift", FocusKind::None, {false, true, true}, "", true},
        {"the text line holds text and takes it", FocusKind::None, kAlt, "hi", false},
        {"Ctrl+Alt+F4 is no system key", FocusKind::None, kCtrlAlt, "", false},
        {"F4 alone", FocusKind::None, kNoMods, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A closing case leaves no window and the closing flag set, so every case needs a fresh
        // start.
        Restart();
        Focus(c.focus);
        TypeOnLine(c.onLine);
        PushPress(115, KeyData(0x3E), c.mods);
        // The three checks belong together: the loop's result, the flag and the window itself must
        // agree on whether the key closed it.
        EXPECT_EQ(Pump(), c.closes ? 0 : -1);
        EXPECT_EQ(g_ClosingFlag, c.closes ? 1u : 0u);
        EXPECT_EQ(headless::Window().exists, !c.closes);
    }
}

// In the world the layout goes to the slot's desktop file: the player's serial (little-endian)
// and, with no window open that it keeps, nothing more.
TEST_F(KeyRoutingTest, ClosingTheWindowSavesTheDesktopAndEndsTheLoop) {
    // Four different bytes, so that a wrong byte order in the saved file would show.
    g_App->playerSerial = 0x01020304;
    g_Player->Release();
    g_App->CreatePlayer();
    // Slots count from 0 and the files from 1, so slot 1 is saved as desktop.vn2.
    g_App->currentSlot = 1;
    // This flag decides whether closing saves the desktop at all; the next test closes with it at
    // 0 and finds no file.
    g_WorldEnteredFlag = 1;
    PushWindowEvent(EventType::Close);
    EXPECT_EQ(Pump(), 0);
    EXPECT_EQ(folder.Read("desktop.vn2"), std::string("\x04\x03\x02\x01"));
    EXPECT_EQ(g_ClosingFlag, 1u);
    EXPECT_FALSE(headless::Window().exists);
    EXPECT_FALSE(g_MainWindow->mainWindow);
    g_WorldEnteredFlag = 0;
    g_ClosingFlag = 0;  // so that the player leaves the object list as it goes
    // The pointer is cleared right after the release, so that nothing later reaches the player
    // through it.
    g_Player->Release();
    g_Player = nullptr;
}

// No slot is chosen here, so the files of all five slots are checked. The window still closes in
// the normal way, with result 0 and the flag set.
TEST_F(KeyRoutingTest, ClosingTheWindowBeforeTheWorldWritesNoDesktop) {
    g_WorldEnteredFlag = 0;
    PushWindowEvent(EventType::Close);
    EXPECT_EQ(Pump(), 0);
    for (const char* name :
         {"desktop.vn1", "desktop.vn2", "desktop.vn3", "desktop.vn4", "desktop.vn5"})
        EXPECT_FALSE(folder.Exists(name)) << name;
    EXPECT_EQ(g_ClosingFlag, 1u);
}

// Without a focus gump the typed Tab reaches nothing; with one it gets it.
TEST_F(KeyRoutingTest, TabHoldsWarModeWhileDown) {
    // The player starts in peace, so the first Tab press must switch war mode on and the release
    // must switch it off again.
    CPlayer player(1, 400, 0);
    g_Player = &player;
    const uint32_t kdTab = KeyData(0x0F);
    PushPress(9, kdTab, kNoMods);
    Pump();
    EXPECT_TRUE(player.warMode);
    // The key goes on to the text line, which has no use for it.
    EXPECT_EQ(g_Fake.calls, std::vector<std::string>{"toggleWarMode"});
    g_Fake.calls.clear();
    // Bit 30 of the key data says the key was already down. The repeat must not toggle: the single
    // toggleWarMode logged for these two events comes from the release, which ends war mode.
    PushPress(9, kdTab | 1u << 30, kNoMods);  // auto-repeat while held
    // A release carries bit 30, was down, and bit 31, is going up, hence 3u << 30.
    PushKey(EventType::KeyUp, 9, kdTab | 3u << 30, kNoMods);
    Pump();
    EXPECT_FALSE(player.warMode);
    EXPECT_EQ(g_Fake.calls, std::vector<std::string>{"toggleWarMode"});
    g_Fake.calls.clear();
    Focus(FocusKind::Plain);
    PushPress(9, kdTab, kNoMods);
    Pump();
    // War mode is toggled before the key is passed on, and the gump then gets Tab as character 9.
    EXPECT_EQ(g_Fake.calls, (std::vector<std::string>{"toggleWarMode", "gumpOnKey 9"}));
    PushKey(EventType::KeyUp, 9, kdTab | 3u << 30, kNoMods);
    Pump();
    EXPECT_FALSE(player.warMode);
    // Releasing Tab in peace changes nothing.
    Focus(FocusKind::None);
    // Cleared again because the release above logged a toggle of its own.
    g_Fake.calls.clear();
    PushKey(EventType::KeyUp, 9, kdTab | 3u << 30, kNoMods);
    Pump();
    EXPECT_TRUE(g_Fake.calls.empty());
}

// The new macro is the fourth in the list and so has number 3. The macro does not replace Tab's
// own work: war mode toggles first, then the macro runs.
TEST_F(KeyRoutingTest, TabBoundToAMacroTogglesAndRunsIt) {
    g_Fake.macros.push_back({9, false, false, false});
    PushPress(9, KeyData(0x0F), kNoMods);
    Pump();
    EXPECT_EQ(g_Fake.calls, (std::vector<std::string>{"toggleWarMode", "executeMacro 3"}));
}

TEST_F(KeyRoutingTest, MouseButtonsCaptureAndPassSignedClientPoints) {
    platform::Event ev = MakeEvent(EventType::MouseDown);
    const struct {
        platform::MouseButton button;
        int x, y;
    } presses[] = {{platform::MouseButton::Left, 3, 7},
                   {platform::MouseButton::Right, 600, 20},
                   {platform::MouseButton::Middle, 5, 5}};
    // Both events of a click use the same point. The middle button is pushed as well but is
    // missing from the expected log, so its presses must reach no gump.
    for (const auto& p : presses) {
        ev.button = p.button;
        ev.x = p.x;
        ev.y = p.y;
        ev.type = EventType::MouseDown;
        headless::PushEvent(ev);
        ev.type = EventType::MouseUp;
        headless::PushEvent(ev);
    }
    (new ButtonRecordingGump)->AddToParent(nullptr);
    Pump();
    // The left release does not end the capture (the gump does that itself), so the right
    // press goes to the same gump.
    EXPECT_EQ(g_Fake.calls, (std::vector<std::string>{"gumpOnLButtonDown 3 7 captured focus 1",
                                                      "gumpOnLButtonUp 3 7 free focus 1",
                                                      "gumpOnRButtonDown 600 20 captured focus 2",
                                                      "gumpOnRButtonUp 600 20 free focus 2"}));
}

TEST_F(KeyRoutingTest, ActivationShowsTheTargetCursorWhileATargetIsArmed) {
    PushWindowEvent(EventType::Activate);
    PushWindowEvent(EventType::Deactivate);
    Pump();
    // Set after the two events have been handled. With no target armed, a further Pump must leave
    // the 3 as it is.
    g_Mouse->requestedKind = 3;
    Pump();
    EXPECT_EQ(g_Mouse->requestedKind.load(), 3u);
    // Now that a target is armed, the next activation has to ask for cursor kind 17.
    ArmTarget(0, SendTargetResponse);
    PushWindowEvent(EventType::Activate);
    Pump();
    EXPECT_EQ(g_Mouse->requestedKind.load(), 17u);
    // The target cursor is global, so it is put back to keep an armed target out of later tests.
    g_TargetCursor = {};
}

// The music tries the next song of its sequence, the first of the list (which is missing).
TEST_F(KeyRoutingTest, SongEndNotificationReachesTheMusic) {
    // Empties the music log, so that the one entry expected below can only come from the
    // notification.
    headless::ResetMusic();
    WindowMessage msg;
    msg.message = MM_MCINOTIFY;
    PostWindowMessage(msg);
    Pump();
    // The song file is missing, so the attempt to open it is logged and no play follows.
    EXPECT_EQ(headless::MusicCalls(),
              std::vector<std::string>{"open " + folder.Path() + "/music/meadow.mid"});
    EXPECT_TRUE(g_Fake.calls.empty());
}

}  // namespace
