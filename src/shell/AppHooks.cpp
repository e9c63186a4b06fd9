#include "shell/AppHooks.h"

#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "net/CNetInfo.h"
#include "net/CProtocol.h"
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
    .createNetInfo = []() -> CNetInfo* { return new CNetInfo; },
    .deleteNetInfo = [](CNetInfo* netInfo) { delete netInfo; },
    .createConnection = []() -> CConnection* { return new CConnection; },
    .deleteConnection = [](CConnection* connection) { delete connection; },
    .poll =
        [](CConnection* connection) {
            if (connection) connection->Poll();
        },
    .sendMsg =
        [](CConnection* connection, uint8_t* msg) {
            if (connection) connection->SendMsg(msg);
        },
    .buildMsgPing = CProtocol::BuildMsgPing,
    .buildMsgTextCommand =
        [](uint8_t* msg, uint8_t type, const char* text, int32_t length) {
            CProtocol::BuildMsgTextCommand(msg, type, text, static_cast<uint16_t>(length));
        },
};

AppGumpHooks g_AppGumpHooks = {
    .recreateMemoryDC =
        [] {
            if (g_GumpManager.Exists()) g_GumpManager->RecreateMemoryDC();
        },
    .tickGumps =
        [] {
            if (g_GumpManager.Exists()) g_GumpManager->TickGumps();
        },
    .focusGump = []() -> CGump* {
        return g_GumpManager.Exists() ? g_GumpManager->focus.Get() : nullptr;
    },
    .onKey = [](CGump* gump, int code) { gump->OnKey(code); },
    .closeEscapableGumps =
        [] {
            if (g_GumpManager.Exists()) g_GumpManager->CloseEscapableGumps();
        },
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
