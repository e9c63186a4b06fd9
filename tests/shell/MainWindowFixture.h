#pragma once
// A main window on the headless platform, with the application in a program folder of its own,
// the display, the gump manager, the real typed-text line (font 3 has every character), the
// music and the sound it works with, a focus gump of the kind a test chooses, hooks (the main
// window's and the text line's walk) that record what they are asked, and the radar window's
// creator recording its openings.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/FontsFile.h"
#include "gump/CGumpManager.h"
#include "gump/GumpFactory.h"
#include "ingame/CTextInput.h"
#include "ingame/TextInputHooks.h"
#include "net/LoginFlow.h"
#include "platform/Events.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "shell/FootstepSwitch.h"
#include "shell/MainWindowHooks.h"
#include "shell/WindowMessagePump.h"
#include "support/TempFolder.h"
#include "world/CFontTable.h"
#include "world/CPlayer.h"

enum class FocusKind { None, Plain, MacroKey, InputControl };

// What the hooks answer, and the calls they received in order.
struct FakeGame {
    std::vector<MacroKey> macros;
    std::vector<std::string> calls;
    // What the focus gump's OnKey received, also kept apart from calls.
    std::vector<int> keyCommands;
};
inline FakeGame g_Fake;

inline void Record(const std::string& call) {
    g_Fake.calls.push_back(call);
}
inline void Record(const std::string& name, long long a) {
    Record(name + " " + std::to_string(a));
}
inline void Record(const std::string& name, long long a, long long b) {
    Record(name + " " + std::to_string(a) + " " + std::to_string(b));
}
inline void RecordButton(const std::string& name, int x, int y) {
    const headless::WindowState& w = headless::Window();
    Record(name + " " + std::to_string(x) + " " + std::to_string(y) +
           (w.mouseCaptured ? " captured" : " free") + " focus " + std::to_string(w.focusRequests));
}

// A gump over the whole screen that records the buttons the cursor manager gives it, with the
// window's capture and keyboard-focus requests as they stand then.
class ButtonRecordingGump : public CGump {
public:
    ButtonRecordingGump() : CGump(0, 0, nullptr, nullptr, 1, 640, 480) {}
    bool HitTest(int32_t, int32_t) override { return true; }
    void OnLButtonDown(int32_t x, int32_t y) override { RecordButton("gumpOnLButtonDown", x, y); }
    void OnLButtonUp(int32_t x, int32_t y) override { RecordButton("gumpOnLButtonUp", x, y); }
    void OnRButtonDown(int32_t x, int32_t y) override { RecordButton("gumpOnRButtonDown", x, y); }
    void OnRButtonUp(int32_t x, int32_t y) override { RecordButton("gumpOnRButtonUp", x, y); }
};

// A gump that can hold the keyboard focus; what reaches its OnKey is recorded.
class FocusGump : public CGump {
public:
    explicit FocusGump(FocusKind kind) : kind_(kind) {}
    bool IsMacroKeyGump() override { return kind_ == FocusKind::MacroKey; }
    bool IsInputControlGump() override { return kind_ == FocusKind::InputControl; }
    void OnKey(int32_t code) override {
        Record("gumpOnKey", code);
        g_Fake.keyCommands.push_back(code);
    }

private:
    FocusKind kind_;
};

inline void InstallRecordingHooks() {
    MainWindowHooks& h = g_MainWindowHooks;
    h = MainWindowHooks{};
    h.macroKeyGumpSetKey = [](CGump*, uint32_t vk, uint32_t keyData) {
        Record("macroKeyGumpSetKey", vk, keyData);
    };
    // The server's answer to the request: the player's war mode changes.
    h.toggleWarMode = [] {
        Record("toggleWarMode");
        if (g_Player) g_Player->warMode ^= 1;
    };
    h.macroKeyAt = [](int i, MacroKey& key) {
        if (i < 0 || i >= static_cast<int>(g_Fake.macros.size())) return false;
        key = g_Fake.macros[i];
        return true;
    };
    h.executeMacro = [](int i) { Record("executeMacro", i); };

    // An arrow or page key that reached the text line with nothing typed walks.
    g_TextInputHooks.onWalkKey = [](int32_t direction, uint32_t keyData) {
        Record("textLineWalk", direction, keyData);
    };
}

