#include "RecordingHooks.h"

#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/Config.h"

namespace {

char s_objects[4];
int s_pumps = 0;
uint32_t s_cursorTimerId = 0;
bool s_systemCursorShown = true;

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
CPlayer* const RecordingHooks::player = reinterpret_cast<CPlayer*>(&s_objects[0]);
CTextInput* const RecordingHooks::textInput = reinterpret_cast<CTextInput*>(&s_objects[1]);
CConnection* const RecordingHooks::connection = reinterpret_cast<CConnection*>(&s_objects[2]);
CNetInfo* const RecordingHooks::netInfo = reinterpret_cast<CNetInfo*>(&s_objects[3]);

RecordingHooks::RecordingHooks()
    : mainWindow_(g_MainWindowHooks),
      dataFiles_(g_DataFilesHooks),
      mouse_(g_MouseHooks),
      display_(g_DisplayHooks),
      sound_(g_SoundHooks),
      music_(g_MusicHooks),
      world_(g_WorldHooks),
      net_(g_NetHooks),
      gump_(g_GumpHooks),
      chat_(g_ChatHooks) {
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
    s_pumps = 0;
    s_cursorTimerId = 0;
    s_systemCursorShown = true;

    g_MainWindowHooks = {
        .create = [] { Log("mainWindow.create"); },
        .pumpMessages = Pump,
        .fullScreenActive = [] { return false; },
        .setWindowedMode = [] { Log("mainWindow.setWindowedMode"); },
        .cursorTimerId = &s_cursorTimerId,
        .systemCursorShown = &s_systemCursorShown,
    };
    g_DataFilesHooks = {
        .open = [] { Log("dataFiles.open"); },
        .loadVerData = [] { Log("dataFiles.loadVerData"); },
    };
    g_MouseHooks = {
        .prepareCursors = [] { Log("mouse.prepareCursors"); },
        .enableDrawing = [](bool on) { Log("mouse.enableDrawing " + std::to_string(on)); },
        .update = [] { Log("mouse.update"); },
        .enterDrawingLock = [] { Log("mouse.enterDrawingLock"); },
        .leaveDrawingLock = [] { Log("mouse.leaveDrawingLock"); },
    };
    g_DisplayHooks = {
        .createWorldView = [] { Log("display.createWorldView"); },
        .renderFrame = [] { Log("display.renderFrame"); },
        .makeColor16 = display_.makeColor16,
    };
    g_SoundHooks = {
        .init = [] { Log("sound.init"); },
        .update = [] { Log("sound.update"); },
    };
    g_MusicHooks = {
        .update = [] { Log("music.update"); },
        .playSong =
            [](int index, bool replace, bool force) {
                Log("music.playSong " + std::to_string(index) + " " + std::to_string(replace) +
                    " " + std::to_string(force));
                return true;
            },
        .playIntroMovie = [] { Log("music.playIntroMovie"); },
    };
    g_WorldHooks = {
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
    g_NetHooks = {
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
    g_GumpHooks = {
        .recreateMemoryDC = [] { Log("gumps.recreateMemoryDC"); },
        .tickGumps = [] { Log("gumps.tickGumps"); },
        .focusGump = [] { return focus; },
        .onKey =
            [](CGump* gump, int code) {
                Log("gump.onKey" + Checked(gump, focus) + " " + std::to_string(code));
            },
        .closeEscapableGumps = [] { Log("gumps.closeEscapableGumps"); },
    };
    g_ChatHooks = {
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
    g_App.Destroy();
    g_MainWindowHooks = mainWindow_;
    g_DataFilesHooks = dataFiles_;
    g_MouseHooks = mouse_;
    g_DisplayHooks = display_;
    g_SoundHooks = sound_;
    g_MusicHooks = music_;
    g_WorldHooks = world_;
    g_NetHooks = net_;
    g_GumpHooks = gump_;
    g_ChatHooks = chat_;
    g_Config = ConfigSettings{};
    headless::Reset();
}
