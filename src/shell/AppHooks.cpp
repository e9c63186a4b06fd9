#include "shell/AppHooks.h"

namespace {

uint16_t MakeColor555(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
}

}  // namespace

AppDisplayHooks g_AppDisplayHooks = {
    .makeColor16 = MakeColor555,
};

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
    .updateMovement = [] {},
    .agePendingTexts = [] {},
    .weatherUpdate = [] {},
    .createMultiPreview = [] {},
    .createPlayer = [](uint32_t) -> CPlayer* { return nullptr; },
    .deletePlayer = [](CPlayer*) {},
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
