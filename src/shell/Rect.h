#pragma once
// The rectangles of the screen, the back buffer and the clip areas.
#include <cstdint>

// Left and top inclusive, right and bottom exclusive.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

// a becomes the smallest rectangle holding a and b; an all-zero a counts as empty.
void UnionRect(Rect& a, const Rect& b);
bool RectsIntersect(const Rect& a, const Rect& b);
// The intersection; callers test the overlap first with RectsIntersect.
void ClipRect(const Rect& clip, const Rect& box, Rect& out);
