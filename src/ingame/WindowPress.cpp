/*
 * Turns press, move, idle and release calls into a drag or a double click, with clickCount and
 * dragged as the shared state. Down counts the press, Move or Idle may turn it into a drag, and Up
 * reports a double click if no drag took place.
 */
#include "ingame/WindowPress.h"

#include <cstdlib>

#include "platform/Clock.h"

namespace {

constexpr int32_t kDragDistance = 5;

}  // namespace

void WindowPress::Down(int32_t x, int32_t y) {
    pressed = 1;
    grabX = x;
    grabY = y;
    if (clickCount == 1) {
        clickCount = 2;
    } else {
        clickCount = 1;
        pressTick = platform::TickCount();
    }
}

bool WindowPress::Move(int32_t x, int32_t y, int32_t& dx, int32_t& dy) {
    if (!pressed) return false;
    // After a second press clickCount is 2, so the window still follows the pointer but Up still
    // reports the double click.
    if (clickCount == 1 &&
        (std::abs(x - grabX) >= kDragDistance || std::abs(y - grabY) >= kDragDistance)) {
        dragged = 1;
        clickCount = 0;
    }
    dx = x - grabX;
    dy = y - grabY;
    return true;
}

void WindowPress::Idle() {
    if (clickCount != 1 || platform::TickCount() - pressTick <= kDoubleClickMs) return;
    clickCount = 0;
    // A first click already released just expires, so the next press counts as a first one again.
    if (pressed) dragged = 1;
}

bool WindowPress::Up() {
    pressed = 0;
    if (dragged) {
        dragged = 0;
        clickCount = 0;
        return false;
    }
    if (clickCount != 2) return false;
    clickCount = 0;
    return true;
}
