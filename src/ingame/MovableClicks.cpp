/*
 * Tracks one button through clickPhase, pressed and dragging, which the owning window drives.
 * Press opens a phase, FirstClickExpired and MoveStartsDrag may turn it into a drag, and
 * ReleaseIsDoubleClick closes it. FirstClickExpired has to be polled, as no timer runs here.
 */
#include "ingame/MovableClicks.h"

#include <cstdlib>

#include "gump/CGump.h"
#include "platform/Clock.h"
#include "shell/CMouse.h"
#include "world/DesktopDoubleClick.h"

namespace {

constexpr int32_t kDragDistance = 5;

}  // namespace

uint32_t WindowDoubleClickTime() {
    static const uint32_t time = DesktopDoubleClickTime();
    return time;
}

void ReleaseMouseCapture(CGump* gump) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(gump);
}

bool MovableClicks::Press(CGump& gump, int32_t x, int32_t y) {
    gump.grabX = x;
    gump.grabY = y;
    pressed = 1;
    // Coming to the front may delete the gump, perhaps with this state inside it, so no member is
    // touched once the reference is empty.
    GumpRef<> self(&gump);
    gump.BringToFront(false);
    if (!self) return false;
    if (clickPhase == kFirst) {
        clickPhase = kSecond;
    } else {
        clickPhase = kFirst;
        clickTime = platform::TickCount();
    }
    return true;
}

bool MovableClicks::FirstClickExpired() {
    // The unsigned difference stays right when the tick count wraps.
    if (clickPhase != kFirst || platform::TickCount() - clickTime <= WindowDoubleClickTime())
        return false;
    clickPhase = kNone;
    if (pressed) dragging = 1;
    return true;
}

bool MovableClicks::MoveStartsDrag(const CGump& gump, int32_t x, int32_t y) {
    if (!pressed || clickPhase == kNone) return false;
    if (std::abs(x - gump.grabX) < kDragDistance && std::abs(y - gump.grabY) < kDragDistance)
        return false;
    dragging = 1;
    clickPhase = kNone;
    return true;
}

bool MovableClicks::ReleaseIsDoubleClick() {
    pressed = 0;
    // A drag uses up the release, so it never counts as a click.
    if (dragging) {
        dragging = 0;
        clickPhase = kNone;
        return false;
    }
    if (clickPhase != kSecond) return false;
    clickPhase = kNone;
    return true;
}
