#pragma once
// A main window on the headless platform, with the application in a program folder of its own,
// the display, the gump manager, the real typed-text line (font 3 has every character), the
// music and the sound it works with, the walker on an empty cell grid, a focus gump of the kind a
// test chooses, and what the program sends to the server read back as calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/FontsFile.h"
#include "gump/CGumpManager.h"
#include "ingame/CMacroKeyGump.h"
#include "ingame/CMacroListGump.h"
#include "ingame/CTextInput.h"
#include "ingame/Macros.h"
#include "net/CConnection.h"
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
#include "shell/WindowMessagePump.h"
#include "support/TempFolder.h"
#include "world/CFontTable.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorldGrid.h"

enum class FocusKind { None, Plain, MacroKey, InputControl };

// The key of one macro of the list; macro i uses skill i, so that what it sends tells it.
struct MacroKey {
    uint32_t vk = 0;
    bool ctrl = false, alt = false, shift = false;
};

// What the hooks answer, and the calls they received in order.
struct FakeGame {
    std::vector<MacroKey> macros;
    std::vector<std::string> calls;
    size_t sentSeen = 0;  // of the connection's send buffer
    // What the focus gump's OnKey received, also kept apart from calls.
    std::vector<int> keyCommands;
};
inline FakeGame g_Fake;

// The messages sent since the last look, as calls: a war-mode request (which the server is
// taken to grant), the skill command of a macro and a walk request with its direction. Any
// other message is left unread.
inline void TakeSentCalls() {
    if (!g_App.Exists() || !g_App->connection) return;
    const CConnection& c = *g_App->connection;
    if (g_Fake.sentSeen > static_cast<size_t>(c.sendFill)) g_Fake.sentSeen = 0;
    while (g_Fake.sentSeen < static_cast<size_t>(c.sendFill)) {
        const uint8_t* m = c.sendBuffer + g_Fake.sentSeen;
        if (m[0] == 0x72) {
            g_Fake.calls.push_back("toggleWarMode");
            if (g_Player) g_Player->warMode ^= 1;
            g_Fake.sentSeen += 5;
        } else if (m[0] == 0x12 && m[3] == 0x24) {
            g_Fake.calls.push_back("executeMacro " +
                                   std::to_string(std::atoi(reinterpret_cast<const char*>(m + 4))));
            g_Fake.sentSeen += static_cast<size_t>(m[1] << 8 | m[2]);
        } else if (m[0] == 0x02) {
            g_Fake.calls.push_back("walkRequest " + std::to_string(m[1] & 0x07));
            g_Fake.sentSeen += 3;
        } else {
            break;
        }
    }
}

inline void Record(const std::string& call) {
    TakeSentCalls();
    g_Fake.calls.push_back(call);
}

// The application's macro list made from the fake's keys.
inline void MakeMacroList() {
    DeleteMacroList(g_App->macros);
    g_App->macros = nullptr;
    g_App->macroCount = 0;
    MacroRecord** tail = &g_App->macros;
    for (const MacroKey& key : g_Fake.macros) {
        auto* m = new MacroRecord;
        m->vk = key.vk;
        m->ctrl = key.ctrl;
        m->alt = key.alt;
        m->shift = key.shift;
        m->count = 1;
        m->actions[0].code = kMacroUseSkill;
        m->actions[0].argument = g_App->macroCount++;
        *tail = m;
        tail = &m->next;
    }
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

// A macro editor's key row; what reaches its OnKey is recorded, and the key it takes is
// recorded by the window holding its list.
class RecordingKeyRow : public CMacroKeyGump {
public:
    explicit RecordingKeyRow(CMacroListGump* list) : CMacroKeyGump(10, 8, 270, 26, list) {}
    void OnKey(int32_t code) override {
        Record("gumpOnKey", code);
        g_Fake.keyCommands.push_back(code);
    }
};

class KeyRowWindow : public CGump {
public:
    KeyRowWindow() : CGump(0, 0, nullptr, nullptr, 1, 400, 300) {
        list = new CMacroListGump(20, 36, 314, 174, 5100, 100);
        list->AddToParent(this);
        row = new RecordingKeyRow(list);
        row->AddToParent(list);
    }
    void OnChildChanged(CGump*) override { Record("macroKeyGumpSetKey", row->vk, row->keyData); }
    CMacroListGump* list;
    RecordingKeyRow* row;
};

// A gump that can hold the keyboard focus; what reaches its OnKey is recorded.
class FocusGump : public CGump {
public:
    explicit FocusGump(FocusKind kind) : kind_(kind) {}
    bool IsInputControlGump() override { return kind_ == FocusKind::InputControl; }
    void OnKey(int32_t code) override {
        Record("gumpOnKey", code);
        g_Fake.keyCommands.push_back(code);
    }

private:
    FocusKind kind_;
};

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
        // The macros' actions and war mode reach the server: in the world, with a player.
        g_App->connection = new CConnection;
        g_App->CreatePlayer();
        g_WorldEnteredFlag = 1;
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
        g_WorldGrid.Construct();
        g_Walker.Construct();
    }
    void TearDown() override {
        g_WorldEnteredFlag = 0;
        g_Walker.Destroy();
        g_WorldGrid.Destroy();
        g_MainWindow.Destroy();
        g_SoundSystem.Destroy();
        g_Music.Destroy();
        g_Mouse.Destroy();
        delete g_App->textInput;
        g_App->textInput = nullptr;
        g_GumpManager.Destroy();
        g_DirectDrawScreen.Destroy();
        g_Display.Destroy();
        g_FontTable.Destroy();
        g_ClosingFlag = 0;  // the player leaves the object list as it goes
        if (g_Player) g_Player->Release();
        g_Player = nullptr;
        delete g_App->connection;
        g_App->connection = nullptr;
        g_App.Destroy();
        ResetLoginFlow();
        ResetWindowMessages();
        headless::Reset();
    }

    // Gives the keyboard focus to a new gump of the kind (None: no focus gump), in place of the
    // one a test made before.
    static void Focus(FocusKind kind) {
        CGump* old = g_GumpManager->focus;
        while (old && old->parent) old = old->parent;
        delete old;
        if (kind == FocusKind::None) return;
        if (kind == FocusKind::MacroKey) {
            auto* window = new KeyRowWindow;
            window->AddToParent(nullptr);
            g_GumpManager->SetFocus(window->row);
            return;
        }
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
        MakeMacroList();
        int exitCode = -1;
        for (;;) {
            PumpResult r = PumpWindowMessage(exitCode);
            if (r == PumpResult::Quit || r == PumpResult::None) {
                TakeSentCalls();
                return r == PumpResult::Quit ? exitCode : -1;
            }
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
};
