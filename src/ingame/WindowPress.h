#pragma once
// The press of a movable window: a press and its grab point, a drag once the pointer moves 5
// pixels or the press outlasts the double-click time, and a double click.
#include <cstdint>

struct WindowPress {
    // How long a first click waits for a second.
    static constexpr uint32_t kDoubleClickMs = 500;

    uint32_t pressed = 0;
    uint32_t dragged = 0;
    uint32_t clickCount = 0;  // 1 after a press, 2 after a second one
    uint32_t pressTick = 0;
    int32_t grabX = 0, grabY = 0;

    void Down(int32_t x, int32_t y);
    // While pressed: true, with the offset from the grab point, when the window follows.
    bool Move(int32_t x, int32_t y, int32_t& dx, int32_t& dy);
    void Idle();
    // The release: true for the end of a double click.
    bool Up();
};
