#pragma once
// The calls that start-up, the main loop, the frame tick and the key routing make into the sound,
// the music, the walker and the typed line, and into parts not built yet (path following,
// weather, the multi preview, the macros). Each member is named after the function it stands
// for; the defaults call the built part (or do nothing for one not built), and start-up's tests
// record the calls in their place.
#include <cstdint>

class CApp;
class CTextInput;
struct MacroRecord;

// Sound effects, music and the intro movie.
struct AppSoundHooks {
    void (*init)();    // CSoundSystem::Init
    void (*update)();  // CSoundSystem::Update
};
struct AppMusicHooks {
    void (*update)();
    bool (*playSong)(int index, bool replace, bool force);
    void (*playIntroMovie)();
};

// The world: walking, path following, weather and the preview.
struct AppWorldHooks {
    void (*followPathStep)();
    void (*walkerUpdate)();            // CWalker::Update
    void (*onWalkKey)(int direction);  // CWalker::OnWalkKey
    void (*weatherUpdate)();           // CWeather::Update
    void (*createMultiPreview)();
};

// Word lists, macros, the typed-text line and system messages.
struct AppChatHooks {
    void (*loadWordLists)();        // CApp::LoadWordLists
    void (*loadMacros)(CApp& app);  // CApp::LoadMacros, run inside the CApp constructor
    void (*deleteMacroList)(MacroRecord* head);
    CTextInput* (*createTextInput)();
    void (*deleteTextInput)(CTextInput* textInput);
    void (*onChar)(CTextInput* textInput, int code);  // CTextInput::OnChar
    void (*showSystemMessage)(uint16_t hue, uint16_t font, const char* text);
};

extern AppSoundHooks g_AppSoundHooks;
extern AppMusicHooks g_AppMusicHooks;
extern AppWorldHooks g_AppWorldHooks;
extern AppChatHooks g_AppChatHooks;
