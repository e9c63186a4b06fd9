#pragma once
// A picture of 16-bit pixels, rows top to bottom, its row length equal to its width; a gump's
// frame, a glyph, a scratch picture. Cleared to 0, the transparent colour.
#include <cstddef>
#include <cstdint>
#include <vector>

class Bitmap16 {
public:
    Bitmap16() = default;
    Bitmap16(uint16_t width, uint16_t height)
        : width_(width), height_(height), pixels_(size_t{width} * height) {}

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    uint16_t* Pixels() { return pixels_.data(); }
    const uint16_t* Pixels() const { return pixels_.data(); }
    uint16_t* Row(int32_t y) { return pixels_.data() + size_t(y) * width_; }
    const uint16_t* Row(int32_t y) const { return pixels_.data() + size_t(y) * width_; }

private:
    uint16_t width_ = 0, height_ = 0;
    std::vector<uint16_t> pixels_;
};
