#include "ingame/WindowClicks.h"

#include "platform/Clock.h"
#include "world/DesktopDoubleClick.h"

void WindowClicks::Press(int32_t x, int32_t y) {
    held = 1;
    pressX = x;
    pressY = y;
    if (phase == kNone) {
        phase = kFirstClick;
        firstClickTime = platform::TickCount();
        // Read once per click, not on every idle call that waits for it.
        doubleClickTime = DesktopDoubleClickTime();
    } else if (phase == kFirstClick) {
        phase = kSecondClick;
    }
}

bool WindowClicks::FirstClickExpired() {
    if (phase != kFirstClick || platform::TickCount() - firstClickTime <= doubleClickTime)
        return false;
    phase = kNone;
    return true;
}
