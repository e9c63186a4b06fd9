/*
 * Copies blocks of pixels through a row painter, clipped to the destination. BlitToBitmap passes
 * the whole destination as the clip, so BlitClipped does the work for both.
 */
#include "world/BlockBlitter.h"

#include "world/VisiblePart.h"

void BlitClipped(const RowPainter& painter, const uint16_t* source, const Rect& clip, int32_t w,
                 int32_t h, int32_t x, int32_t y, uint16_t* pixels, int32_t width, int32_t height) {
    if (!source || !pixels) return;
    Rect part = VisiblePart(ClipToPicture(clip, width, height), x, y, w, h);
    // The visible part is in the block's own coordinates, so x and y are added on the destination
    // side only.
    for (int32_t r = part.top; r < part.bottom; ++r)
        painter.rgb555(pixels + (int64_t{y} + r) * width + x + part.left,
                       source + int64_t{r} * w + part.left, part.right - part.left);
}

void BlitToBitmap(const RowPainter& painter, const uint16_t* source, int32_t w, int32_t h,
                  int32_t x, int32_t y, uint16_t* pixels, int32_t width, int32_t height) {
    BlitClipped(painter, source, Rect{0, 0, width, height}, w, h, x, y, pixels, width, height);
}
