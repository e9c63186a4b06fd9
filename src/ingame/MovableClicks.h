#pragma once
// The press, drag and double-click state of the movable map and menu windows (course map,
// radar, fighting style, picture menu). A press starts a click; a second press within the
// desktop's double-click time makes it a double click; moving 5 pixels or more in x or y while
// pressed, or holding the first press past that time, turns it into a drag.
#include <cstdint>

class CGump;

struct MovableClicks {
    enum Phase : uint32_t { kNone = 0, kFirst = 1, kSecond = 2 };

    // The press: the gump comes to the front (the focus goes unless it is inside the gump) and
    // keeps the grab point in its grabX, grabY. False when bringing it forward deleted it.
    bool Press(CGump& gump, int32_t x, int32_t y);
    // A lone first click has outlived the double-click time: the phase ends and, when the
    // button is still down, the press becomes a drag. True when it ended.
    bool FirstClickExpired();
    // While pressed in a click phase, 5 pixels from the grab point make the press a drag; true
    // when this move did.
    bool MoveStartsDrag(const CGump& gump, int32_t x, int32_t y);
    // The button goes up: a drag ends, or a double click is taken (true). The caller releases
    // the mouse capture.
    bool ReleaseIsDoubleClick();

    uint32_t dragging = 0;
    uint32_t pressed = 0;
    uint32_t clickTime = 0;
    uint32_t clickPhase = kNone;
};

// The desktop's double-click time, read once.
uint32_t WindowDoubleClickTime();
// Lets go of the mouse if the gump holds it.
void ReleaseMouseCapture(CGump* gump);
