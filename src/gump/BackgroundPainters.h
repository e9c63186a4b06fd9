#pragma once
// Window backgrounds built from pieces of gump art, drawn into a picture of the screen's layout
// with zero transparent: a nine-piece frame of any size, a three-piece bar, and the lightened
// bar that marks a chosen row.
#include <cstdint>

#include "gump/Bitmap16.h"

// Corners base, base + 2, base + 6 and base + 8; edges base + 1 (top), base + 3 (left),
// base + 5 (right) and base + 7 (bottom), repeated; the centre base + 4 tiled between them.
// Only the top-left corner when base + 1 has no width. The third argument changes nothing.
void DrawResizableBackground(int32_t baseArt, Bitmap16& picture, int32_t unused);
// Left cap base, middle base + 1 repeated, right cap base + 2 at the right edge; nothing
// unless all three exist.
void DrawThreePieceBar(int32_t baseArt, Bitmap16& picture);
// Blends with white, evenly, a bar at (x, y) as tall as art base: the left end where art base
// has pixels, the middle everywhere, the right end where art base + 1 has pixels.
void HighlightBar(int32_t x, int32_t y, int32_t width, int32_t baseArt, Bitmap16& picture);
