/*
 * Fills rectangles and draws, blends or restores lines in 16-bit pictures. Each line function
 * gives WalkLine a callback that tests every point before touching a pixel, so lines may start or
 * end far outside. FillBitmapRect clips its bounds once instead.
 */
#include "world/BitmapRoutines.h"

#include <algorithm>
#include <cstdlib>

#include "world/PixelFormat.h"

namespace {

// Calls pixel(x, y) for each point of the line from (x0, y0) to (x1, y1).
template <class Pixel>
void WalkLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Pixel&& pixel) {
    int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
    // Level and upright lines run from the lower coordinate to the higher; equal ends give one
    // pixel. This also keeps steps above 0 for the division below.
    if (dx == 0 || dy == 0) {
        for (int64_t y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int64_t x = std::min(x0, x1); x <= std::max(x0, x1); ++x) pixel(x, y);
        return;
    }
    bool alongX = std::abs(dx) >= std::abs(dy);
    int64_t steps = alongX ? std::abs(dx) : std::abs(dy);
    int64_t along = alongX ? x0 : y0, direction = (alongX ? dx : dy) > 0 ? 1 : -1;
    int64_t other = int64_t{alongX ? y0 : x0} * 65536;
    // From (0, 0) to (4, 2) the step is 2 * 65536 / 4 = 32768, half a pixel, so y runs 0, 0, 1, 1,
    // 2.
    int64_t step = (alongX ? dy : dx) * 65536 / steps;
    for (int64_t i = 0; i <= steps; ++i, along += direction, other += step) {
        int64_t o = other >> 16;
        if (alongX)
            pixel(along, o);
        else
            pixel(o, along);
    }
}

// Whether (x, y) lies in the picture.
bool Inside(const Bitmap16& picture, int64_t x, int64_t y) {
    return x >= 0 && y >= 0 && x < picture.width && y < picture.height;
}

uint16_t& PixelAt(Bitmap16& picture, int64_t x, int64_t y) {
    return picture.Pixels()[y * picture.width + x];
}

}  // namespace

void FillBitmapRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour,
                    Bitmap16& picture) {
    int32_t x0 = std::max(left, 0), x1 = std::min(right, picture.width - 1);
    int32_t y0 = std::max(top, 0), y1 = std::min(bottom, picture.height - 1);
    // A rectangle beside the picture leaves x0 above x1, which would hand std::fill a reversed
    // range; an empty height just skips the loop.
    if (x0 > x1) return;
    for (int32_t y = y0; y <= y1; ++y)
        std::fill(&PixelAt(picture, x0, y), &PixelAt(picture, x1, y) + 1, colour);
}

void DrawBitmapLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour,
                    Bitmap16& picture) {
    WalkLine(x0, y0, x1, y1, [&](int64_t x, int64_t y) {
        if (Inside(picture, x, y)) PixelAt(picture, x, y) = colour;
    });
}

void DrawBitmapLineBlend(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Bitmap16& picture) {
    const BlendMasks& masks = ScreenBlendMasks();
    // The blend reads what is already there, so drawing the same line twice lightens it twice.
    WalkLine(x0, y0, x1, y1, [&](int64_t x, int64_t y) {
        if (Inside(picture, x, y))
            PixelAt(picture, x, y) = LightenHalf(PixelAt(picture, x, y), masks);
    });
}

void RestoreBitmapLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Bitmap16& picture,
                       const Bitmap16& source) {
    // Pass the ends in the order used for drawing: fractions round down, so (0, 2) to (4, 0) has y
    // = 1 at x = 1, while the reverse has y = 2 - 1 = 1 there only when the slope divides evenly.
    WalkLine(x0, y0, x1, y1, [&](int64_t x, int64_t y) {
        // The pictures may differ in size, so a point must lie in both and each is indexed by its
        // own width.
        if (Inside(picture, x, y) && Inside(source, x, y))
            PixelAt(picture, x, y) = source.Pixels()[y * source.width + x];
    });
}
