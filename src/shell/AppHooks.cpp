#include "shell/AppHooks.h"

#include "ingame/CTextInput.h"
#include "shell/CApp.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "shell/IntroMovie.h"
#include "world/CWalker.h"

// The built parts by default; start-up's tests record the calls in their place.
AppSoundHooks g_AppSoundHooks = {
    .init =
        [] {
            if (g_SoundSystem.Exists()) g_SoundSystem->Init();
        },
    .update =
        [] {
            if (g_SoundSystem.Exists()) g_SoundSystem->Update();
        },
};

AppMusicHooks g_AppMusicHooks = {
    .update =
        [] {
            if (g_Music.Exists()) g_Music->Update();
        },
    .playSong =
        [](int index, bool replace, bool force) {
            return g_Music.Exists() && g_Music->PlaySong(index, replace, force) != 0;
        },
    .playIntroMovie = [] { PlayIntroMovie(); },
};

AppWorldHooks g_AppWorldHooks = {
    .followPathStep = [] {},
    .walkerUpdate =
        [] {
            if (g_Walker.Exists()) g_Walker->Update();
        },
    .onWalkKey =
        [](int directionPlusOne) {
            if (g_Walker.Exists()) g_Walker->OnWalkKey(directionPlusOne, 0);
        },
    .weatherUpdate = [] {},
    .createMultiPreview = [] {},
};

AppChatHooks g_AppChatHooks = {
    .loadWordLists =
        [] {
            if (g_App.Exists()) g_App->LoadWordLists();
        },
    .loadMacros = [](CApp&) {},
    .deleteMacroList = [](MacroRecord*) {},
    .createTextInput = []() -> CTextInput* { return new CTextInput; },
    .deleteTextInput = [](CTextInput* textInput) { delete textInput; },
    .onChar =
        [](CTextInput* textInput, int code) {
            if (textInput) textInput->OnChar(code);
        },
    .showSystemMessage = [](uint16_t hue, uint16_t font,
                            const char* text) { ShowSystemMessage(hue, font, text); },
};
