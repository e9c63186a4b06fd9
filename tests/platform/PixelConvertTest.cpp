/*
 * Checks the conversion of rows of 16-bit pixels, 5-5-5 or 5-6-5, into a screen layout of two or
 * four bytes a pixel. A table sends single pixels through ConvertPixelRow and compares the stored
 * value; a second test converts a short row and watches the memory behind it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/PixelConvert.h"

namespace {

// The values run: bytes per pixel, then shift and bit count for red, green and blue, then bits set
// in every output pixel, here none.
const platform::PixelLayout kXrgb8888{4, 16, 8, 8, 8, 0, 8, 0};
const platform::PixelLayout kArgb8888{4, 16, 8, 8, 8, 0, 8, 0xFF000000u};
const platform::PixelLayout kAbgr8888{4, 0, 8, 8, 8, 16, 8, 0xFF000000u};
const platform::PixelLayout kRgb565{2, 11, 5, 5, 6, 0, 5, 0};
const platform::PixelLayout kRgb555{2, 10, 5, 5, 5, 0, 5, 0};

struct Case {
    uint16_t pixel;
    bool is565;
    const platform::PixelLayout* layout;
    uint32_t expected;
};

TEST(ConvertPixelRow, WidensAndNarrowsEachChannel) {
    // A widened channel repeats its top bits below: 16 of 31 is binary 10000, giving 10000100, or
    // 0x84. A narrowed one drops low bits, so green 1 of 63 becomes 0.
    const Case cases[] = {
        {0x7FFF, false, &kXrgb8888, 0x00FFFFFFu},
        {0x7C00, false, &kXrgb8888, 0x00FF0000u},
        {0x03E0, false, &kXrgb8888, 0x0000FF00u},
        {0x001F, false, &kXrgb8888, 0x000000FFu},
        {0x0000, false, &kXrgb8888, 0x00000000u},
        {0x0421, false, &kXrgb8888, 0x00080808u},  // 1 of 31 in each channel
        {0x4210, false, &kXrgb8888, 0x00848484u},  // 16 of 31
        {0xF800, true, &kArgb8888, 0xFFFF0000u},
        {0x07E0, true, &kArgb8888, 0xFF00FF00u},
        {0x0020, true, &kArgb8888, 0xFF000400u},  // the lowest green bit of 5-6-5
        {0xFFFF, true, &kArgb8888, 0xFFFFFFFFu},
        {0x7C00, false, &kAbgr8888, 0xFF0000FFu},
        {0x7FFF, false, &kRgb565, 0xFFFFu},
        {0x03E0, false, &kRgb565, 0x07E0u},
        {0x0020, false, &kRgb565, 0x0040u},
        {0x7C00, false, &kRgb565, 0xF800u},
        {0x07E0, true, &kRgb555, 0x03E0u},
        {0x0020, true, &kRgb555, 0x0000u},
        {0x0040, true, &kRgb555, 0x0020u},
    };
    for (const Case& c : cases) {
        uint32_t out = 0;
        platform::ConvertPixelRow(&c.pixel, c.is565, &out, *c.layout, 1);
        if (c.layout->bytesPerPixel == 2) {
            // Two-byte layouts fill just the first two bytes of out, so those are copied out
            // whatever the byte order.
            uint16_t out16;
            std::memcpy(&out16, &out, 2);
            EXPECT_EQ(out16, c.expected) << std::hex << c.pixel;
        } else {
            EXPECT_EQ(out, c.expected) << std::hex << c.pixel;
        }
    }
}

TEST(ConvertPixelRow, WritesExactlyCountPixels) {
    const uint16_t row[3] = {0x7C00, 0x03E0, 0x001F};
    // The fourth element is a guard that a conversion of three pixels must leave alone.
    uint32_t out[4] = {1, 1, 1, 0xDEADBEEF};
    platform::ConvertPixelRow(row, false, out, kXrgb8888, 3);
    EXPECT_EQ(out[0], 0x00FF0000u);
    EXPECT_EQ(out[1], 0x0000FF00u);
    EXPECT_EQ(out[2], 0x000000FFu);
    EXPECT_EQ(out[3], 0xDEADBEEFu);
}

}  // namespace
