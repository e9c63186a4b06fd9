#pragma once
// A rectangle of pixels: left and top inclusive, right and bottom exclusive.
#include <cstdint>

struct ClipRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
};

ClipRect Intersect(const ClipRect& a, const ClipRect& b);

// The part of a w x h picture placed with its top-left at (x, y) that lies inside the clip,
// in the picture's own coordinates; empty when none does.
ClipRect VisiblePart(const ClipRect& clip, int32_t x, int32_t y, int32_t w, int32_t h);
