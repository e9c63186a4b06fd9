#pragma once
// The calls the main window makes into subsystems that plug in later: the target cursor, the
// gump manager and its focus gump, the typed-text line, the macros, music and sound (the cursor
// manager's are in MouseHooks.h). Each
// default is safe and does nothing; start-up plugs the real functions in, tests record them.
#include <cstdint>

class CGump;

// The key of one macro of the list.
struct MacroKey {
    uint32_t vk = 0;
    bool ctrl = false, alt = false, shift = false;
};

struct MainWindowHooks {
    bool (*targetArmed)() = [] { return false; };  // a target request is armed
    // The window's mouse capture and keyboard focus.
    void (*setMouseCapture)(bool captured) = [](bool) {};
    void (*takeKeyboardFocus)() = [] {};

    // Display and gump manager.
    void (*recreateMemoryDC)() = [] {};
    void (*saveDesktop)() = [] {};
    void (*openGump)(int gumpId) = [](int) {};
    CGump* (*focusGump)() = [] { return static_cast<CGump*>(nullptr); };
    bool (*isMacroKeyGump)(CGump* gump) = [](CGump*) { return false; };
    bool (*isInputControlGump)(CGump* gump) = [](CGump*) { return false; };
    void (*gumpOnKey)(CGump* gump, int code) = [](CGump*, int) {};
    void (*macroKeyGumpSetKey)(CGump* gump, uint32_t vk, uint32_t keyData) = [](CGump*, uint32_t,
                                                                                uint32_t) {};

    // Game state, macros and the typed-text line.
    bool (*inWarMode)() = [] { return false; };  // the player is in war mode
    void (*toggleWarMode)() = [] {};
    // The key of the macro at index (from the head of the list); false past its end.
    bool (*macroKeyAt)(int index, MacroKey& key) = [](int, MacroKey&) { return false; };
    void (*executeMacro)(int index) = [](int) {};  // CApp::ExecuteMacro
    int32_t (*textInputOnKeyDown)(uint32_t vk, uint32_t keyData) = [](uint32_t, uint32_t) {
        return int32_t{0};
    };
    void (*handleKeyCommand)(int code) = [](int) {};  // CApp::HandleKeyCommand
    void (*sendMenuTextCommand)() = [] {};
    void (*beginHelpRequest)() = [] {};

    // Music, sound and the footsteps of the mobile animation.
    bool (*musicEnabled)() = [] { return false; };
    void (*enableMusic)(bool on) = [](bool) {};
    void (*musicOnMciNotify)() = [] {};
    bool (*soundEnabled)() = [] { return false; };
    void (*enableSound)(bool on) = [](bool) {};
    void (*toggleFootstepSound)() = [] {};
};

extern MainWindowHooks g_MainWindowHooks;
