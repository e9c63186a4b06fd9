#include "shell/AppHooks.h"

AppSoundHooks g_AppSoundHooks = {
    .init = [] {},
    .update = [] {},
};

AppMusicHooks g_AppMusicHooks = {
    .update = [] {},
    .playSong = [](int, bool, bool) { return false; },
    .playIntroMovie = [] {},
};

AppWorldHooks g_AppWorldHooks = {
    .followPathStep = [] {},
    .walkerUpdate = [] {},
    .onWalkKey = [](int) {},
    .weatherUpdate = [] {},
    .createMultiPreview = [] {},
};

AppChatHooks g_AppChatHooks = {
    .loadWordLists = [] {},
    .loadMacros = [](CApp&) {},
    .deleteMacroList = [](MacroRecord*) {},
    .createTextInput = []() -> CTextInput* { return nullptr; },
    .deleteTextInput = [](CTextInput*) {},
    .onChar = [](CTextInput*, int) {},
    .showSystemMessage = [](uint16_t, uint16_t, const char*) {},
};
