/*
 * Checks the two routines that move a row of 16-bit pixels, one converting 555 to 565 and one
 * copying unchanged. Both take destination, source and a pixel count, and the tests also watch the
 * pixels beside the row for stray writes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/PixelRows.h"

namespace {

TEST(DisplayRows, ConvertRow555To565MovesRedAndGreenUpOneBit) {
    struct Case {
        uint16_t p555, p565;
    };
    // For example 0x1234 is red 4, green 17, blue 20; red and green move up one bit while blue
    // stays, giving 0x2454. The lowest green bit of the result is 0, so white becomes 0xFFDF and
    // not 0xFFFF.
    const Case cases[] =
        {
            {0x0000, 0x0000}, {0x001F, 0x001F}, {0x0020, 0x0040},
            {0x03E0, 0x07C0}, {0x7C00, 0xF800}, {0x7FFF, 0xFFDF},
            {0x4210, 0x8410}, {0x1234, 0x2454}, {0x8000, 0x0000},  // bit 15 leaves the pixel
            {0xFFFF, 0xFFDF}, {0x8001, 0x0001},  // and does not spill into its neighbour
        };
    const int32_t n = static_cast<int32_t>(std::size(cases));
    // Odd counts, short and long; the row may start on either half of a word.
    for (int32_t count : {1, n, 3 * n + 4}) {
        for (int start : {1, 2}) {
            // The three spare elements leave at least one guard pixel on each side of the row for
            // either start.
            std::vector<uint16_t> source(count + 3, 0x5555), destination(count + 3, 0xAAAA);
            for (int32_t i = 0; i < count; ++i) source[start + i] = cases[i % n].p555;
            ConvertRow555To565(destination.data() + start, source.data() + start, count);
            for (int32_t i = 0; i < count; ++i)
                EXPECT_EQ(destination[start + i], cases[i % n].p565) << count << " " << i;
            EXPECT_EQ(destination[start - 1], 0xAAAA);
            EXPECT_EQ(destination[start + count], 0xAAAA) << count;
        }
    }
}

TEST(DisplayRows, ConvertRow555To565InPlace) {
    uint16_t row[3] = {0x7FFF, 0x0020, 0x001F};
    ConvertRow555To565(row, row, 3);
    EXPECT_EQ(row[0], 0xFFDF);
    EXPECT_EQ(row[1], 0x0040);
    EXPECT_EQ(row[2], 0x001F);
}

// Bit 15 of 0x8001 survives here, unlike in the conversion, and the fourth pixel lies beyond the
// count and must keep its value.
TEST(DisplayRows, CopyRow16CopiesCountPixels) {
    const uint16_t source[4] = {0x8001, 0x7FFF, 0x0020, 0x1234};
    uint16_t destination[4] = {0, 0, 0, 0xBEEF};
    CopyRow16(destination, source, 3);
    EXPECT_EQ(destination[0], 0x8001);
    EXPECT_EQ(destination[1], 0x7FFF);
    EXPECT_EQ(destination[2], 0x0020);
    EXPECT_EQ(destination[3], 0xBEEF);
}

}  // namespace
