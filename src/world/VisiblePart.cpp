/*
 * Intersects rectangles: one function answers in the picture's own coordinates, the other limits a
 * clip already given in them.
 */
#include "world/VisiblePart.h"

#include <algorithm>

Rect VisiblePart(const Rect& clip, int32_t x, int32_t y, int32_t w, int32_t h) {
    // In 64 bits, so that a far-off position cannot wrap around into view.
    int64_t left = std::max<int64_t>(0, int64_t{clip.left} - x);
    // A clip from 0 to 100 and a 50-wide picture at x = 80 give left 0 and right 20.
    int64_t right = std::min<int64_t>(w, int64_t{clip.right} - x);
    int64_t top = std::max<int64_t>(0, int64_t{clip.top} - y);
    int64_t bottom = std::min<int64_t>(h, int64_t{clip.bottom} - y);
    // Edges that merely touch count as empty.
    if (left >= right || top >= bottom) return {};
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
            static_cast<int32_t>(bottom)};
}

Rect ClipToPicture(const Rect& clip, int32_t width, int32_t height) {
    Rect out;
    ClipRect(clip, Rect{0, 0, width, height}, out);
    return out;
}
