#pragma once
// The call the main window makes into the war-mode state, not built yet. Its default is safe
// and answers no until that part plugs its function in; tests record the calls.

struct MainWindowHooks {
    bool (*inWarMode)() = [] { return false; };  // the player is in war mode
};

extern MainWindowHooks g_MainWindowHooks;
