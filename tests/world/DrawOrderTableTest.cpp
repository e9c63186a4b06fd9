/*
 * Checks the table of drawing cells, each packed as oy * 64 + ox: its size, its ends, and that
 * neighbours rise by diagonal and then by ox.
 */
#include <gtest/gtest.h>

#include <set>

#include "world/DrawOrderTable.h"

namespace {

int32_t Ox(uint16_t cell) {
    return cell % 64;
}
int32_t Oy(uint16_t cell) {
    return cell / 64;
}

TEST(DrawOrderTable, RunsFrom1_24To63_40) {
    const auto& order = DrawOrderTable();
    // The 40 odd sums ox + oy from 25 to 103 hold 24 cells each, the 39 even ones 23: 960 + 897 =
    // 1857.
    ASSERT_EQ(order.size(), 1857u);
    EXPECT_EQ(order.front(), 24 * 64 + 1);
    // ox + oy = 25 holds (1, 24) to (24, 1); the next diagonal starts at (2, 24).
    EXPECT_EQ(order[23], 1 * 64 + 24);
    EXPECT_EQ(order[24], 24 * 64 + 2);
    EXPECT_EQ(order.back(), 40 * 64 + 63);
}

TEST(DrawOrderTable, EveryCellOnceInsideTheDiamondInDiagonalOrder) {
    const auto& order = DrawOrderTable();
    std::set<uint16_t> seen(order.begin(), order.end());
    EXPECT_EQ(seen.size(), order.size());
    for (size_t n = 0; n < order.size(); ++n) {
        int32_t ox = Ox(order[n]), oy = Oy(order[n]);
        EXPECT_TRUE(ox - oy > -24 && ox - oy < 24 && ox + oy > 24 && ox + oy < 104) << n;
        if (n == 0) continue;
        int32_t px = Ox(order[n - 1]), py = Oy(order[n - 1]);
        EXPECT_TRUE(px + py < ox + oy || (px + py == ox + oy && px < ox)) << n;
    }
}

}  // namespace
