#pragma once
// The two layouts of a 16-bit pixel, the conversion between them, the blend masks of each and
// the colour makers. Data files hold 5-5-5; with "use565" the screen and the gump pictures
// hold 5-6-5, whose lowest green bit the program always leaves 0.
#include <cstdint>

enum class PixelFormat : uint8_t { Rgb555, Rgb565 };

// The layout of the back buffer and of the gump pictures, chosen by "use565".
PixelFormat ScreenPixelFormat();

// A 5-5-5 colour in 5-6-5: red and green move up one bit.
constexpr uint16_t To565(uint16_t p) {
    return static_cast<uint16_t>(((p & 0x7FE0) << 1) | (p & 0x1F));
}

// m0 clears each channel's lowest bit, m4 its two lowest; half clears the bit that a right
// shift by one moves into the top of each channel, and is also half of white.
struct BlendMasks {
    uint16_t m0, m4, half;
};
inline constexpr BlendMasks kBlendMasks555{0x7BDE, 0x739C, 0x3DEF};
inline constexpr BlendMasks kBlendMasks565{0xF7DE, 0xE79C, 0x7BEF};

constexpr const BlendMasks& BlendMasksOf(PixelFormat format) {
    return format == PixelFormat::Rgb565 ? kBlendMasks565 : kBlendMasks555;
}
const BlendMasks& ScreenBlendMasks();

// Three quarters of s and one quarter of d per channel, ((s4 + d4) / 2 + s0) / 2 with s4, d4 and
// s0 the masked colours; the low bit keeps the result from being transparent. Every term is
// even, so each sum is halved before it is made, which keeps it inside 16 bits in 5-6-5 too
// and lets the painters blend eight or sixteen pixels at once.
constexpr uint16_t Blend3To1(uint16_t s, uint16_t d, const BlendMasks& m) {
    const uint16_t half = static_cast<uint16_t>(((s & m.m4) >> 1) + ((d & m.m4) >> 1));
    return static_cast<uint16_t>(((half >> 1) + ((s & m.m0) >> 1)) | 1);
}

// Half of the pixel plus half of white.
constexpr uint16_t LightenHalf(uint16_t p, const BlendMasks& m) {
    return static_cast<uint16_t>(((p >> 1) & m.half) + m.half);
}

// From 8-bit channels: each keeps its top five bits.
constexpr uint16_t MakePixel(PixelFormat format, uint8_t r, uint8_t g, uint8_t b) {
    int greenShift = format == PixelFormat::Rgb565 ? 6 : 5;
    return static_cast<uint16_t>((r >> 3) << (greenShift + 5) | (g >> 3) << greenShift | (b >> 3));
}

// Red in the low byte, then green, then blue; each five-bit field times 8.
constexpr uint32_t PixelToColorRef(PixelFormat format, uint16_t p) {
    int greenShift = format == PixelFormat::Rgb565 ? 6 : 5;
    uint32_t r = (p >> (greenShift + 5)) & 31, g = (p >> greenShift) & 31, b = p & 31;
    return r * 8 | (g * 8) << 8 | (b * 8) << 16;
}
