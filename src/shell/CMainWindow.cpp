/*
 * Turns settings, key presses and toggle requests into messages for MainWndProc, and carries out
 * the window commands. Create comes first: it makes the window, feeds it its creation and size
 * messages, and only then sends the full-screen command if the settings ask for it. Key presses go
 * through TranslateAccelerator, which sends the matching row's command as a WM_COMMAND;
 * HandleWindowCommand acts on the bare id. Both directions of the screen switch hold the cursor's
 * drawing lock, so no frame is presented halfway through.
 */
#include "shell/CMainWindow.h"

#include <cstdio>

#include "gump/CGumpManager.h"
#include "ingame/CTextInput.h"
#include "ingame/WarMode.h"
#include "net/LoginFlow.h"
#include "platform/System.h"
#include "platform/Video.h"
#include "shell/CApp.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "shell/FootstepSwitch.h"

Global<CMainWindow> g_MainWindow;

namespace {

// Bit 16 lies just above the 16-bit command id, in the high word of wParam, where Windows marks a
// command that came from an accelerator. The id itself stays readable in the low word.
constexpr uint32_t kCommandFromAccelerator = 1u << 16;

enum WindowCommand : uint32_t {
    kCmdClose = 40001,
    kCmdOptions = 40004,
    kCmdFullScreen = 40043,
    kCmdMusic = 40073,
    kCmdSound = 40074,
    kCmdFullScreenToggle = 40089,
    kCmdCtrlZ = 40114,  // no handler
    kCmdWarMode = 40115,
    kCmdMenuText = 40116,
    kCmdAltZ = 40117,  // no handler
    kCmdRadar = 40120,
    kCmdObscenityFilter = 40124,
    kCmdOptionsToo = 40125,
    kCmdHelpRequest = 40140,
    kCmdFootsteps = 40143,
};

constexpr int kOptionsGumpId = 5000;
constexpr int kRadarGumpId = 5010;

// The three modifiers must match exactly, pressed or not: Ctrl+Shift+F finds its row, while
// Ctrl+Shift+Alt+F finds none.
struct Accelerator {
    uint32_t vk;
    bool ctrl, shift, alt;
    uint32_t command;
};

constexpr Accelerator kAcceleratorTable[] = {
    {kVkF, true, true, false, kCmdFootsteps},
    {kVkReturn, false, false, true, kCmdFullScreenToggle},
    {kVkZ, true, false, false, kCmdCtrlZ},
    {kVkZ, false, false, true, kCmdAltZ},
};

void SendCommand(uint32_t wParam) {
    WindowMessage msg;
    msg.message = WM_COMMAND;
    msg.wParam = wParam;
    MainWndProc(msg);
}

// A request made before the login completes, or without a gump manager, is dropped and not kept
// for later.
void OpenInGameGump(int gumpId) {
    if (g_LoginFlow.inGame && g_GumpManager.Exists())
        g_GumpManager->OpenGump(nullptr, gumpId, nullptr, false);
}

void SwitchScreenMode() {
    if (!g_DirectDrawScreen.Exists()) return;
    g_ModeSwitching = true;
    if (g_DirectDrawScreen->fullScreenActive) {
        SetWindowedMode();
    } else {
        // Keeps presentations out while the primary surface is made. The lock ends with this
        // branch; the windowed branch takes the same lock inside SetWindowedMode.
        auto drawing = LockCursorDrawing();
        g_SizeCorrection = true;
        g_DirectDrawScreen->CreatePrimarySurface();
    }
    g_ModeSwitching = false;
}

}  // namespace

bool CMainWindow::Create() {
    // A second program's application object looks for this lock, as it once looked for a
    // window of this class.
    platform::AcquireInstanceLock(kWindowClassName);
    if (!platform::CreateMainWindow(kWindowClassName, kClientWidth, kClientHeight)) return false;

    WindowMessage msg;
    msg.message = WM_CREATE;
    MainWndProc(msg);
    // Showing the window gives its first size message.
    msg.message = WM_SIZE;
    msg.wParam = kSizeRestored;
    msg.lParam = MakePointParam(kClientWidth, kClientHeight);
    MainWndProc(msg);
    mainWindow = true;

    if (g_App->acctId[0] && g_App->acctLastName[0]) {
        // Each array's size counts its own terminator, so the sum has room for both texts, the
        // space and the end of the string.
        char account[sizeof g_App->acctId + sizeof g_App->acctLastName + 1];
        std::snprintf(account, sizeof account, "%s %s", g_App->acctId, g_App->acctLastName);
        SetWindowTitle(account);
    } else {
        SetWindowTitle(nullptr);
    }
    // The command is a toggle, so it leads to full screen only because the program is still in its
    // window at this point.
    if (g_App->fullScreen) SendCommand(kCmdFullScreenToggle);
    return true;
}

void SetWindowTitle(const char* text) {
    // A text too long for the buffer is cut by snprintf, which still terminates it.
    char title[256];
    if (text)
        std::snprintf(title, sizeof title, "%s - %s", kWindowClassName, text);
    else
        std::snprintf(title, sizeof title, "%s", kWindowClassName);
    platform::SetMainWindowTitle(title);
}

void ToggleFullScreen() {
    if (g_MainWindow.Exists() && g_MainWindow->mainWindow) SendCommand(kCmdFullScreenToggle);
}

void SetWindowedMode() {
    auto drawing = LockCursorDrawing();
    g_SizeCorrection = false;
    // Without a screen object there is nothing to release, but the window still gets its size
    // back.
    if (g_DirectDrawScreen.Exists()) g_DirectDrawScreen->Release();
    RestoreWindowSize();
}

void RestoreWindowSize() {
    platform::RestoreClientSize(kClientWidth, kClientHeight);
}

bool TranslateAccelerator(const WindowMessage& msg) {
    // Windows reports a key pressed with Alt as WM_SYSKEYDOWN; without the second test the
    // Alt+Enter row could not match.
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    for (const Accelerator& a : kAcceleratorTable) {
        if (a.vk == msg.wParam && a.ctrl == msg.ctrl && a.shift == msg.shift && a.alt == msg.alt) {
            SendCommand(a.command | kCommandFromAccelerator);
            return true;
        }
    }
    return false;
}

// Expects the id without the accelerator bit: 40089 switches the screen mode, but 40089 + 65536 =
// 105625 would match no case and be ignored.
void HandleWindowCommand(uint32_t command) {
    switch (command) {
        case kCmdClose: {
            WindowMessage msg;
            msg.message = WM_CLOSE;
            MainWndProc(msg);
            break;
        }
        case kCmdOptions:
        case kCmdOptionsToo:
            OpenInGameGump(kOptionsGumpId);
            break;
        case kCmdRadar:
            OpenInGameGump(kRadarGumpId);
            break;
        case kCmdWarMode:
            if (g_LoginFlow.inGame) ToggleWarMode();
            break;
        case kCmdMenuText:
            if (g_LoginFlow.inGame) SendMenuTextCommand();
            break;
        case kCmdFullScreen:
        case kCmdFullScreenToggle:
            SwitchScreenMode();
            break;
        case kCmdMusic:
            if (g_Music.Exists()) g_Music->Enable(!g_Music->enabled);
            break;
        case kCmdSound:
            if (g_SoundSystem.Exists()) g_SoundSystem->Enable(!g_SoundSystem->enabled);
            break;
        case kCmdObscenityFilter:
            g_App->obscenityFilter = !g_App->obscenityFilter;
            break;
        case kCmdHelpRequest:
            BeginHelpRequest();
            break;
        case kCmdFootsteps:
            ToggleFootstepSound();
            break;
        default:
            break;
    }
}
