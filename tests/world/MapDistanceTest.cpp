/*
 * Checks tile distances on a map that wraps below x = 5120, with 9999 when only one point lies
 * beyond that.
 */
#include <gtest/gtest.h>

#include "world/MapDistance.h"

namespace {

struct DistanceCase {
    int32_t ax, ay, bx, by, tiles;
};

// From x 10 to 5110 the direct 5100 becomes 5120 - 5100 = 20; past 5120, 3990 in y stays
// unwrapped.
TEST(MapDistance, LargerOfTheAxesTheShortWayAroundTheWrap) {
    const DistanceCase cases[] = {
        {10, 10, 13, 8, 3},       {10, 10, 5110, 10, 20},       {5110, 10, 10, 10, 20},
        {10, 10, 10, 4090, 16},   {10, 10, 5130, 10, 9999},     {5130, 10, 10, 10, 9999},
        {5119, 0, 5120, 0, 9999}, {5200, 10, 6000, 4000, 3990},
    };
    for (const DistanceCase& c : cases)
        EXPECT_EQ(MapDistanceXY(c.ax, c.ay, c.bx, c.by), c.tiles)
            << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
}

}  // namespace