// Modifier keys of a test key press.
struct Mods {
    bool ctrl = false, shift = false, alt = false;
};
constexpr Mods kNoMods{};
constexpr Mods kCtrl{true, false, false};
constexpr Mods kShift{false, true, false};
constexpr Mods kAlt{false, false, true};
constexpr Mods kCtrlShift{true, true, false};
constexpr Mods kCtrlAlt{true, false, true};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        ResetWindowMessages();
        g_Fake = FakeGame{};
        textInputHooks_ = g_TextInputHooks;
        windowCreators_ = g_WindowCreators;
        InstallRecordingHooks();
        ResetLoginFlow();
        g_FootstepSoundOn = true;
        g_HelpRequestArmed = g_SwallowNextChar = false;
        g_Config = ConfigSettings{};
        g_SystemCursorShown = true;
        g_ModeSwitching = g_SizeCorrection = g_MovieFlag = false;
        g_ClosingFlag = 0;
        g_CursorTimerId = 0;
        g_App.Construct();
        g_App->fullScreen = 0;
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                      folder.Path().c_str());
        FixtureFont font;
        for (int c = 32; c < 256; ++c) font[static_cast<uint8_t>(c)] = SolidGlyph(2, 6, 0, 0x0421);
        folder.Write("fonts.mul", FontsFile({std::nullopt, std::nullopt, std::nullopt, font}));
        g_FontTable.Construct();
        g_Display.Construct();
        g_DirectDrawScreen.Construct();
        g_GumpManager.Construct();
        g_App->textInput = new CTextInput;
        g_Mouse.Construct();
        g_Music.Construct();
        g_SoundSystem.Construct();
        g_MainWindow.Construct();
    }
    void TearDown() override {
        g_MainWindow.Destroy();
        g_SoundSystem.Destroy();
        g_Music.Destroy();
        g_Mouse.Destroy();
        delete g_App->textInput;
        g_GumpManager.Destroy();
        g_DirectDrawScreen.Destroy();
        g_Display.Destroy();
        g_FontTable.Destroy();
        g_App.Destroy();
        g_TextInputHooks = textInputHooks_;
        g_WindowCreators = windowCreators_;
        g_MainWindowHooks = MainWindowHooks{};
        ResetLoginFlow();
        ResetWindowMessages();
        headless::Reset();
    }

    // Gives the keyboard focus to a new gump of the kind (None: no focus gump), in place of the
    // one a test made before.
    static void Focus(FocusKind kind) {
        delete g_GumpManager->focus;
        if (kind == FocusKind::None) return;
        CGump* gump = new FocusGump(kind);
        gump->AddToParent(nullptr);
        g_GumpManager->SetFocus(gump);
    }

    // What the typed line holds.
    static std::string Line() { return g_App->textInput->line; }

    // Puts text on the typed line, as if the player had typed it.
    static void TypeOnLine(const char* text) {
        CTextInput& input = *g_App->textInput;
        std::strncpy(input.line, text, CTextInput::kMaxLength);
        input.length = static_cast<int32_t>(std::strlen(input.line));
    }

    // Starts a case of a table afresh.
    void Restart() {
        TearDown();
        SetUp();
    }

    // Creates the window and forgets the calls that its creation made.
    void CreateWindow() {
        ASSERT_TRUE(g_MainWindow->Create());
        Pump();
        g_Fake.calls.clear();
        g_Fake.keyCommands.clear();
    }

    // Handles every waiting event; the exit code once the loop would end, else -1.
    static int Pump() {
        int exitCode = -1;
        for (;;) {
            PumpResult r = PumpWindowMessage(exitCode);
            if (r == PumpResult::Quit) return exitCode;
            if (r == PumpResult::None) return -1;
        }
    }

    static platform::Event MakeEvent(platform::EventType type) {
        platform::Event ev{};
        ev.type = type;
        return ev;
    }
    // The key-data word of a first press: repeat count 1, the scan code, the extended bit.
    static uint32_t KeyData(uint32_t scanCode, bool extended = false) {
        return 1u | scanCode << 16 | (extended ? 1u << 24 : 0u);
    }
    static void PushKey(platform::EventType type, uint32_t vk, uint32_t keyData, Mods mods) {
        platform::Event ev = MakeEvent(type);
        ev.virtualKey = vk;
        ev.keyData = keyData;
        ev.ctrl = mods.ctrl;
        ev.shift = mods.shift;
        ev.alt = mods.alt;
        headless::PushEvent(ev);
    }
    static void PushText(const char* utf8) {
        platform::Event ev = MakeEvent(platform::EventType::Text);
        std::strncpy(ev.text, utf8, sizeof ev.text - 1);
        headless::PushEvent(ev);
    }
    // A press as the platform reports it: the key, then the text it typed, if any.
    static void PushPress(uint32_t vk, uint32_t keyData, Mods mods, const char* text = nullptr) {
        PushKey(platform::EventType::KeyDown, vk, keyData, mods);
        if (text) PushText(text);
    }
    static void PushWindowEvent(platform::EventType type, int x = 0, int y = 0) {
        platform::Event ev = MakeEvent(type);
        ev.x = x;
        ev.y = y;
        headless::PushEvent(ev);
    }
    static void SendCommand(uint32_t command) {
        WindowMessage msg;
        msg.message = WM_COMMAND;
        msg.wParam = command;
        MainWndProc(msg);
    }

    TempFolder folder;

private:
    TextInputHooks textInputHooks_;
    WindowCreators windowCreators_;
};
