#pragma once
// The click state that the book, spellbook, spell icon and board line windows share: a press
// held, its point, and whether it is a first or a second click of a double click.
#include <cstdint>

struct WindowClicks {
    // Held, at (x, y); a first click starts the double-click time, a click within it is a second.
    void Press(int32_t x, int32_t y);
    // True once, when a first click has waited past the double-click time; the phase is then 0.
    bool FirstClickExpired();

    enum Phase : uint32_t { kNone = 0, kFirstClick = 1, kSecondClick = 2 };
    uint32_t held = 0;
    uint32_t phase = kNone;
    uint32_t firstClickTime = 0;
    uint32_t doubleClickTime = 0;
    uint32_t dragging = 0;
    int32_t pressX = 0, pressY = 0;
};
