#include "shell/WinMain.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/System.h"
#include "platform/Video.h"
#include "shell/AppHooks.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "shell/ErrorBox.h"
#include "shell/GlobalObjects.h"

namespace {

// Longest wait for window events in a pass without a frame due, so that the connection and the
// sound are still served often.
constexpr uint32_t kMaxWaitMs = 10;
constexpr int kFirstSong = 8;

CNetInfo* s_netInfo = nullptr;
uint32_t s_lastFrameTick = 0;

void UpdateSound() {
    g_SoundHooks.update();
}

// Steps before the main loop; false when the program cannot run (the installation error has
// been shown already).
bool StartUp() {
    if (!platform::AcquireInstanceLock("VnClientApp"))
        ErrorBox("Another instance of VN is already running.", "ERROR", 1);
    if (platform::IsInstanceLockHeld("VnPatchApp"))
        ErrorBox("An instance of VN Patch is already running.", "ERROR", 1);
    if (platform::DesktopBitsPerPixel() < 16)
        ErrorBox(
            "ERROR: Veldrun requires that Windows be in 16-bit color mode in order to run.\n\n"
            "Please go to the Windows Display Settings in the Control Panel and change the color "
            "setting before attempting to run VN.",
            "Error: Color Mode", 1);

    // Without the program folder every file below would be looked for in the current folder.
    if (!g_App->installFound) return false;

    static bool exitHandlerRegistered = false;
    if (!exitHandlerRegistered) exitHandlerRegistered = std::atexit(KillCursorTimer) == 0;

    g_WorldHooks.createMultiPreview();
    g_ChatHooks.loadWordLists();
    g_DataFilesHooks.open();
    g_DataFilesHooks.loadVerData();
    g_MouseHooks.prepareCursors();
    g_App->CreatePlayer();

    g_MainWindowHooks.create();
    if (*g_MainWindowHooks.systemCursorShown) {
        *g_MainWindowHooks.systemCursorShown = false;
        platform::ShowSystemCursor(false);
    }

    g_MouseHooks.enableDrawing(true);
    g_SoundHooks.init();
    if (g_Config.showIntroAnim) g_MusicHooks.playIntroMovie();

    g_DisplayHooks.createWorldView();
    g_GumpHooks.recreateMemoryDC();

    s_netInfo = g_NetHooks.createNetInfo();
    g_App->textInput = g_ChatHooks.createTextInput();
    g_App->connection = g_NetHooks.createConnection();

    // The window has no menu, so the check marks of its commands are not shown.
    PrintVersionLine();

    s_lastFrameTick = platform::TickCount();
    g_MusicHooks.playSong(kFirstSong, true, false);
    return true;
}

int RunMainLoop() {
    for (;;) {
        int exitCode = 0;
        if (g_MainWindowHooks.pumpMessages(UpdateSound, exitCode)) return exitCode;
        g_NetHooks.poll(g_App->connection);
        g_SoundHooks.update();

        uint32_t now = platform::TickCount();
        uint32_t elapsed = now - s_lastFrameTick;
        if (elapsed >= g_App->frameInterval) {
            g_App->GameTick();
            s_lastFrameTick = now;
        } else {
            platform::WaitForEvent(std::min(g_App->frameInterval - elapsed, kMaxWaitMs));
        }
    }
}

void ShutDown() {
    KillCursorTimer();
    g_WorldHooks.deletePlayer(g_Player);
    g_Player = nullptr;
    g_ChatHooks.deleteTextInput(g_App->textInput);
    g_App->textInput = nullptr;
    g_NetHooks.deleteConnection(g_App->connection);
    g_App->connection = nullptr;
    g_NetHooks.deleteNetInfo(s_netInfo);
    s_netInfo = nullptr;
}

}  // namespace

void KillCursorTimer() {
    g_MouseHooks.enterDrawingLock();
    uint32_t& timerId = *g_MainWindowHooks.cursorTimerId;
    if (timerId != 0) {
        platform::StopPeriodicTimer(timerId);
        timerId = 0;
    }
    g_MouseHooks.leaveDrawingLock();
}

int WinMain() {
    ConstructGlobalObjects();
    static bool destroyRegistered = false;
    if (!destroyRegistered) destroyRegistered = std::atexit(DestroyGlobalObjects) == 0;

    if (!StartUp()) return 1;
    int exitCode = RunMainLoop();
    ShutDown();
    return exitCode;
}
