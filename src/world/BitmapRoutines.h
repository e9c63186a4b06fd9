#pragma once
// Filling and line drawing in a picture; every pixel outside the picture is left out.
#include <cstdint>

#include "gump/Bitmap16.h"

// Every pixel with left <= x <= right and top <= y <= bottom.
void FillBitmapRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour,
                    Bitmap16& picture);

// The three walk the same pixels, both ends included: along the longer axis one pixel at a
// time, the other coordinate following in 16.16 fixed point.
void DrawBitmapLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour,
                    Bitmap16& picture);
// Each pixel becomes an even blend with white, in the screen's layout.
void DrawBitmapLineBlend(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Bitmap16& picture);
// Each pixel is copied back from the same place of source, erasing a line drawn before.
void RestoreBitmapLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Bitmap16& picture,
                       const Bitmap16& source);
