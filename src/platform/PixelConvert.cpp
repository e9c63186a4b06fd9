/*
 * Splits each pixel into its channels, which Widen brings up to 8 bits and Channel cuts to the
 * target's widths, so one path serves both source formats and both target sizes.
 */
#include "platform/PixelConvert.h"

namespace platform {

namespace {

// Fills the low bits with the value's own high bits: 5-bit 0x10 gives 0x80 | 0x04 = 0x84, and 0x1F
// gives 0xFF. With fewer than 4 bits gaps would stay.
uint32_t Widen(uint32_t value, int bits) {
    uint32_t v = value << (8 - bits);
    return v | v >> bits;
}

uint32_t Channel(uint32_t value8, int shift, int bits) {
    return (value8 >> (8 - bits)) << shift;
}

}  // namespace

void ConvertPixelRow(const uint16_t* source, bool is565, void* target, const PixelLayout& layout,
                     int count) {
    const int greenBits = is565 ? 6 : 5;
    const int redShift = is565 ? 11 : 10;
    auto* out16 = static_cast<uint16_t*>(target);
    auto* out32 = static_cast<uint32_t*>(target);
    for (int i = 0; i < count; ++i) {
        uint32_t p = source[i];
        uint32_t r = Widen(p >> redShift & 0x1F, 5);
        uint32_t g = Widen(p >> 5 & ((1u << greenBits) - 1), greenBits);
        uint32_t b = Widen(p & 0x1F, 5);
        uint32_t out = layout.alwaysSet | Channel(r, layout.redShift, layout.redBits) |
                       Channel(g, layout.greenShift, layout.greenBits) |
                       Channel(b, layout.blueShift, layout.blueBits);
        if (layout.bytesPerPixel == 2)
            out16[i] = static_cast<uint16_t>(out);
        else
            out32[i] = out;
    }
}

}  // namespace platform
