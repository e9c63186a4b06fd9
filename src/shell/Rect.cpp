/*
 * Combines, tests and clips rectangles by comparing edges, one axis at a time.
 */
#include "shell/Rect.h"

#include <algorithm>

void UnionRect(Rect& a, const Rect& b) {
    if (a.left == 0 && a.top == 0 && a.right == 0 && a.bottom == 0) {
        a = b;
        return;
    }
    a.left = std::min(a.left, b.left);
    a.top = std::min(a.top, b.top);
    a.right = std::max(a.right, b.right);
    a.bottom = std::max(a.bottom, b.bottom);
}

// Rectangles that only share an edge do not overlap: right 10 against left 10 gives false.
bool RectsIntersect(const Rect& a, const Rect& b) {
    return a.right > b.left && a.left < b.right && a.bottom > b.top && a.top < b.bottom;
}

// Without an overlap the result is inverted, which IsEmpty reports.
void ClipRect(const Rect& clip, const Rect& box, Rect& out) {
    out.left = std::max(clip.left, box.left);
    out.top = std::max(clip.top, box.top);
    out.right = std::min(clip.right, box.right);
    out.bottom = std::min(clip.bottom, box.bottom);
}
