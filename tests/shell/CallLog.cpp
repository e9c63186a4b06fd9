/*
 * Collects what the headless platform reports into one static log and puts the shell's globals
 * back at both ends of a test. The constructor resets first and then hooks the listeners, which
 * feed Log; the destructor tears down in the reverse spirit. As log and state are static, one
 * CallLog should live at a time.
 */
#include "CallLog.h"

#include <memory>

#include "ingame/CJournal.h"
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

void Log(const std::string& entry) {
    // The state callback runs at the moment of logging, so its answer describes that step.
    CallLog::log.push_back(CallLog::state ? entry + CallLog::state() : entry);
}

// The shell's own state back to its start, as a fresh program has it.
void ResetShellState() {
    headless::Reset();
    headless::ResetAudio();
    headless::ResetMusic();
    headless::ResetMovie();
    g_Journal.Clear();
    g_Journal.SetNextLine(kJournalPlain, "");
    ResetWindowMessages();
    g_Config = ConfigSettings{};
    g_ConnectionSettings = ConnectionSettings{};
    g_WorldEnteredFlag = g_GameServerFlag = 0;
    g_FrameTickCount = g_FrameTime = 0;
    // Cleared without a release, so an owner must release the player first, as the destructor
    // does.
    g_Player = nullptr;
    g_CursorTimerId = 0;
    g_SystemCursorShown = true;
    g_ClosingFlag = 0;
}

}  // namespace

LoggingGump::LoggingGump(uint16_t colour) : CGump(0, 0, nullptr, nullptr, 1, 10, 10) {
    stride = width;
    frames[0].picture = std::make_unique<Bitmap16>(10, 10);
    for (int32_t i = 0; i < 100; ++i) frames[0].picture->Pixels()[i] = colour;
}

void LoggingGump::Tick() {
    Log("gump.tick");
}

void LoggingGump::OnKey(int32_t code) {
    Log("gump.onKey " + std::to_string(code));
}

std::vector<std::string> CallLog::log;
std::string (*CallLog::state)() = nullptr;

CallLog::CallLog() {
    ResetShellState();
    log.clear();
    state = nullptr;

    ResetLoginFlow();

    headless::SetPresentListener([] { Log("present"); });
    headless::SetCallListener(Log);
}

CallLog::~CallLog() {
    // A player that start-up made and no shutdown released goes while its world still stands.
    if (g_Player) g_Player->Release();
    // The callback is still set here, so it must be able to answer while the global objects go.
    DestroyGlobalObjects();
    ResetLoginFlow();
    state = nullptr;
    ResetShellState();
}
