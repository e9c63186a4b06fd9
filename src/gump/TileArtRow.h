#pragma once
// Repeating one gump art along a row of a picture: the edges of the board and skill windows.
#include <cstdint>

#include "gump/Bitmap16.h"
#include "shell/Rect.h"

// Draws the art again and again with its top at row y, from x until past the clip's right
// edge, zero pixels transparent; the copy that reaches the right edge is clipped to the clip.
// Nothing for a missing art or one of width 0.
void TileArtRow(int32_t x, int32_t y, int32_t art, Bitmap16& picture, const Rect& clip);
