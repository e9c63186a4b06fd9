#pragma once
// The stretched scroll picture behind the skill window, the journal window and the board
// message view: a top piece, middle pieces repeated down to a bottom piece.
#include <cstdint>

#include "gump/Bitmap16.h"

// Draws gump art top at (0, y), the middle arts top + 1 ... top + middleCount in turn below it,
// centred on the top piece, and the bottom art top + middleCount + 1 so that it ends
// bottomMargin rows above the picture's foot. Zero pixels are left as they are.
void DrawScrollBackground(int32_t top, int32_t middleCount, Bitmap16& picture, int32_t y,
                          int32_t bottomMargin);
