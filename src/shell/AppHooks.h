#pragma once
// The calls that start-up and the frame tick make into parts not built yet (the weather and the
// macros). Each member is named after the function it stands for; the defaults do nothing, and
// start-up's tests record the calls in their place.

class CApp;
struct MacroRecord;

// The weather.
struct AppWorldHooks {
    void (*weatherUpdate)();  // CWeather::Update
};

// The macros.
struct AppChatHooks {
    void (*loadMacros)(CApp& app);  // CApp::LoadMacros, run inside the CApp constructor
    void (*deleteMacroList)(MacroRecord* head);
};

extern AppWorldHooks g_AppWorldHooks;
extern AppChatHooks g_AppChatHooks;
