/*
 * Checks the arithmetic behind moving and idling mobiles with tables of inputs and expected
 * results, without data files or a world. The cases sit on the edges of ranges, where a changed
 * comparison or rounding shows first. The functions share no state, so the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "world/MobileSteps.h"

namespace {

TEST(WrapIncomingPositionTest, MovesPositionsToThePlayersSideOfTheWrap) {
    struct Case {
        int32_t centreX, centreY, x, y, wantX, wantY;
    };
    // The west part is 5120 by 4096, and both player and object must be near opposite edges. A
    // centre counts as near up to 17 or from 5102 (4078 in y); an object at the far edge must lie
    // beyond 5102 or 4078. Results may leave the map: 5110 - 5120 = -10.
    const Case cases[] = {
        {10, 100, 5110, 100, -10, 100},   // player near x 0, object near 5120
        {5102, 100, 18, 100, 5138, 100},  // player near 5120, object near x 0
        {5101, 100, 18, 100, 18, 100},    // player not yet near the edge
        {18, 100, 5110, 100, 5110, 100},  // centre 18 is no longer near x 0
        {10, 100, 5102, 100, 5102, 100},  // x 5102 is not past the margin
        {100, 17, 100, 4079, 100, -17},   // the same across y 4096
        {100, 4078, 100, 18, 100, 4114},
        {5500, 10, 10, 4090, 10, 4090},  // the east part of the map does not wrap
        {5119, 4080, 0, 0, 5120, 4096},  // both axes at once
    };
    for (const Case& c : cases) {
        int32_t x = c.x, y = c.y;
        WrapIncomingPosition(c.centreX, c.centreY, x, y);
        EXPECT_EQ(x, c.wantX) << c.centreX << "," << c.centreY << " " << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY) << c.centreX << "," << c.centreY << " " << c.x << "," << c.y;
    }
}

TEST(StepOffsetTest, ShrinksWithTheFramesLeftAndTruncatesTowardsZero) {
    struct Case {
        uint8_t direction;
        int32_t framesLeft, framesPerTile, wantX, wantY;
    };
    // A full tile is 22 or 44 pixels an axis, multiplied before it is divided: 22 * 3 / 4 is 16,
    // while 22 / 4 * 3 would give 15. 0x83 is not masked down to direction 3.
    const Case cases[] = {
        {0, 3, 4, 16, -16},  // 66 / 4
        {1, 3, 4, 33, 0},    // 132 / 4
        {2, 3, 4, 16, 16},  {3, 3, 4, 0, 33},  {4, 3, 4, -16, 16},
        {5, 3, 4, -33, 0},  {6, 1, 3, -7, -7},  // -22 / 3 truncates to -7, not -8
        {7, 2, 2, 0, -44},  {8, 3, 4, 0, 0},    // a direction byte above 7 gives no offset
        {0x83, 1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at 99 shows that a zero offset is really written.
        int32_t x = 99, y = 99;
        StepOffset(c.direction, c.framesLeft, c.framesPerTile, x, y);
        EXPECT_EQ(x, c.wantX) << int(c.direction);
        EXPECT_EQ(y, c.wantY) << int(c.direction);
    }
}

TEST(ChooseIdleAnimationTest, PicksTheActionByBodyAndDraw) {
    struct Case {
        uint16_t body;
        int32_t r, action, frames, last;
    };
    // The action pairs change at bodies 150, 200 and 400. Body 21 shares its actions with body 100
    // but differs in last.
    const Case cases[] = {
        {100, 0, 18, 5, 0}, {149, 1, 17, 5, 0}, {150, 0, 4, 20, 0}, {199, 1, 3, 15, 0},
        {200, 0, 10, 3, 0}, {399, 1, 9, 5, 0},  {400, 0, 6, 5, 0},  {400, 1, 5, 5, 1},
        {21, 0, 18, 5, 1},  {21, 1, 17, 5, 1},
    };
    for (const Case& c : cases) {
        IdleAnimationChoice choice;
        // Stops on failure, since choice would have nothing worth comparing.
        ASSERT_TRUE(ChooseIdleAnimation(c.body, c.r, choice)) << c.body;
        EXPECT_EQ(choice.action, c.action) << c.body << " r " << c.r;
        EXPECT_EQ(choice.frameCount, c.frames) << c.body << " r " << c.r;
        EXPECT_EQ(choice.last, c.last) << c.body << " r " << c.r;
    }
    IdleAnimationChoice choice;
    EXPECT_FALSE(ChooseIdleAnimation(400, 2, choice));
}

// Only the signs count, not the distances. No movement at all gives 7, the same as (-1, -1), so a
// caller cannot tell them apart by the result.
TEST(DirectionOfSignsTest, GivesTheDirectionOfTheUnitStep) {
    struct Case {
        int32_t dx, dy, want;
    };
    const Case cases[] = {{0, -5, 0}, {3, -1, 1}, {2, 0, 2},   {1, 9, 3}, {0, 9, 4},
                          {-1, 1, 5}, {-4, 0, 6}, {-1, -1, 7}, {0, 0, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(DirectionOfSigns(c.dx, c.dy), c.want) << c.dx << "," << c.dy;
}

}  // namespace
