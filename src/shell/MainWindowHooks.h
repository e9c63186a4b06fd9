#pragma once
// The calls the main window makes into parts that are not built yet: the macro-key gump, war
// mode and the macros. Each default is safe and does nothing until that part plugs its function
// in; tests record the calls.
#include <cstdint>

class CGump;

// The key of one macro of the list.
struct MacroKey {
    uint32_t vk = 0;
    bool ctrl = false, alt = false, shift = false;
};

struct MainWindowHooks {
    // The macro-key gump.
    void (*macroKeyGumpSetKey)(CGump* gump, uint32_t vk, uint32_t keyData) = [](CGump*, uint32_t,
                                                                                uint32_t) {};

    // Game state and macros.
    void (*toggleWarMode)() = [] {};
    // The key of the macro at index (from the head of the list); false past its end.
    bool (*macroKeyAt)(int index, MacroKey& key) = [](int, MacroKey&) { return false; };
    void (*executeMacro)(int index) = [](int) {};  // CApp::ExecuteMacro
};

extern MainWindowHooks g_MainWindowHooks;
