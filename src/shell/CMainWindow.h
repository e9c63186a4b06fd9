#pragma once
// The one top-level window: its creation and title, the switch between the window and full
// screen, the accelerator table and the window commands.
#include <cstdint>

#include "shell/Global.h"
#include "shell/MainWndProc.h"

constexpr const char* kWindowClassName = "Veldrun";
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;

class CMainWindow {
public:
    // Takes the single-instance lock of the window class, makes the window and goes full
    // screen when the setting asks for it; false when no window could be made.
    bool Create();

    bool mainWindow = false;  // the window exists; set by its first size message or Create
};

extern Global<CMainWindow> g_MainWindow;

// "Veldrun", followed by " - " and the text when a text is given.
void SetWindowTitle(const char* text);
// Sends the full-screen command to the window.
void ToggleFullScreen();
// Leaves full screen and puts the window back to its client size.
void SetWindowedMode();
// Puts the window back to a 640 x 480 client area.
void RestoreWindowSize();

// Table 142: sends the command of a matching key press to the window; true when one matched.
bool TranslateAccelerator(const WindowMessage& msg);
// The WM_COMMAND commands, by id.
void HandleWindowCommand(uint32_t command);
