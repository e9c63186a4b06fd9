#pragma once
// Events seam: what the window receives. The main loop drains it each pass and turns each
// event into a window message for MainWndProc.
#include <cstdint>

namespace platform {

enum class EventType : uint8_t {
    KeyDown,     // virtualKey, keyData, modifiers
    KeyUp,       // virtualKey, keyData, modifiers
    Text,        // text: UTF-8 of what the key typed
    MouseDown,   // button, x, y (in full screen: logical 640 x 480 coordinates)
    MouseUp,     // button, x, y
    MouseMove,   // x, y
    Activate,    // the window gained the focus
    Deactivate,  // the window lost the focus
    Maximized,   // the window was maximised
    Resized,     // the client size changed (x, y hold the new size)
    Close,       // the close button, or the system's close request
};

enum class MouseButton : uint8_t { Left, Right, Middle };

struct Event {
    EventType type;
    // Keys: the Windows virtual-key code, and the key-data word a Windows program would get
    // (repeat count 1 in bits 0-15, scan code in bits 16-23, extended bit 24, previous-state
    // bit 30, transition bit 31).
    uint32_t virtualKey;
    uint32_t keyData;
    bool ctrl, shift, alt;
    MouseButton button;
    int x, y;       // client coordinates, may be negative
    char text[32];  // zero-terminated UTF-8
};

// Takes the next waiting event; false when none waits.
bool PollEvent(Event& out);
// Waits until an event waits or timeoutMs passes; returns at once when one waits already.
void WaitForEvent(uint32_t timeoutMs);
// Whether a key (by virtual-key code) is down now, as GetKeyState / GetAsyncKeyState tell it.
bool IsKeyDown(uint32_t virtualKey);

}  // namespace platform
