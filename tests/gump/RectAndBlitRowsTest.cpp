/*
 * Checks how rectangles are joined, compared and clipped, and how pixel rows are copied with 0 as
 * the transparent value. Rectangles are written as left, top, right, bottom. The tests share no
 * state and need no fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gump/BlitRows.h"
#include "shell/Rect.h"

namespace {

TEST(Rect, UnionTakesBWhenAIsAllZero) {
    struct Case {
        Rect a, b, expected;
    };
    // The union takes the smaller left and top and the larger right and bottom. {0, 0, 0, 5} has
    // no width, yet it still pulls the result's left and top to 0.
    const Case cases[] = {
        {{0, 0, 0, 0}, {5, 6, 7, 8}, {5, 6, 7, 8}},
        {{0, 0, 10, 10}, {5, 5, 20, 8}, {0, 0, 20, 10}},
        {{10, 10, 20, 20}, {0, 15, 12, 30}, {0, 10, 20, 30}},
        // Only all four zero counts as empty.
        {{0, 0, 0, 5}, {5, 6, 7, 8}, {0, 0, 7, 8}},
        {{-5, -5, -1, -1}, {2, 2, 3, 3}, {-5, -5, 3, 3}},
    };
    for (const Case& c : cases) {
        // UnionRect writes its result into the first argument, so it works on a copy of the
        // constant case.
        Rect a = c.a;
        UnionRect(a, c.b);
        EXPECT_EQ(a, c.expected) << c.a.left << "," << c.a.top << "," << c.a.right;
    }
}

TEST(Rect, RightAndBottomAreExclusive) {
    struct Case {
        Rect a, b;
        bool meet;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false},  // side by side
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false},  // one above the other
        {{0, 0, 10, 10}, {9, 9, 20, 20}, true},    // one pixel in common
        {{0, 0, 10, 10}, {2, 2, 4, 4}, true},     {{0, 0, 10, 10}, {-5, -5, 0, 20}, false},
    };
    for (const Case& c : cases) {
        // Both orders are tried, since overlap must not depend on which rectangle comes first.
        EXPECT_EQ(RectsIntersect(c.a, c.b), c.meet) << c.b.left << "," << c.b.top;
        EXPECT_EQ(RectsIntersect(c.b, c.a), c.meet) << c.b.left << "," << c.b.top;
    }
}

TEST(Rect, ClipGivesTheIntersection) {
    Rect out;
    // The larger left and top, 50 and 0, meet the smaller right and bottom, 100 and 40.
    ClipRect({0, 0, 100, 100}, {50, -10, 150, 40}, out);
    EXPECT_EQ(out, (Rect{50, 0, 100, 40}));
}

TEST(Rect, BlitRowsSkipsZeroPixelsAndKeepsPitches) {
    // Source 3 x 2 in rows of 4; destination rows of 5.
    const uint16_t source[] = {1, 0, 3, 99,  //
                               0, 5, 0, 99};
    uint16_t destination[] = {7, 7, 7, 7, 7,  //
                              7, 7, 7, 7, 7,  //
                              7, 7, 7, 7, 7};
    // The arguments are rows, columns, destination, source, then the destination's and the
    // source's pitch. The 99s lie beyond the three columns and must not appear; the third
    // destination row must stay 7.
    BlitRows(2, 3, destination, source, 5, 4);
    const uint16_t expected[] = {1, 7, 3, 7, 7,  //
                                 7, 5, 7, 7, 7,  //
                                 7, 7, 7, 7, 7};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(destination[i], expected[i]) << i;
}

TEST(Rect, BlitRowsSkipsZeroPixelsAlongLongRows) {
    // Long enough for the copy to work in blocks, with holes inside the blocks and in the tail.
    const int holes[] = {0, 7, 8, 15, 16, 20};
    uint16_t source[21], destination[21];
    for (int i = 0; i < 21; ++i) {
        // Each source pixel is distinct and not 0, so a pixel copied to the wrong place would
        // show.
        source[i] = static_cast<uint16_t>(0x8000 + i);
        destination[i] = 0x1111;
    }
    for (int i : holes) source[i] = 0;
    BlitRows(1, 21, destination, source, 21, 21);
    for (int i = 0; i < 21; ++i) {
        bool hole = std::find(std::begin(holes), std::end(holes), i) != std::end(holes);
        EXPECT_EQ(destination[i], hole ? 0x1111 : 0x8000 + i) << i;
    }
}

}  // namespace
