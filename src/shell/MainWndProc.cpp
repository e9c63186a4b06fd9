/*
 * Takes the main window's messages and passes them to the mouse, macros, gumps, text input, music
 * and war mode. Each message first brings the system cursor up to date, then goes to its handler
 * or to DefWindowProc. That function turns Alt+F4 into a close and a close into a destroy by
 * calling MainWndProc again. State at file level carries facts over to later messages: the last
 * key press, whether it ran a macro, and whether a maximize is being undone.
 */
#include "shell/MainWndProc.h"

#include "gump/CGumpManager.h"
#include "ingame/CMacroKeyGump.h"
#include "ingame/CTextInput.h"
#include "ingame/Macros.h"
#include "ingame/WarMode.h"
#include "platform/Clock.h"
#include "platform/Video.h"
#include "shell/CApp.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CMainWindow.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/Config.h"
#include "shell/WindowMessagePump.h"
#include "world/CPlayer.h"
#include "world/TargetCursor.h"

bool g_SystemCursorShown = true;
bool g_ModeSwitching = false;
bool g_SizeCorrection = false;
bool g_MovieFlag = false;
// Atomic, so another thread may read it while OnDestroy sets it.
std::atomic<uint32_t> g_ClosingFlag{0};
// Filled on WM_CREATE, unless mouseSlow is set and no timer is started.
uint32_t g_CursorTimerId = 0;

namespace {

constexpr int kTargetCursor = 17;

struct KeyState {
    bool ctrl = false, shift = false, alt = false;
};
KeyState g_KeyState;  // at the last key press
bool g_KeyRanMacro = false;

// The client area is half-open: x 639 is inside, 640 outside.
bool PointerOutsideClient() {
    int x = 0, y = 0;
    platform::GetPointerPosition(x, y);
    return x < 0 || y < 0 || x >= kClientWidth || y >= kClientHeight;
}

// The program draws its own cursor; the system's shows only where ours is not drawn.
void UpdateSystemCursor() {
    // While a movie plays the system cursor stays as it is.
    if (g_MovieFlag) return;
    // Full screen has no outside, so there only a lost focus brings the system cursor back.
    bool outside = !IsFullScreenActive() && PointerOutsideClient();
    SetSystemCursorShown(outside || !platform::WindowHasFocus());
}

int32_t DefWindowProc(const WindowMessage& msg) {
    if (msg.message == WM_CLOSE) {
        WindowMessage destroy;
        destroy.message = WM_DESTROY;
        // The destroy message is handled while the window still exists: the desktop is saved and
        // the quit posted before the window goes.
        MainWndProc(destroy);
        platform::DestroyMainWindow();
        if (g_MainWindow.Exists()) g_MainWindow->mainWindow = false;
    } else if (msg.message == WM_SYSKEYDOWN && msg.wParam == kVkF4 && msg.alt) {
        WindowMessage close;
        close.message = WM_CLOSE;
        MainWndProc(close);
    }
    return 0;
}

// Tab toggles war mode both ways: into it on the press, out of it on the release.
void OnKeyDown(const WindowMessage& msg) {
    const uint32_t vk = msg.wParam;
    // Cleared on each press, so KeyRanMacro answers for the latest key only.
    g_KeyRanMacro = false;
    // With warMode already set, a repeated press of Tab does not toggle again.
    if (vk == kVkTab && !(g_Player && g_Player->warMode)) ToggleWarMode();
    g_KeyState = {msg.ctrl, msg.shift, msg.alt};

    int32_t index = 0;
    // The first record that matches the key and all three modifiers wins, so Ctrl+F1 does not run
    // a macro for plain F1. Its position in the list is the index that ExecuteMacro gets, and the
    // key goes no further.
    for (const MacroRecord* m = g_App->macros; m; m = m->next, ++index) {
        if (m->vk == vk && (m->ctrl != 0) == g_KeyState.ctrl && (m->alt != 0) == g_KeyState.alt &&
            (m->shift != 0) == g_KeyState.shift) {
            g_KeyRanMacro = true;
            g_App->ExecuteMacro(index);
            return;
        }
    }

    // A gump with the focus keeps the key from the text input, even when the gump itself makes no
    // use of it.
    if (CGump* focus = g_GumpManager->focus) {
        if (focus->IsMacroKeyGump()) {
            static_cast<CMacroKeyGump*>(focus)->SetKey(vk, msg.lParam);
        } else if ((vk >= kVkPageUp && vk <= kVkDown) || vk == kVkDelete) {
            focus->OnKey(static_cast<int32_t>(vk) + kGumpKeyNavigation);
        } else {
            DefWindowProc(msg);
        }
        return;
    }
    CTextInput* input = g_App->textInput;
    // Without an input, or when it declines the key, the default handling gets it; that is how
    // Alt+F4 can still close the window.
    if (!input || !input->OnKeyDown(vk, msg.lParam)) DefWindowProc(msg);
}

void OnSize(const WindowMessage& msg) {
    // The display never makes a palette (frames are 16-bit on any desktop): none to realise.
    if (g_MainWindow.Exists()) g_MainWindow->mainWindow = true;
    // Full screen fills the desktop with the 640 x 480 picture scaled; only the window is
    // held to its client size.
    if (!g_ModeSwitching && !IsFullScreenActive()) {
        // A maximize is undone at once and remembered; the next size message of another kind
        // restores the size once more. The flag changes before each restore, so a size message
        // arriving during the restore would find it up to date.
        if (msg.wParam == kSizeMaximized) {
            g_SizeCorrection = true;
            RestoreWindowSize();
        } else if (g_SizeCorrection) {
            g_SizeCorrection = false;
            RestoreWindowSize();
        }
    }
    // Runs on every size message, also in full screen and during a mode switch.
    g_GumpManager->RecreateMemoryDC();
}

void OnWindowPosChanging(const WindowMessage& msg) {
    if (IsFullScreenActive()) return;
    // While the movie plays nothing may change; otherwise only the position may: either way
    // the client size stays 640 x 480.
    if (PointParamX(msg.lParam) != kClientWidth || PointParamY(msg.lParam) != kClientHeight)
        RestoreWindowSize();
}

void OnDestroy() {
    // A window destroyed by a mode switch does not end the program, so nothing is saved and no
    // quit is posted.
    if (g_ModeSwitching) return;
    if (g_GumpManager.Exists()) g_GumpManager->SaveDesktop();
    g_ClosingFlag = 1;
    PostQuitMessage(0);
}

}  // namespace

