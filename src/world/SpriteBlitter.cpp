/*
 * Draws run-length coded pictures into a target set beforehand with SetBlitTarget, passing each
 * run of pixels to a row painter. Without a target, or for an empty or land picture, the blits
 * draw nothing.
 */
#include "world/SpriteBlitter.h"

#include <algorithm>

#include "world/VisiblePart.h"

namespace {

uint16_t* s_targetPixels = nullptr;
int32_t s_targetPitch = 0;
int64_t s_targetOrigin = 0;

uint16_t* TargetAt(int64_t x, int64_t y) {
    return s_targetPixels + (s_targetOrigin + y * s_targetPitch + x);
}

}  // namespace

void SetBlitTarget(uint16_t* pixels, int32_t pitch, int32_t origin) {
    s_targetPixels = pixels;
    s_targetPitch = pitch;
    s_targetOrigin = origin;
}

// Checks for a target but not the bounds; x and y must lie inside it.
uint16_t* BlitTargetAt(int32_t x, int32_t y) {
    return s_targetPixels ? TargetAt(x, y) : nullptr;
}

void BlitRleSprite(const RowPainter& painter, const ArtPicture& picture, const Rect& clip,
                   int32_t x, int32_t y) {
    if (!picture || picture.IsLand() || !s_targetPixels) return;
    Rect part = VisiblePart(clip, x, y, picture.Width(), picture.Height());
    for (int32_t r = part.top; r < part.bottom; ++r) {
        const uint16_t* run = picture.Row(r);
        // A run is a skip, a count and its pixels; count 0 ends the row.
        for (int32_t column = 0; run[1] != 0 && column < part.right; run += 2 + run[1]) {
            column += run[0];
            // Skip 3 and count 5 with part.left 5 paint columns 5 to 7, starting at the run's
            // third pixel.
            int32_t from = std::max(column, part.left);
            int32_t to = std::min(column + run[1], part.right);
            if (from < to)
                painter.rgb555(TargetAt(int64_t{x} + from, int64_t{y} + r),
                               run + 2 + (from - column), to - from);
            column += run[1];
        }
    }
}

// The caller must know that the whole picture fits the target, as nothing is cut off here.
void BlitRleSpriteUnclipped(const RowPainter& painter, const ArtPicture& picture, int32_t x,
                            int32_t y) {
    if (!picture || picture.IsLand() || !s_targetPixels) return;
    for (int32_t r = 0; r < picture.Height(); ++r) {
        const uint16_t* run = picture.Row(r);
        for (int32_t column = 0; run[1] != 0; run += 2 + run[1]) {
            column += run[0];
            painter.rgb555(TargetAt(int64_t{x} + column, int64_t{y} + r), run + 2, run[1]);
            column += run[1];
        }
    }
}
