#include "RecordingHooks.h"

#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "shell/GlobalObjects.h"
#include "shell/MainWndProc.h"

namespace {

char s_objects[4];
int s_pumps = 0;

void Log(const std::string& entry) {
    RecordingHooks::log.push_back(entry);
}

template <class T>
std::string Checked(T* got, T* expected) {
    return got == expected ? " ok" : " wrong";
}

bool Pump(void (*afterEach)(), int& exitCode) {
    Log("pump");
    ++s_pumps;
    if (s_pumps == RecordingHooks::quitOnPump) {
        exitCode = RecordingHooks::quitCode;
        return true;
    }
    size_t pass = static_cast<size_t>(s_pumps - 1);
    int messages =
        pass < RecordingHooks::messagesPerPump.size() ? RecordingHooks::messagesPerPump[pass] : 0;
    for (int i = 0; i < messages; ++i) {
        Log("message");
        afterEach();
    }
    return false;
}

}  // namespace

std::vector<std::string> RecordingHooks::log;
CGump* RecordingHooks::focus = nullptr;
std::vector<int> RecordingHooks::messagesPerPump;
int RecordingHooks::quitOnPump = 1;
int RecordingHooks::quitCode = 0;
uint32_t RecordingHooks::pollAdvanceMs = 0;
bool RecordingHooks::windowCreated = true;
CPlayer* const RecordingHooks::player = reinterpret_cast<CPlayer*>(&s_objects[0]);
CTextInput* const RecordingHooks::textInput = reinterpret_cast<CTextInput*>(&s_objects[1]);
CConnection* const RecordingHooks::connection = reinterpret_cast<CConnection*>(&s_objects[2]);
CNetInfo* const RecordingHooks::netInfo = reinterpret_cast<CNetInfo*>(&s_objects[3]);

