/*
 * Packs, blends and shades 5-5-5 colours, and paints shapes and text into a row-major pixel array.
 * All drawing ends in Put, which drops points outside the picture, so a shape may overhang the
 * edges without a check of its own. The value 0 doubles as the empty pixel: At returns it outside
 * the picture and Grain leaves it alone.
 */
#include "Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "Glyphs.h"

namespace mkdata {

uint16_t Rgb(int32_t r, int32_t g, int32_t b) {
    auto c = [](int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 31)); };
    return static_cast<uint16_t>(c(r) << 10 | c(g) << 5 | c(b));
}

// At t = 0 the result is a, at t = 256 exactly b; the division drops fractions towards a.
uint16_t Mix(uint16_t a, uint16_t b, int32_t t) {
    auto ch = [&](int32_t shift) {
        const int32_t ca = (a >> shift) & 31, cb = (b >> shift) & 31;
        return ca + ((cb - ca) * t) / 256;
    };
    return Rgb(ch(10), ch(5), ch(0));
}

uint16_t Shade(uint16_t c, int32_t amount) {
    return Rgb(((c >> 10) & 31) + amount, ((c >> 5) & 31) + amount, (c & 31) + amount);
}

// Unsigned arithmetic wraps without undefined behaviour, so negative coordinates work too and the
// same input gives the same value on each run.
int32_t Noise(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int32_t>((h ^ (h >> 16)) & 255);
}

Canvas::Canvas(int32_t width, int32_t height, uint16_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

uint16_t Canvas::At(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Canvas::Put(int32_t x, int32_t y, uint16_t c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<size_t>(y * width_ + x)] = c;
}

void Canvas::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t c) {
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) Put(x + i, y + j, c);
}

void Canvas::VerticalGradient(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t top,
                              uint16_t bottom) {
    // Dividing by h - 1 makes the last row reach bottom exactly: with h = 5, t runs 0, 64, 128,
    // 192, 256. A single row takes top and avoids dividing by zero.
    for (int32_t j = 0; j < h; ++j)
        FillRect(x, y + j, w, 1, Mix(top, bottom, h > 1 ? j * 256 / (h - 1) : 0));
}

void Canvas::Bevel(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t light, uint16_t dark) {
    FillRect(x, y, w, 1, light);
    FillRect(x, y, 1, h, light);
    // Dark goes on after light, so the top right and bottom left corners end up dark.
    FillRect(x, y + h - 1, w, 1, dark);
    FillRect(x + w - 1, y, 1, h, dark);
}

void Canvas::Disc(int32_t cx, int32_t cy, int32_t r, uint16_t c) {
    for (int32_t j = -r; j <= r; ++j)
        for (int32_t i = -r; i <= r; ++i)
            if (i * i + j * j <= r * r) Put(cx + i, cy + j, c);
}

void Canvas::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t c) {
    // One step per pixel of the longer axis leaves no gaps. When both ends coincide, n is 0 and
    // the single point is drawn without a division.
    const int32_t n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int32_t i = 0; i <= n; ++i)
        Put(x0 + (n ? (x1 - x0) * i / n : 0), y0 + (n ? (y1 - y0) * i / n : 0), c);
}

void Canvas::Grain(int32_t x, int32_t y, int32_t w, int32_t h, int32_t strength, uint32_t seed) {
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) {
            const uint16_t c = At(x + i, y + j);
            // Empty pixels stay empty, so grain never spills past a drawn shape. With strength 8
            // the shift runs from -4 to 3.
            if (c)
                Put(x + i, y + j,
                    Shade(c, (Noise(x + i, y + j, seed) * strength) / 256 - strength / 2));
        }
}

int32_t TextWidth(const std::string& text, int32_t scale) {
    int32_t width = 0;
    for (char ch : text) {
        int32_t first, last;
        GlyphColumns(static_cast<uint8_t>(ch), &first, &last);
        width += (last - first + 2) * scale;
    }
    // Each letter counts one blank column after it; the last one is taken off again.
    return width > 0 ? width - scale : 0;
}

void Canvas::Text(int32_t x, int32_t y, const std::string& text, uint16_t c, int32_t scale,
                  bool shadow) {
    // The shadow is drawn first so that the letters lie over it; passing false ends the recursion.
    if (shadow) Text(x + scale, y + scale, text, Rgb(1, 1, 2), scale, false);
    for (char ch : text) {
        const uint8_t code = static_cast<uint8_t>(ch);
        int32_t first, last;
        GlyphColumns(code, &first, &last);
        for (int32_t gy = 0; gy < kGlyphHeight; ++gy)
            for (int32_t gx = first; gx <= last; ++gx)
                if (GlyphBit(code, gx, gy))
                    FillRect(x + (gx - first) * scale, y + gy * scale, scale, scale, c);
        x += (last - first + 2) * scale;
    }
}

void Canvas::TextCentred(int32_t cx, int32_t y, const std::string& text, uint16_t c, int32_t scale,
                         bool shadow) {
    Text(cx - TextWidth(text, scale) / 2, y, text, c, scale, shadow);
}

}  // namespace mkdata
