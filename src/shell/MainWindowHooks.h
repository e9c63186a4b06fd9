#pragma once
// The calls the main window makes into parts that are not built yet: the target cursor, the
// desktop file and the gump factory, the macro-key gump, war mode, the macros and the music's
// song-end notification.
// Each default is safe and does nothing until that part plugs its function in; tests record the
// calls.
#include <cstdint>

class CGump;

// The key of one macro of the list.
struct MacroKey {
    uint32_t vk = 0;
    bool ctrl = false, alt = false, shift = false;
};

// The built parts' answers, the defaults of their hooks: the end of a song (shell/CMusic.h),
// the gump manager's desktop file and gump factory (MainWindowHooks.cpp).
void MusicOnMciNotify();
void SaveDesktopOfTheManager();
void OpenGumpOfTheManager(int gumpId);

struct MainWindowHooks {
    bool (*targetArmed)() = [] { return false; };  // a target request is armed

    // The gump factory's desktop file and windows, and the macro-key gump.
    void (*saveDesktop)() = SaveDesktopOfTheManager;      // CGumpManager::SaveDesktop
    void (*openGump)(int gumpId) = OpenGumpOfTheManager;  // CGumpManager::OpenGump
    void (*macroKeyGumpSetKey)(CGump* gump, uint32_t vk, uint32_t keyData) = [](CGump*, uint32_t,
                                                                                uint32_t) {};

    // Game state and macros.
    bool (*inWarMode)() = [] { return false; };  // the player is in war mode
    void (*toggleWarMode)() = [] {};
    // The key of the macro at index (from the head of the list); false past its end.
    bool (*macroKeyAt)(int index, MacroKey& key) = [](int, MacroKey&) { return false; };
    void (*executeMacro)(int index) = [](int) {};  // CApp::ExecuteMacro

    // The music's song-end notification.
    // CMusic::OnMciNotify (the song ended); start-up's tests record it.
    void (*musicOnMciNotify)() = MusicOnMciNotify;
};

extern MainWindowHooks g_MainWindowHooks;
