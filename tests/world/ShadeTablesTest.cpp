/*
 * Pins the light and land tables down to values worked by hand, then checks the land rows by
 * drawing with them. Each shade goes through the plain table and its three channel-shifted forms,
 * so all four must agree. The diamond rows are checked first as numbers, then as shapes that must
 * fit together.
 */
#include "world/ShadeTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A channel becomes c * (32 - level) / 32, rounded down: 31 at level 15 gives 527 / 32 = 16.
TEST(ShadeTables, ShadeKeepsFullLightAndDarkensByLevel) {
    struct Case {
        int32_t level, c, shaded;
    };
    const Case cases[] = {{0, 31, 31}, {0, 7, 7},    {16, 31, 15}, {16, 1, 0},
                          {31, 31, 0}, {15, 31, 16}, {1, 31, 30}};
    for (const Case& k : cases) {
        EXPECT_EQ(kShade[k.level][k.c], k.shaded) << k.level << " " << k.c;
        EXPECT_EQ(kRedChannel[k.level][k.c], uint32_t(k.shaded) << 10);
        EXPECT_EQ(kGreenChannel[k.level][k.c], uint32_t(k.shaded) << 5);
        EXPECT_EQ(kBlueChannel[k.level][k.c], uint32_t(k.shaded));
    }
}

// Rows from 22 on drop one pixel at each side of the art row, so row 22 starts at 506 + 1.
TEST(ShadeTables, LandDiamondRowsMatchTheArtRows) {
    struct Case {
        int32_t row, first, count, start;
    };
    const Case cases[] = {{0, 21, 2, 0},    {1, 20, 4, 2},     {21, 0, 44, 462}, {22, 1, 42, 507},
                          {23, 2, 40, 551}, {42, 21, 2, 1007}, {43, 22, 0, 1011}};
    for (const Case& c : cases) {
        const LandRow& r = kLandDiamond[c.row];
        EXPECT_EQ(r.first, c.first) << c.row;
        EXPECT_EQ(r.count, c.count) << c.row;
        EXPECT_EQ(r.start, c.start) << c.row;
    }
}

TEST(ShadeTables, LandDiamondsTileThePlaneWithoutGapOrOverlap) {
    // Tiles of a 5 x 5 block at their iso places; the middle tile's box must be covered once.
    constexpr int32_t kSize = 300;
    std::vector<int> count(kSize * kSize, 0);
    int32_t drawn = 0;
    for (int32_t i = 0; i < 5; ++i)
        for (int32_t j = 0; j < 5; ++j) {
            const int32_t x0 = 128 + 22 * (i - j), y0 = 22 * (i + j);
            for (int32_t r = 0; r < kLandRows; ++r)
                for (int32_t c = 0; c < kLandDiamond[r].count; ++c) {
                    ++count[(y0 + r) * kSize + x0 + kLandDiamond[r].first + c];
                    if (i == 0 && j == 0) ++drawn;
                }
        }
    // 968 is 22 * 44, the area one tile covers on this lattice.
    EXPECT_EQ(drawn, 968);
    const int32_t x0 = 128, y0 = 88;  // tile (2, 2)
    for (int32_t y = y0; y < y0 + 44; ++y)
        for (int32_t x = x0; x < x0 + 44; ++x) EXPECT_EQ(count[y * kSize + x], 1) << x << "," << y;
    for (int v : count) EXPECT_LE(v, 1);
}

}  // namespace
