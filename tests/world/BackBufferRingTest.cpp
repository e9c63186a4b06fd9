#include <gtest/gtest.h>

#include "world/BackBufferRing.h"

namespace {

TEST(BackBufferRing, ScreenPixelsWrapAroundTheRing) {
    struct Case { int32_t offset; int32_t x, y; int32_t index; };
    const Case cases[] = {
        {0, 0, 0, 0},
        {0, 639, 479, 307199},
        {641, 0, 0, 641},              // ring column 1, row 1
        {641, 639, 0, 1280},           // last column of row 0 reads the start of row 2
        {641, 638, 478, 307199},
        {641, 639, 478, 0},            // past the end wraps to the start
        {307199, 1, 0, 0},
    };
    for (const Case& c : cases) {
        g_RingOffset = c.offset;
        EXPECT_EQ(RingIndex(c.x, c.y), c.index) << c.offset << " " << c.x << "," << c.y;
    }
    g_RingOffset = 641;
    EXPECT_EQ(RingColumn(), 1);
    EXPECT_EQ(RingRow(), 1);
    g_RingOffset = 0;
}

}  // namespace
