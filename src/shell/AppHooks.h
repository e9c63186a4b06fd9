#pragma once
// The calls that start-up makes into a part not built yet (the macros). Each member is named
// after the function it stands for; the defaults do nothing, and start-up's tests record the
// calls in their place.

class CApp;
struct MacroRecord;

// The macros.
struct AppChatHooks {
    void (*loadMacros)(CApp& app);  // CApp::LoadMacros, run inside the CApp constructor
    void (*deleteMacroList)(MacroRecord* head);
};

extern AppChatHooks g_AppChatHooks;
