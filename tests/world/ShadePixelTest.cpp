// Shading a whole pixel at once must give each channel exactly its own shade, in the light
// pass (both pixel formats, whole and partial 64-pixel blocks) and on textured land.
#include <gtest/gtest.h>

#include <vector>

#include "world/BackBufferRing.h"
#include "world/LandRasterisers.h"
#include "world/LightPass.h"
#include "world/ShadeTables.h"

namespace {

// Red 31, green 10, blue 1; and red 1, green 31, blue 31: channels far apart, so that one
// channel's product leaking into its neighbour shows.
constexpr uint16_t kRedish = 31 << 10 | 10 << 5 | 1, kCyanish = 1 << 10 | 31 << 5 | 31;

struct ShadeCase {
    int32_t level;
    uint16_t pixel, shaded555, shaded565;
};
// c * (32 - level) / 32 per channel, worked by hand:
// level 1: 31 -> 30, 10 -> 9, 1 -> 0; level 3: 31 -> 28, 10 -> 9, 1 -> 0;
// level 16: 31 -> 15, 10 -> 5, 1 -> 0; level 31: 31 -> 0, 10 -> 0.
const ShadeCase kCases[] = {
    {0, kRedish, kRedish, 31 << 11 | 10 << 6 | 1},
    {1, kRedish, 30 << 10 | 9 << 5, 30 << 11 | 9 << 6},
    {3, kRedish, 28 << 10 | 9 << 5, 28 << 11 | 9 << 6},
    {16, kRedish, 15 << 10 | 5 << 5, 15 << 11 | 5 << 6},
    {31, kRedish, 0, 0},
    {0, kCyanish, kCyanish, 1 << 11 | 31 << 6 | 31},
    {16, kCyanish, 15 << 5 | 15, 15 << 6 | 15},
    {3, kCyanish, 28 << 5 | 28, 28 << 6 | 28},
};

TEST(ShadePixel, EachChannelTakesItsOwnShadeAtEveryLevel) {
    for (const ShadeCase& c : kCases) EXPECT_EQ(Shade555(c.pixel, c.level), c.shaded555) << c.level;
    // Every colour at every level against the per-channel table; bit 15 plays no part.
    for (uint32_t level = 0; level < 32; ++level)
        for (uint32_t p = 0; p < 0x10000; p += 7) {
            const uint32_t want = kShade[level][p >> 10 & 31] << 10 |
                                  kShade[level][p >> 5 & 31] << 5 | kShade[level][p & 31];
            ASSERT_EQ(Shade555(p, level), want) << level << " " << p;
        }
}

TEST(ShadePixel, TheLightPassShadesColoursInWholeAndPartBlocks) {
    // (0, 0, 70, 50): one whole 64-wide block and a 6-wide one in each of two block rows.
    const Rect rect{0, 0, 70, 50};
    const int32_t probes[][2] = {{0, 0}, {63, 47}, {64, 0}, {69, 49}, {5, 48}};
    for (const ShadeCase& c : kCases)
        for (PixelFormat format : {PixelFormat::Rgb555, PixelFormat::Rgb565}) {
            std::vector<uint16_t> frame(kRingSize, c.pixel);
            ApplyLightLevels(frame.data(), rect, c.level, nullptr, 0, format);
            const uint16_t want = format == PixelFormat::Rgb565 ? c.shaded565 : c.shaded555;
            for (const auto& at : probes)
                EXPECT_EQ(frame[at[1] * kViewWidth + at[0]], want)
                    << c.level << " at " << at[0] << "," << at[1];
            EXPECT_EQ(frame[70], c.pixel);               // right of the rectangle
            EXPECT_EQ(frame[50 * kViewWidth], c.pixel);  // below it
        }
}

TEST(ShadePixel, TexturedLandShadesColouredTexels) {
    // Top (10, 0), right (14, 4), bottom (10, 8), all corners at one level: every painted
    // pixel is the texel's colour at that level.
    const LandVertex v[3] = {{10, 0, 1}, {14, 4, 2}, {10, 8, 3}};
    for (const ShadeCase& c : kCases) {
        if (c.level > 15) continue;  // corner light is 0 to 15
        std::vector<uint16_t> texture(64 * 64, c.pixel), frame(kRingSize, 0x8000);
        DrawTexturedTriangle(frame.data(), {texture.data(), 0}, v, {c.level, c.level, c.level},
                             {0, 0, 640, 480});
        // Row 4 spans columns 9 to 13.
        for (int32_t x = 9; x < 14; ++x) EXPECT_EQ(frame[4 * kViewWidth + x], c.shaded555) << x;
        EXPECT_EQ(frame[4 * kViewWidth + 14], 0x8000);
    }
}

}  // namespace
