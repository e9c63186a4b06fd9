/*
 * Swaps the program's hooks for recorders that append one text line per call to a shared static
 * log, so a test can compare whole call sequences. The constructor saves the hooks, resets the
 * shell's globals and installs the recorders; the destructor tears the program's objects down and
 * puts the saved hooks back. Because the log, the text line and the update counter are static,
 * each constructor run has to clear them, and two live instances would disturb each other. The
 * sound recorder also drives the main loop: it moves the headless clock and posts the quit
 * message.
 */
#include "RecordingHooks.h"

#include <memory>

#include "ingame/CTextInput.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "shell/GlobalObjects.h"
#include "shell/MainWndProc.h"
#include "shell/WindowMessagePump.h"
#include "world/CPlayer.h"

namespace {

// Only the address of the second byte is used, as the worldView pointer. It serves for comparison
// alone: no CMapGump lives there, so nothing may read or call through it.
char s_objects[2];
// A real typed-text line: what the gumps show it through is real.
CTextInput s_textInput;
int s_soundUpdates = 0;

void Log(const std::string& entry) {
    RecordingHooks::log.push_back(entry);
}

// Turns a pointer comparison into a suffix of the log entry, so a wrong object shows up as a text
// mismatch in the expected log.
template <class T>
std::string Checked(T* got, T* expected) {
    return got == expected ? " ok" : " wrong";
}

void SoundUpdate() {
    Log("sound.update");
    headless::AdvanceClock(RecordingHooks::soundAdvanceMs);
    // The count goes up before the comparison, so with quitOnSoundUpdate = 3 the third update
    // posts the quit. The test for equality posts it once, and 0 never matches.
    if (++s_soundUpdates == RecordingHooks::quitOnSoundUpdate)
        PostQuitMessage(RecordingHooks::quitCode);
}

// The shell's own state back to its start, as a fresh program has it.
void ResetShellState() {
    headless::Reset();
    ResetWindowMessages();
    g_Config = ConfigSettings{};
    g_ConnectionSettings = ConnectionSettings{};
    g_WorldEnteredFlag = g_GameServerFlag = 0;
    g_FrameTickCount = g_FrameTime = 0;
    // This drops the pointer without releasing the player, which is why the destructor releases it
    // before coming here.
    g_Player = nullptr;
    g_CursorTimerId = 0;
    g_SystemCursorShown = true;
    g_ClosingFlag = 0;
}

}  // namespace

LoggingGump::LoggingGump(uint16_t colour) : CGump(0, 0, nullptr, nullptr, 1, 10, 10) {
    stride = width;
    frames[0].picture = std::make_unique<Bitmap16>(10, 10);
    // The 100 is the 10 x 10 of the bitmap above; the two sizes must change together.
    for (int32_t i = 0; i < 100; ++i) frames[0].picture->Pixels()[i] = colour;
}

void LoggingGump::Tick() {
    Log("gump.tick");
}

void LoggingGump::OnKey(int32_t code) {
    Log("gump.onKey " + std::to_string(code));
}

std::vector<std::string> RecordingHooks::log;
uint32_t RecordingHooks::soundAdvanceMs = 0;
int RecordingHooks::quitOnSoundUpdate = 1;
int RecordingHooks::quitCode = 0;
CTextInput* const RecordingHooks::textInput = &s_textInput;
CMapGump* const RecordingHooks::worldView = reinterpret_cast<CMapGump*>(&s_objects[1]);

RecordingHooks::RecordingHooks()
    : mainWindow_(g_MainWindowHooks),
      display_(g_DisplayHooks),
      gump_(g_GumpHooks),
      verData_(g_VerDataHooks),
      sound_(g_AppSoundHooks),
      music_(g_AppMusicHooks),
      world_(g_AppWorldHooks),
      chat_(g_AppChatHooks) {
    ResetShellState();
    log.clear();
    soundAdvanceMs = 0;
    quitOnSoundUpdate = 1;
    quitCode = 0;
    s_soundUpdates = 0;
    // The text line outlives each instance, so both its length and its first character are
    // cleared; otherwise text typed in one test would reach the next.
    s_textInput.line[s_textInput.length = 0] = 0;

    g_MainWindowHooks = MainWindowHooks{};
    g_MainWindowHooks.musicOnMciNotify = [] { Log("music.onMciNotify"); };
    ResetLoginFlow();

    headless::SetPresentListener([] { Log("present"); });

    g_DisplayHooks = DisplayHooks{};
    // The world view gump stands at top level, where the frame tick reaches it.
    g_DisplayHooks.createWorldViewGump = [] {
        Log("display.createWorldViewGump");
        (new LoggingGump)->AddToParent(nullptr);
        // The caller gets the marker address, not the gump just added, so the ticks logged come
        // from the gump in the tree.
        return worldView;
    };

    g_GumpHooks = GumpHooks{};

    g_VerDataHooks.patchTileData = [](uint32_t group, const uint8_t*, uint32_t) {
        Log("world.patchTileData " + std::to_string(group));
    };

    g_AppSoundHooks = {
        .init = [] { Log("sound.init"); },
        .update = SoundUpdate,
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
        .weatherUpdate = [] { Log("weather.update"); },
        .createMultiPreview = [] { Log("createMultiPreview"); },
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

// Teardown runs while the recorders are still installed, so whatever it calls through the hooks
// lands in the log and not in the saved hooks.
RecordingHooks::~RecordingHooks() {
    // A player that start-up made and no shutdown released goes while its world still stands.
    if (g_Player) g_Player->Release();
    DestroyGlobalObjects();
    g_MainWindowHooks = mainWindow_;
    ResetLoginFlow();
    g_DisplayHooks = display_;
    g_GumpHooks = gump_;
    g_VerDataHooks = verData_;
    g_AppSoundHooks = sound_;
    g_AppMusicHooks = music_;
    g_AppWorldHooks = world_;
    g_AppChatHooks = chat_;
    ResetShellState();
}
