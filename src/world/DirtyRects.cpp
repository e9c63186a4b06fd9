/*
 * Collects the changed parts of the view as rectangles that do not overlap. A new rectangle is
 * clamped to the view, cut where the ring wraps, and then only its uncovered parts are listed;
 * when the list is full it collapses into one rectangle for the whole view. From then on additions
 * are turned away until the list is cleared.
 */
#include "world/DirtyRects.h"

#include <algorithm>

#include "shell/DeathFade.h"
#include "world/BackBufferRing.h"

DirtyList g_DirtyList;

namespace {

constexpr Rect kView{0, 0, kViewWidth, kViewHeight};

void MarkWholeView() {
    // The whole-view rectangle is listed without a cut, so the ring has to start at 0 for it to be
    // one block.
    g_RingOffset = 0;
    g_DirtyList.rects[0] = kView;
    g_DirtyList.count = 1;
    g_DirtyList.allDirty = true;
}

bool Overlap(const Rect& n, const Rect& e) {
    return n.right > e.left && n.left < e.right && n.bottom > e.top && n.top < e.bottom;
}

// Adds the parts of n that no listed rectangle covers. Each recursion inserts a piece that is
// smaller than n and lies outside one listed rectangle, so the depth stays small.
void Insert(const Rect& n, int32_t from = 0) {
    DirtyList& list = g_DirtyList;
    if (list.allDirty || n.IsEmpty()) return;
    if (n.left >= kViewWidth || n.right < 1 || n.top >= kViewHeight || n.bottom < 1) return;
    if (list.count == kMaxDirtyRects) {
        if (!DeathFadeRunning()) MarkWholeView();
        return;
    }
    for (int32_t i = from; i < list.count; ++i) {
        // A copy is needed, because a nested Insert that finds the list full overwrites rects[0].
        const Rect e = list.rects[i];
        if (!Overlap(n, e)) continue;
        const int32_t top = std::max(n.top, e.top), bottom = std::min(n.bottom, e.bottom);
        // Pieces resume at i + 1, as n is already known to miss the earlier entries. With n {0, 0,
        // 100, 100} and e {40, 40, 60, 60} the pieces are {0, 40, 40, 60}, {60, 40, 100, 60}, {0,
        // 0, 100, 40} and {0, 60, 100, 100}.
        if (e.left > n.left) Insert({n.left, top, e.left, bottom}, i + 1);
        if (e.right < n.right) Insert({e.right, top, n.right, bottom}, i + 1);
        if (e.top <= n.top) {
            if (e.bottom < n.bottom) Insert({n.left, e.bottom, n.right, n.bottom}, i + 1);
        } else {
            Insert({n.left, n.top, n.right, e.top}, i + 1);
            if (e.bottom < n.bottom) Insert({n.left, e.bottom, n.right, n.bottom}, i + 1);
        }
        return;
    }
    list.rects[list.count++] = n;
}

Rect ClampToView(const Rect& r) {
    return {std::clamp(r.left, 0, kViewWidth), std::clamp(r.top, 0, kViewHeight),
            std::clamp(r.right, 0, kViewWidth), std::clamp(r.bottom, 0, kViewHeight)};
}

}  // namespace

void AddDirtyRect(const Rect& rect) {
    if (g_DirtyList.allDirty || DeathFadeRunning()) return;
    if (rect.left >= kViewWidth || rect.right < 1 || rect.top >= kViewHeight || rect.bottom < 1)
        return;
    const Rect r = ClampToView(rect);
    if (r.IsEmpty()) return;
    // s: the first screen position y * 640 + x that lies past the ring's end.
    const int32_t s = kRingSize - g_RingOffset;
    const int32_t first = r.top * kViewWidth + r.left;
    const int32_t last = (r.bottom - 1) * kViewWidth + r.right - 1;
    // With both ends on the same side of the wrap the rectangle needs no cut.
    if ((first < s) == (last < s)) return Insert(r);
    const int32_t row = s / kViewWidth, column = s % kViewWidth;
    // Columns left of the wrap column break one row later than the others. With row 100 and column
    // 200, {100, 90, 300, 110} splits at row 101 for x below 200 and at row 100 from 200 on.
    if (r.left < column && column < r.right) {
        Insert({r.left, r.top, column, row + 1});
        Insert({column, r.top, r.right, row});
        Insert({column, row, r.right, r.bottom});
        Insert({r.left, row + 1, column, r.bottom});
    } else {
        const int32_t k = column <= r.left ? row : row + 1;
        Insert({r.left, r.top, r.right, k});
        Insert({r.left, k, r.right, r.bottom});
    }
}

void InvalidateView() {
    if (g_DirtyList.allDirty || DeathFadeRunning()) return;
    MarkWholeView();
}

void ScrollScreen(int32_t dx, int32_t dy) {
    DirtyList& list = g_DirtyList;
    if (list.allDirty) return;
    // The start moves against the picture, so dx = 1 from offset 0 gives -1, which wraps to
    // kRingSize - 1.
    int32_t offset = g_RingOffset - kViewWidth * dy - dx;
    while (offset < 0) offset += kRingSize;
    while (offset >= kRingSize) offset -= kRingSize;
    g_RingOffset = offset;
    for (int32_t i = 0; i < list.count; ++i) {
        Rect& r = list.rects[i];
        // The ring start has moved by the same amount, so each rectangle keeps its place in the
        // buffer and needs no new cut. One pushed out of view becomes empty but keeps its slot.
        r = ClampToView({r.left + dx, r.top + dy, r.right + dx, r.bottom + dy});
    }
    const int32_t w = kViewWidth, h = kViewHeight;
    // Added only after the ring start has changed, since the cut at the wrap depends on it.
    if (dx < 0) AddDirtyRect({w + dx, 0, w, h});
    if (dx > 0) AddDirtyRect({0, 0, dx, h});
    // The row strip leaves out the columns that the column strip already covers.
    const int32_t left = dx > 0 ? dx : 0, right = dx < 0 ? w + dx : w;
    if (dy < 0) AddDirtyRect({left, h + dy, right, h});
    if (dy > 0) AddDirtyRect({left, 0, right, dy});
}

// The ring start is left alone, because the buffer still holds the picture laid out from it.
void ClearDirtyRects() {
    g_DirtyList.count = 0;
    g_DirtyList.allDirty = false;
}