RecordingHooks::RecordingHooks()
    : mainWindowHooks_(g_MainWindowHooks),
      mouse_(g_MouseHooks),
      window_(g_AppWindowHooks),
      dataFiles_(g_AppDataFilesHooks),
      display_(g_AppDisplayHooks),
      sound_(g_AppSoundHooks),
      music_(g_AppMusicHooks),
      world_(g_AppWorldHooks),
      net_(g_AppNetHooks),
      gump_(g_AppGumpHooks),
      chat_(g_AppChatHooks) {
    headless::Reset();
    g_Config = ConfigSettings{};
    g_WorldEnteredFlag = g_GameServerFlag = 0;
    g_FrameTickCount = g_FrameTime = 0;
    g_Player = nullptr;
    log.clear();
    focus = nullptr;
    messagesPerPump.clear();
    quitOnPump = 1;
    quitCode = 0;
    pollAdvanceMs = 0;
    windowCreated = true;
    s_pumps = 0;
    g_CursorTimerId = 0;
    g_SystemCursorShown = true;

    g_MouseHooks = MouseHooks{};
    g_MouseHooks.prepareCursors = [] { Log("mouse.prepareCursors"); };
    g_MouseHooks.enableDrawing = [](bool on) { Log("mouse.enableDrawing " + std::to_string(on)); };
    g_MouseHooks.update = [] { Log("mouse.update"); };
    g_MouseHooks.lockDrawing = [] { Log("mouse.lockDrawing"); };
    g_MouseHooks.unlockDrawing = [] { Log("mouse.unlockDrawing"); };
    g_AppWindowHooks = {
        .create =
            [] {
                Log("mainWindow.create");
                return windowCreated;
            },
        .pumpMessages = Pump,
    };
    g_AppDataFilesHooks = {
        .open = [] { Log("dataFiles.open"); },
        .loadVerData = [] { Log("dataFiles.loadVerData"); },
    };
    g_AppDisplayHooks = {
        .createWorldView = [] { Log("display.createWorldView"); },
        .renderFrame = [] { Log("display.renderFrame"); },
        .makeColor16 = display_.makeColor16,
    };
    g_AppSoundHooks = {
        .init = [] { Log("sound.init"); },
        .update = [] { Log("sound.update"); },
    };
    g_AppMusicHooks = {
        .update = [] { Log("music.update"); },
        .playSong =
            [](int index, bool replace, bool force) {
                Log("music.playSong " + std::to_string(index) + " " + std::to_string(replace) +
                    " " + std::to_string(force));
                return true;
            },
        .playIntroMovie = [] { Log("music.playIntroMovie"); },
    };
    g_AppWorldHooks = {
        .followPathStep = [] { Log("followPathStep"); },
        .walkerUpdate = [] { Log("walker.update"); },
        .onWalkKey = [](int direction) { Log("walker.onWalkKey " + std::to_string(direction)); },
        .updateMovement = [] { Log("world.updateMovement"); },
        .agePendingTexts = [] { Log("world.agePendingTexts"); },
        .weatherUpdate = [] { Log("weather.update"); },
        .createMultiPreview = [] { Log("createMultiPreview"); },
        .createPlayer =
            [](uint32_t serial) {
                Log("createPlayer " + std::to_string(serial));
                return player;
            },
        .deletePlayer = [](CPlayer* p) { Log("deletePlayer" + Checked(p, player)); },
    };
    g_AppNetHooks = {
        .createNetInfo =
            [] {
                Log("createNetInfo");
                return netInfo;
            },
        .deleteNetInfo = [](CNetInfo* n) { Log("deleteNetInfo" + Checked(n, netInfo)); },
        .createConnection =
            [] {
                Log("createConnection");
                return connection;
            },
        .deleteConnection =
            [](CConnection* c) { Log("deleteConnection" + Checked(c, connection)); },
        .poll =
            [](CConnection* c) {
                Log("connection.poll" + Checked(c, connection));
                headless::AdvanceClock(pollAdvanceMs);
            },
        .sendMsg =
            [](CConnection* c, uint8_t* msg) {
                Log("connection.sendMsg" + Checked(c, connection) + " " + std::to_string(msg[0]));
            },
        .buildMsgPing =
            [](uint8_t* msg, uint8_t value) {
                Log("buildMsgPing " + std::to_string(value));
                msg[0] = 0x73;
                msg[1] = value;
            },
        .buildMsgTextCommand =
            [](uint8_t* msg, uint8_t type, const char* text, int32_t length) {
                Log("buildMsgTextCommand " + std::to_string(type) + " \"" + text + "\" " +
                    std::to_string(length));
                msg[0] = 0x12;
            },
    };
    g_AppGumpHooks = {
        .recreateMemoryDC = [] { Log("gumps.recreateMemoryDC"); },
        .tickGumps = [] { Log("gumps.tickGumps"); },
        .focusGump = [] { return focus; },
        .onKey =
            [](CGump* gump, int code) {
                Log("gump.onKey" + Checked(gump, focus) + " " + std::to_string(code));
            },
        .closeEscapableGumps = [] { Log("gumps.closeEscapableGumps"); },
    };
    g_AppChatHooks = {
        .loadWordLists = [] { Log("loadWordLists"); },
        .loadMacros = [](CApp&) { Log("loadMacros"); },
        .deleteMacroList = [](MacroRecord*) {},
        .createTextInput =
            [] {
                Log("createTextInput");
                return textInput;
            },
        .deleteTextInput = [](CTextInput* t) { Log("deleteTextInput" + Checked(t, textInput)); },
        .onChar =
            [](CTextInput* t, int code) {
                Log("textInput.onChar" + Checked(t, textInput) + " " + std::to_string(code));
            },
        .showSystemMessage =
            [](uint16_t hue, uint16_t font, const char* text) {
                Log("showSystemMessage " + std::to_string(hue) + " " + std::to_string(font) + " " +
                    text);
            },
    };
}

RecordingHooks::~RecordingHooks() {
    DestroyGlobalObjects();
    g_MainWindowHooks = mainWindowHooks_;
    g_MouseHooks = mouse_;
    g_AppWindowHooks = window_;
    g_AppDataFilesHooks = dataFiles_;
    g_AppDisplayHooks = display_;
    g_AppSoundHooks = sound_;
    g_AppMusicHooks = music_;
    g_AppWorldHooks = world_;
    g_AppNetHooks = net_;
    g_AppGumpHooks = gump_;
    g_AppChatHooks = chat_;
    g_CursorTimerId = 0;
    g_SystemCursorShown = true;
    g_Config = ConfigSettings{};
    headless::Reset();
}
