#pragma once
// The dirty-rectangle list of the world view: every change of the world marks the back-buffer
// rectangle it touches, and once a frame the world and its light are redrawn there only. The
// list never holds overlapping rectangles, and no rectangle crosses the end of the back-buffer
// ring (world/BackBufferRing.h), so each one is one plain block of the buffer.
#include <cstdint>

#include "shell/Rect.h"

constexpr int32_t kMaxDirtyRects = 256;

struct DirtyList {
    Rect rects[kMaxDirtyRects];
    int32_t count = 0;
    // The whole view is marked: nothing else is added until the next redraw.
    bool allDirty = false;
};

extern DirtyList g_DirtyList;

// Marks a rectangle of the view dirty, cut where the ring ends. Nothing while the whole view is
// dirty or the death fade runs.
void AddDirtyRect(const Rect& rect);
// Marks the whole view dirty and resets the ring, so that the next frame draws it afresh.
void InvalidateView();
// The picture moves by (dx, dy) pixels: the ring start moves instead of the pixels, the listed
// rectangles move along, and the strips uncovered at the edges become dirty.
void ScrollScreen(int32_t dx, int32_t dy);
// Empties the list after a redraw and clears the all-dirty flag.
void ClearDirtyRects();