void SetSystemCursorShown(bool shown) {
    // The platform is called only on a change, since UpdateSystemCursor may come here with every
    // message.
    if (shown == g_SystemCursorShown) return;
    g_SystemCursorShown = shown;
    platform::ShowSystemCursor(shown);
}

bool KeyRanMacro() {
    return g_KeyRanMacro;
}

int32_t MainWndProc(const WindowMessage& msg) {
    UpdateSystemCursor();
    switch (msg.message) {
        case WM_CREATE:
            if (!g_Config.mouseSlow)
                g_CursorTimerId = platform::StartPeriodicTimer(kCursorTimerPeriodMs,
                                                               CursorTimerProc, kCursorTimerUser);
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_SIZE:
            OnSize(msg);
            return 0;
        case WM_ACTIVATE:
            // Sets the target cursor again when the window becomes active while a target is still
            // awaited.
            if (msg.wParam != kActivateInactive && IsTargetArmed() && g_Mouse.Exists())
                g_Mouse->SetCursor(kTargetCursor);
            return DefWindowProc(msg);
        case WM_WINDOWPOSCHANGING:
            OnWindowPosChanging(msg);
            return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            OnKeyDown(msg);
            return 0;
        case WM_KEYUP:
            // The warMode test keeps a release of Tab from switching war mode on.
            if (msg.wParam == kVkTab && g_Player && g_Player->warMode) ToggleWarMode();
            return 0;
        case WM_CHAR:
            g_App->HandleKeyCommand(static_cast<int>(msg.wParam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            // The capture lets the release reach this window even when the pointer has left it. It
            // is set and dropped whether or not the mouse object exists.
            platform::SetMouseCapture(true);
            platform::TakeKeyboardFocus();
            if (!g_Mouse.Exists()) return 0;
            if (msg.message == WM_LBUTTONDOWN)
                g_Mouse->OnLButtonDown(PointParamX(msg.lParam), PointParamY(msg.lParam));
            else
                g_Mouse->OnRButtonDown(PointParamX(msg.lParam), PointParamY(msg.lParam));
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            platform::SetMouseCapture(false);
            if (!g_Mouse.Exists()) return 0;
            if (msg.message == WM_LBUTTONUP)
                g_Mouse->OnLButtonUp(PointParamX(msg.lParam), PointParamY(msg.lParam));
            else
                g_Mouse->OnRButtonUp(PointParamX(msg.lParam), PointParamY(msg.lParam));
            return 0;
        case WM_COMMAND:
            // Only the low 16 bits carry the command's number.
            HandleWindowCommand(msg.wParam & 0xFFFF);
            return 0;
        case MM_MCINOTIFY:
            if (g_Music.Exists()) g_Music->OnMciNotify();
            return 0;
        default:
            return DefWindowProc(msg);
    }
}
