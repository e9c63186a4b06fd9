#include "shell/AppHooks.h"

#include "platform/Events.h"
#include "platform/System.h"
#include "platform/Video.h"
#include "shell/CApp.h"

namespace {

uint32_t s_cursorTimerId = 0;
bool s_systemCursorShown = true;

void CreatePlainWindow() {
    platform::AcquireInstanceLock(kMainWindowClass);
    platform::CreateMainWindow(kMainWindowClass, kScreenWidth, kScreenHeight);
}

// Without the window procedure there is nothing to dispatch to; closing the window still ends
// the program.
bool DrainEvents(void (*afterEach)(), int& exitCode) {
    platform::Event event;
    while (platform::PollEvent(event)) {
        if (event.type == platform::EventType::Close) {
            exitCode = 0;
            return true;
        }
        afterEach();
    }
    return false;
}

uint16_t MakeColor555(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
}

}  // namespace

MainWindowHooks g_MainWindowHooks = {
    .create = CreatePlainWindow,
    .pumpMessages = DrainEvents,
    .fullScreenActive = [] { return false; },
    .setWindowedMode = [] {},
    .cursorTimerId = &s_cursorTimerId,
    .systemCursorShown = &s_systemCursorShown,
};

DataFilesHooks g_DataFilesHooks = {
    .open = [] {},
    .loadVerData = [] {},
};

MouseHooks g_MouseHooks = {
    .prepareCursors = [] {},
    .enableDrawing = [](bool) {},
    .update = [] {},
    .enterDrawingLock = [] {},
    .leaveDrawingLock = [] {},
};

DisplayHooks g_DisplayHooks = {
    .createWorldView = [] {},
    .renderFrame = [] {},
    .makeColor16 = MakeColor555,
};

SoundHooks g_SoundHooks = {
    .init = [] {},
    .update = [] {},
};

MusicHooks g_MusicHooks = {
    .update = [] {},
    .playSong = [](int, bool, bool) { return false; },
    .playIntroMovie = [] {},
};

WorldHooks g_WorldHooks = {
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

NetHooks g_NetHooks = {
    .createNetInfo = []() -> CNetInfo* { return nullptr; },
    .deleteNetInfo = [](CNetInfo*) {},
    .createConnection = []() -> CConnection* { return nullptr; },
    .deleteConnection = [](CConnection*) {},
    .poll = [](CConnection*) {},
    .sendMsg = [](CConnection*, uint8_t*) {},
    .buildMsgPing = [](uint8_t*, uint8_t) {},
    .buildMsgTextCommand = [](uint8_t*, uint8_t, const char*, int32_t) {},
};

GumpHooks g_GumpHooks = {
    .recreateMemoryDC = [] {},
    .tickGumps = [] {},
    .focusGump = []() -> CGump* { return nullptr; },
    .onKey = [](CGump*, int) {},
    .closeEscapableGumps = [] {},
};

ChatHooks g_ChatHooks = {
    .loadWordLists = [] {},
    .loadMacros = [](CApp&) {},
    .deleteMacroList = [](MacroRecord*) {},
    .createTextInput = []() -> CTextInput* { return nullptr; },
    .deleteTextInput = [](CTextInput*) {},
    .onChar = [](CTextInput*, int) {},
    .showSystemMessage = [](uint16_t, uint16_t, const char*) {},
};
