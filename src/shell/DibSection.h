#pragma once
// 16-bit pixel buffers for the back buffer and the cursor pictures: top-down, row pitch equal
// to the width, zero-filled. The pixel layout is whatever the drawing code writes into them.
#include <cstdint>

struct DibSection16;
using BitmapHandle = DibSection16*;

// The new buffer's handle, its pixels in *pixels; null (and *pixels null) when the size is not
// positive or too large, or memory is short.
BitmapHandle CreateDibSection16(int32_t width, int32_t height, uint16_t** pixels);

// Frees a buffer made by CreateDibSection16; null does nothing.
void DeleteBitmap(BitmapHandle bitmap);
