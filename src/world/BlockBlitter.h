#pragma once
// Copying plain blocks of 16-bit pixels (w x h, row length w) into a picture through a row
// painter, row by row. The block's pixels are written in its own layout.
#include <cstdint>

#include "shell/Rect.h"
#include "world/RowPainters.h"

// The block with its top-left at (x, y), limited to the destination (width x height, row
// length width) on every side.
void BlitToBitmap(const RowPainter& painter, const uint16_t* source, int32_t w, int32_t h,
                  int32_t x, int32_t y, uint16_t* pixels, int32_t width, int32_t height);

// The same, also limited to the clip rectangle.
void BlitClipped(const RowPainter& painter, const uint16_t* source, const Rect& clip, int32_t w,
                 int32_t h, int32_t x, int32_t y, uint16_t* pixels, int32_t width, int32_t height);
