#pragma once
// The window messages of the main window and the procedure that answers them. Message
// numbers and their parameters follow the Windows ones, so that virtual-key codes and key-data
// words reach macros.txt and the key names exactly as a Windows program saw them.
#include <atomic>
#include <cstdint>

enum WindowMessageId : uint32_t {
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_SIZE = 0x0005,      // wParam: kSizeRestored or kSizeMaximized
    WM_ACTIVATE = 0x0006,  // wParam: kActivateInactive or kActivateActive
    WM_CLOSE = 0x0010,
    WM_WINDOWPOSCHANGING = 0x0046,  // lParam: the proposed client width and height
    WM_KEYDOWN = 0x0100,            // wParam: virtual key; lParam: key data
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,        // wParam: the character in the game's 8-bit code page
    WM_SYSKEYDOWN = 0x0104,  // a key while Alt (without Ctrl) is down, or F10
    WM_SYSKEYUP = 0x0105,
    WM_COMMAND = 0x0111,    // wParam: command id in the low word, 1 in the high word
                            // when an accelerator sent it
    WM_MOUSEMOVE = 0x0200,  // lParam: signed client x and y
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    MM_MCINOTIFY = 0x03B9,  // a song ended
};

constexpr uint32_t kSizeRestored = 0;
constexpr uint32_t kSizeMaximized = 2;
constexpr uint32_t kActivateInactive = 0;
constexpr uint32_t kActivateActive = 1;

// The Windows virtual-key codes this file and the translation of keys need.
enum VirtualKeyCode : uint32_t {
    kVkBack = 8,
    kVkTab = 9,
    kVkReturn = 13,
    kVkEscape = 27,
    kVkPageUp = 33,
    kVkDown = 40,  // the navigation keys run from page up (33) to down arrow (40)
    kVkDelete = 46,
    kVkA = 65,
    kVkF = 70,
    kVkZ = 90,
    kVkF4 = 115,
    kVkF10 = 121,
};

struct WindowMessage {
    uint32_t message = 0;
    uint32_t wParam = 0;
    uint32_t lParam = 0;
    // Modifier keys as they were when the message was made (GetKeyState is synchronised with
    // the message queue in the same way).
    bool ctrl = false, shift = false, alt = false;
};

// Two 16-bit halves, x (or width) low; coordinates may be negative.
constexpr uint32_t MakePointParam(int x, int y) {
    return (static_cast<uint32_t>(y) & 0xFFFF) << 16 | (static_cast<uint32_t>(x) & 0xFFFF);
}
constexpr int PointParamX(uint32_t lParam) {
    return static_cast<int16_t>(lParam & 0xFFFF);
}
constexpr int PointParamY(uint32_t lParam) {
    return static_cast<int16_t>(lParam >> 16);
}

// Answers one message; sent messages call it directly.
int32_t MainWndProc(const WindowMessage& msg);

// Whether the last key press ran a macro: the translation then drops the key's character.
bool KeyRanMacro();

// Module state of the main window.
extern bool g_SystemCursorShown;  // the Windows cursor is shown; true at start
extern bool g_ModeSwitching;      // the screen mode is changing
extern bool g_SizeCorrection;     // the next size change puts the client size back
extern bool g_MovieFlag;          // the intro movie owns the window
// The window was destroyed; destructors skip list work. The cursor timer reads it too.
extern std::atomic<uint32_t> g_ClosingFlag;
extern uint32_t g_CursorTimerId;  // 0 while no cursor timer runs

// Shows or hides the system cursor when that changes its state.
void SetSystemCursorShown(bool shown);
