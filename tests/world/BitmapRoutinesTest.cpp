/*
 * Checks the 16-bit fill, line, blend and restore routines on pictures a few pixels wide. Each
 * test draws into a new Bitmap16, whose pixels start at zero, and reads the result back as the set
 * of points of one colour or pixel by pixel. A set has no order, so the line cases fix which
 * pixels are lit but not the order of drawing.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "shell/Config.h"
#include "world/BitmapRoutines.h"

namespace {

using Points = std::set<std::pair<int, int>>;

uint16_t& At(Bitmap16& picture, int x, int y) {
    return picture.Pixels()[y * picture.width + x];
}

Points Set(Bitmap16& picture, uint16_t colour) {
    Points points;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (At(picture, x, y) == colour) points.insert({x, y});
    return points;
}

// The corners are given as left, top, right, bottom, and both belong to the area: columns 3 to 6
// make four points.
TEST(BitmapRoutines, FillIsInclusiveAndClipped) {
    Bitmap16 picture(8, 8);
    FillBitmapRect(3, 5, 6, 5, 0x1234, picture);
    EXPECT_EQ(Set(picture, 0x1234), (Points{{3, 5}, {4, 5}, {5, 5}, {6, 5}}));
    FillBitmapRect(0, 3, 2, 2, 0x0001, picture);  // bottom above top
    EXPECT_TRUE(Set(picture, 0x0001).empty());
    FillBitmapRect(-5, -5, 100, 100, 0x0002, picture);
    EXPECT_EQ(Set(picture, 0x0002).size(), 64u);
    FillBitmapRect(8, 0, 20, 7, 0x0003, picture);  // wholly right of the picture
    EXPECT_TRUE(Set(picture, 0x0003).empty());
}

// A line from (0, 0) to (4, 2) takes x one step at a time with y = k / 2 truncated, which gives
// rows 0, 0, 1, 1, 2.
TEST(BitmapRoutines, LinesStepTheLongerAxis) {
    struct Case {
        int x0, y0, x1, y1;
        Points points;
    };
    const Case cases[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},  // 2 - k / 2, truncated
        {0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {2, 3, 2, 1, {{2, 1}, {2, 2}, {2, 3}}},
        {5, 6, 3, 6, {{3, 6}, {4, 6}, {5, 6}}},
        {1, 1, 1, 1, {{1, 1}}},
        {-2, 0, 2, 0, {{0, 0}, {1, 0}, {2, 0}}},  // cut to the picture
        {6, 6, 9, 9, {{6, 6}, {7, 7}}},
    };
    for (const Case& c : cases) {
        // A new picture for each case, since points left by an earlier line would join the set.
        Bitmap16 picture(8, 8);
        DrawBitmapLine(c.x0, c.y0, c.x1, c.y1, 0x7FFF, picture);
        EXPECT_EQ(Set(picture, 0x7FFF), c.points)
            << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
}

// The results are half of each channel plus half of white: black gives 15 per channel, 0x3DEF, and
// white gives 15 + 15 = 30, 0x7BDE.
TEST(BitmapRoutines, BlendLineLightensInTheScreensLayout) {
    Bitmap16 picture(4, 1);
    At(picture, 3, 0) = 0x7FFF;
    DrawBitmapLineBlend(0, 0, 3, 0, picture);
    EXPECT_EQ(At(picture, 0, 0), 0x3DEF);
    EXPECT_EQ(At(picture, 3, 0), 0x7BDE);
    // Green has six bits here, so black gives 31 and the stored 62 gives 31 + 31 = 62.
    g_Config.use565 = true;
    Bitmap16 screen(2, 1);
    At(screen, 1, 0) = 0xFFDF;
    DrawBitmapLineBlend(0, 0, 1, 0, screen);
    EXPECT_EQ(At(screen, 0, 0), 0x7BEF);
    EXPECT_EQ(At(screen, 1, 0), 0xF7DE);
    // The format is global and there is no fixture to reset it, so later tests would inherit 565.
    g_Config = ConfigSettings{};
}

TEST(BitmapRoutines, RestoreCopiesTheLineBack) {
    Bitmap16 picture(5, 5), saved(5, 5);
    // Each value tells its position, (3, 1) being 14, so a copy from the wrong place shows.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) At(saved, x, y) = static_cast<uint16_t>(10 * y + x + 1);
    DrawBitmapLine(0, 0, 4, 2, 0x7FFF, picture);
    At(picture, 4, 4) = 0x0042;
    RestoreBitmapLine(0, 0, 4, 2, picture, saved);
    EXPECT_EQ(At(picture, 0, 0), 1);
    EXPECT_EQ(At(picture, 3, 1), 14);
    EXPECT_EQ(At(picture, 4, 2), 25);
    EXPECT_TRUE(Set(picture, 0x7FFF).empty());
    EXPECT_EQ(At(picture, 4, 4), 0x0042);  // off the line
    Bitmap16 small(2, 2);
    At(picture, 2, 0) = 0x0099;
    RestoreBitmapLine(0, 0, 4, 0, picture, small);  // the source lacks columns 2 to 4
    EXPECT_EQ(At(picture, 0, 0), 0);
    EXPECT_EQ(At(picture, 2, 0), 0x0099);
}

}  // namespace
