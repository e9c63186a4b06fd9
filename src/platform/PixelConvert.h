#pragma once
// Rows of 16-bit game pixels (5-5-5 or 5-6-5) into another packed RGB layout, for a display
// that has no texture of the game's own format.
#include <cstdint>

namespace platform {

// A packed RGB pixel of 2 or 4 bytes: where each channel lies and how wide it is, and the bits
// that are always set (an alpha channel, fully opaque).
struct PixelLayout {
    int bytesPerPixel;
    int redShift, redBits;
    int greenShift, greenBits;
    int blueShift, blueBits;
    uint32_t alwaysSet;
};

// Converts count pixels; each channel is widened to 8 bits by repeating its high bits, then cut
// to the target's width, so white stays white and black stays black.
void ConvertPixelRow(const uint16_t* source, bool is565, void* target, const PixelLayout& layout,
                     int count);

}  // namespace platform
