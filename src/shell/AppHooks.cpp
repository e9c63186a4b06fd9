#include "shell/AppHooks.h"

#include "shell/CDataFiles.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/WindowMessagePump.h"

namespace {

bool PumpEveryMessage(void (*afterEach)(), int& exitCode) {
    for (;;) {
        switch (PumpWindowMessage(exitCode)) {
            case PumpResult::None:
                return false;
            case PumpResult::Quit:
                return true;
            case PumpResult::Dispatched:
                afterEach();
                break;
        }
    }
}

uint16_t MakeColor555(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
}

}  // namespace

AppWindowHooks g_AppWindowHooks = {
    .create = [] { return g_MainWindow.Exists() && g_MainWindow->Create(); },
    .pumpMessages = PumpEveryMessage,
};

AppDataFilesHooks g_AppDataFilesHooks = {
    .open =
        [] {
            if (g_DataFiles.Exists()) g_DataFiles->Open();
        },
    .loadVerData =
        [] {
            if (g_DataFiles.Exists()) g_DataFiles->LoadVerData();
        },
};

AppDisplayHooks g_AppDisplayHooks = {
    .createWorldView =
        [] {
            if (g_Display.Exists()) g_Display->CreateWorldView();
        },
    .renderFrame =
        [] {
            if (g_Display.Exists()) g_Display->RenderFrame();
        },
    .makeColor16 = MakeColor555,
};

AppMouseHooks g_AppMouseHooks = {
    .prepareCursors = [] {},
    .enableDrawing = [](bool) {},
    .update = [] {},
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

AppNetHooks g_AppNetHooks = {
    .createNetInfo = []() -> CNetInfo* { return nullptr; },
    .deleteNetInfo = [](CNetInfo*) {},
    .createConnection = []() -> CConnection* { return nullptr; },
    .deleteConnection = [](CConnection*) {},
    .poll = [](CConnection*) {},
    .sendMsg = [](CConnection*, uint8_t*) {},
    .buildMsgPing = [](uint8_t*, uint8_t) {},
    .buildMsgTextCommand = [](uint8_t*, uint8_t, const char*, int32_t) {},
};

AppGumpHooks g_AppGumpHooks = {
    .recreateMemoryDC = [] {},
    .tickGumps = [] {},
    .focusGump = []() -> CGump* { return nullptr; },
    .onKey = [](CGump*, int) {},
    .closeEscapableGumps = [] {},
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
