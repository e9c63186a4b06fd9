#pragma once
// The pictures of a gump: one per frame, 16-bit pixels in rows of width, 0 transparent.
#include <cstdint>
#include <memory>

class Bitmap16 {
public:
    // A picture of width x height pixels, all 0.
    Bitmap16(uint16_t width, uint16_t height);

    uint16_t width, height;

    uint16_t* Pixels() { return pixels_.get(); }
    const uint16_t* Pixels() const { return pixels_.get(); }
    int32_t PixelCount() const { return int32_t{width} * height; }

private:
    std::unique_ptr<uint16_t[]> pixels_;
};

// One frame of a gump; a frame may hold no picture.
struct GumpFrame {
    std::unique_ptr<Bitmap16> picture;
};
