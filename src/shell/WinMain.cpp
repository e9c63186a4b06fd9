#include "shell/WinMain.h"

#include <algorithm>
#include <cstdlib>

#include "gump/CGumpManager.h"
#include "ingame/CTextInput.h"
#include "net/CConnection.h"
#include "net/CNetInfo.h"
#include "net/WorldHandlers.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/System.h"
#include "platform/Video.h"
#include "shell/CApp.h"
#include "shell/CDataFiles.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "shell/ErrorBox.h"
#include "shell/GlobalObjects.h"
#include "shell/IntroMovie.h"
#include "shell/MainWndProc.h"
#include "shell/WindowMessagePump.h"
#include "world/BackBufferRing.h"
#include "world/CPlayer.h"
#include "world/LightFiles.h"

namespace {

// Longest wait for window events in a pass without a frame due, so that the connection and the
// sound are still served often.
constexpr uint32_t kMaxWaitMs = 10;
constexpr int kFirstSong = 8;
constexpr const char* kNotInstalledText =
    "Veldrun does not appear to be installed correctly on your system.\n\nPlease re-install VN "
    "by running the Welcome.exe program located on your VN CD-ROM";

CNetInfo* s_netInfo = nullptr;
uint32_t s_lastFrameTick = 0;

// Steps before the main loop; a refused start ends the program.
void StartUp() {
    if (!platform::AcquireInstanceLock("VnClientApp"))
        ErrorBox("Another instance of VN is already running.", "ERROR", 1);
    if (platform::IsInstanceLockHeld("VnPatchApp"))
        ErrorBox("An instance of VN Patch is already running.", "ERROR", 1);
    // Depth 0: no display could be opened at all, which no colour setting would mend.
    const int depth = platform::DesktopBitsPerPixel();
    if (depth == 0)
        ErrorBox(
            "ERROR: Veldrun cannot open the display.\n\n"
            "Please start VN from a graphical desktop session.",
            "Error: Display", 1);
    if (depth < 16)
        ErrorBox(
            "ERROR: Veldrun requires that Windows be in 16-bit color mode in order to run.\n\n"
            "Please go to the Windows Display Settings in the Control Panel and change the color "
            "setting before attempting to run VN.",
            "Error: Color Mode", 1);

    static bool exitHandlerRegistered = false;
    if (!exitHandlerRegistered) exitHandlerRegistered = std::atexit(KillCursorTimer) == 0;

    g_App->LoadWordLists();
    g_DataFiles->Open();
    g_DataFiles->LoadVerData();
    LoadLight();
    g_Mouse->PrepareCursors();
    g_App->CreatePlayer();

    // Without a window the program could only run unseen and never be closed.
    if (!g_MainWindow->Create()) ErrorBox("Unable to create the main window.", "ERROR", 1);
    if (g_SystemCursorShown) SetSystemCursorShown(false);

    g_Mouse->EnableDrawing(true);
    g_SoundSystem->Init();
    if (g_Config.showIntroAnim) PlayIntroMovie();

    g_Display->CreateWorldView();
    g_GumpManager->RecreateMemoryDC();

    s_netInfo = new CNetInfo;
    g_App->textInput = new CTextInput;
    platform::TakeKeyboardFocus();
    g_App->connection = new CConnection;
    RegisterWorldHandlers();

    // The window has no menu, so the check marks of its commands are not shown.
    PrintVersionLine();

    s_lastFrameTick = platform::TickCount();
    g_Music->PlaySong(kFirstSong, true, false);
}

int RunMainLoop() {
    for (;;) {
        int exitCode = 0;
        for (;;) {
            PumpResult r = PumpWindowMessage(exitCode);
            if (r == PumpResult::Quit) return exitCode;
            if (r == PumpResult::None) break;
            g_SoundSystem->Update();
        }
        g_App->connection->Poll();
        g_SoundSystem->Update();

        uint32_t now = platform::TickCount();
        uint32_t elapsed = now - s_lastFrameTick;
        if (elapsed >= g_App->frameInterval) {
            g_App->GameTick();
            s_lastFrameTick = now;
        } else if (g_Mouse->TakePresentRequest()) {
            // The cursor moved between frames: the frame is shown again with the cursor where
            // the pointer is now (the screen cannot be drawn on from the timer's thread).
            g_GumpManager->DrawGumpsAndPresent({0, 0, kViewWidth, kViewHeight}, true);
        } else {
            platform::WaitForEvent(std::min(g_App->frameInterval - elapsed, kMaxWaitMs));
        }
    }
}

void ShutDown() {
    KillCursorTimer();
    if (g_Player) g_Player->Release();  // the player's destructor clears g_Player
    delete g_App->textInput;
    g_App->textInput = nullptr;
    delete g_App->connection;
    g_App->connection = nullptr;
    delete s_netInfo;
    s_netInfo = nullptr;
}

}  // namespace

void KillCursorTimer() {
    // Stopping waits for a running tick, which takes the drawing lock: the lock is taken only
    // to clear the id, never while waiting.
    uint32_t timer;
    {
        auto drawing = LockCursorDrawing();
        timer = g_CursorTimerId;
        g_CursorTimerId = 0;
    }
    if (timer != 0) platform::StopPeriodicTimer(timer);
}

int WinMain() {
    ConstructGlobalObjects();
    static bool destroyRegistered = false;
    if (!destroyRegistered) destroyRegistered = std::atexit(DestroyGlobalObjects) == 0;

    // Without the program folder every file would be looked for in the current folder: the
    // program stops after the installation error.
    if (!g_App->installFound) {
        ErrorBox(kNotInstalledText, "ERROR", 0);
        return 1;
    }
    StartUp();
    int exitCode = RunMainLoop();
    ShutDown();
    return exitCode;
}
