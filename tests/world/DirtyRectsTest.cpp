/*
 * Tests the list of changed rectangles of the 640 by 480 view and the ring offset that scrolling
 * moves. Both are globals, so the fixture resets them, with the fade counter, before and after
 * each test. The tests add rectangles, scroll or invalidate the view, then compare the stored list
 * with exact pieces, with areas, or with a map of marked pixels. Rectangles exclude their right
 * and bottom edges, and no stored piece may cross the ring's end.
 */
#include "world/DirtyRects.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "shell/DeathFade.h"
#include "world/BackBufferRing.h"

namespace {

struct DirtyRectsTest : ::testing::Test {
    void SetUp() override {
        g_RingOffset = 0;
        g_DeathFadeCounter = 0;
        ClearDirtyRects();
    }
    void TearDown() override { SetUp(); }
    static std::vector<Rect> Listed() {
        return {g_DirtyList.rects, g_DirtyList.rects + g_DirtyList.count};
    }
};

TEST_F(DirtyRectsTest, AnOverlappingRectangleAddsOnlyItsUncoveredParts) {
    AddDirtyRect({10, 10, 50, 50});
    // The shared part is 30 to 50 both ways. What is left is stored as the piece right of it, {50,
    // 30, 70, 50}, and then the full width below, {30, 50, 70, 70}; the comparison depends on that
    // order.
    AddDirtyRect({30, 30, 70, 70});
    EXPECT_EQ(Listed(), (std::vector<Rect>{{10, 10, 50, 50}, {50, 30, 70, 50}, {30, 50, 70, 70}}));
    AddDirtyRect({20, 20, 40, 40});  // inside the first
    EXPECT_EQ(g_DirtyList.count, 3);
}

TEST_F(DirtyRectsTest, RectanglesOutsideTheViewAddNothingAndOthersAreClipped) {
    const Rect outside[] = {
        {640, 0, 700, 10}, {-10, 0, 0, 10}, {0, 480, 10, 500}, {0, -5, 10, 0}, {5, 5, 5, 10}};
    for (const Rect& r : outside) AddDirtyRect(r);
    EXPECT_EQ(g_DirtyList.count, 0);
    AddDirtyRect({-20, -20, 10, 700});
    EXPECT_EQ(Listed(), (std::vector<Rect>{{0, 0, 10, 480}}));
}

TEST_F(DirtyRectsTest, The257thSeparateRectangleMarksTheWholeView) {
    // A nonzero offset makes the later reset to 0 visible. The ring's end then lies on row 478,
    // below the squares, so none of them is cut.
    g_RingOffset = 1234;
    // Squares of 10 pixels stand 20 apart, 32 to a row, so none overlap and each takes exactly one
    // entry.
    for (int32_t i = 0; i < kMaxDirtyRects; ++i)
        AddDirtyRect({(i % 32) * 20, (i / 32) * 20, (i % 32) * 20 + 10, (i / 32) * 20 + 10});
    ASSERT_EQ(g_DirtyList.count, kMaxDirtyRects);
    EXPECT_FALSE(g_DirtyList.allDirty);
    // The squares end at row 150, so this one overlaps nothing and needs an entry of its own.
    AddDirtyRect({0, 300, 5, 305});
    EXPECT_EQ(Listed(), (std::vector<Rect>{{0, 0, 640, 480}}));
    EXPECT_TRUE(g_DirtyList.allDirty);
    EXPECT_EQ(g_RingOffset, 0);
    AddDirtyRect({0, 0, 5, 5});
    EXPECT_EQ(g_DirtyList.count, 1);
}

TEST_F(DirtyRectsTest, DuringTheDeathFadeNothingIsAddedAndAFullListNeverOverruns) {
    for (int32_t i = 0; i < kMaxDirtyRects; ++i)
        AddDirtyRect({(i % 32) * 20, (i / 32) * 20, (i % 32) * 20 + 10, (i / 32) * 20 + 10});
    // The counter is set only after the list is full, since adds are ignored while it runs.
    g_DeathFadeCounter = 3;
    AddDirtyRect({0, 300, 5, 305});
    InvalidateView();
    ScrollScreen(-4, 0);  // its strip is not added either
    EXPECT_EQ(g_DirtyList.count, kMaxDirtyRects);
    EXPECT_FALSE(g_DirtyList.allDirty);
}

TEST_F(DirtyRectsTest, ARectangleAcrossTheRingEndIsCutThere) {
    struct Case {
        int32_t ringOffset;
        Rect rect;
        std::vector<Rect> stored;
    };
    // The ring's end is at s = 307200 - ringOffset, and pixel y * 640 + x lies before it when
    // smaller than s. With s at row 380, column 100, columns left of 100 still belong to the first
    // part on row 380, so their upper piece reaches down to 381 while the right one stops at 380.
    const Case cases[] = {
        // s = 243200: row 380, column 0.
        {640 * 100, {0, 370, 640, 390}, {{0, 370, 640, 380}, {0, 380, 640, 390}}},
        // s = 243200 + 100 = row 380, column 100: four pieces around the wrap column.
        {640 * 100 - 100,
         {50, 370, 200, 390},
         {{50, 370, 100, 381}, {100, 370, 200, 380}, {100, 380, 200, 390}, {50, 381, 100, 390}}},
        // Wrap column left of the rectangle: cut at the wrap row.
        {640 * 100 - 100, {150, 370, 200, 390}, {{150, 370, 200, 380}, {150, 380, 200, 390}}},
        // Wrap column right of it: cut below the wrap row.
        {640 * 100 - 100, {10, 370, 60, 390}, {{10, 370, 60, 381}, {10, 381, 60, 390}}},
        // All on one side.
        {640 * 100, {0, 10, 640, 20}, {{0, 10, 640, 20}}},
    };
    for (const Case& c : cases) {
        // SetUp must come before the offset is set, because it puts the offset back to 0.
        SetUp();
        g_RingOffset = c.ringOffset;
        AddDirtyRect(c.rect);
        EXPECT_EQ(Listed(), c.stored) << c.ringOffset << " " << c.rect.left;
    }
}

TEST_F(DirtyRectsTest, ScrollingMovesTheListAndMarksTheUncoveredStrips) {
    struct Case {
        int32_t dx, dy;
        std::vector<Rect> strips;
    };
    // A negative dx uncovers columns at the right, a negative dy rows at the bottom. With both,
    // the second strip leaves out the corner that the first holds: for (-22, -11) it ends at
    // column 618.
    const Case cases[] = {
        {-22, -11, {{618, 0, 640, 480}, {0, 469, 618, 480}}},
        {-22, 0, {{618, 0, 640, 480}}},
        {-22, 11, {{618, 0, 640, 480}, {0, 0, 618, 11}}},
        {22, -11, {{0, 0, 22, 480}, {22, 469, 640, 480}}},
        {22, 0, {{0, 0, 22, 480}}},
        {22, 11, {{0, 0, 22, 480}, {22, 0, 640, 11}}},
        {0, -11, {{0, 469, 640, 480}}},
        {0, 11, {{0, 0, 640, 11}}},
    };
    for (const Case& c : cases) {
        SetUp();
        AddDirtyRect({300, 200, 340, 240});
        ScrollScreen(c.dx, c.dy);
        // The % operator keeps the sign of its left side, so the ring size is added before the
        // second one. A scroll of (22, 0) gives -22 and so 307178.
        EXPECT_EQ(g_RingOffset, ((-640 * c.dy - c.dx) % kRingSize + kRingSize) % kRingSize);
        std::vector<Rect> expected{{300 + c.dx, 200 + c.dy, 340 + c.dx, 240 + c.dy}};
        std::vector<Rect> listed = Listed();
        ASSERT_GE(listed.size(), 1u);
        EXPECT_EQ(listed[0], expected[0]) << c.dx << "," << c.dy;
        // The strips may be cut at the ring's end; together they cover the table's areas.
        int64_t area = 0, want = 0;
        // Entry 0 is the moved rectangle; the strips' pieces follow it. Equal area alone would not
        // show where they lie, so the loop below also checks that each is inside a strip.
        for (size_t i = 1; i < listed.size(); ++i)
            area += int64_t(listed[i].right - listed[i].left) * (listed[i].bottom - listed[i].top);
        for (const Rect& s : c.strips) want += int64_t(s.right - s.left) * (s.bottom - s.top);
        EXPECT_EQ(area, want) << c.dx << "," << c.dy;
        for (size_t i = 1; i < listed.size(); ++i) {
            bool inside = false;
            for (const Rect& s : c.strips)
                inside |= listed[i].left >= s.left && listed[i].right <= s.right &&
                          listed[i].top >= s.top && listed[i].bottom <= s.bottom;
            EXPECT_TRUE(inside) << c.dx << "," << c.dy;
        }
    }
}

TEST_F(DirtyRectsTest, InvalidateViewResetsTheRingAndBlocksFurtherAdds) {
    g_RingOffset = 5000;
    AddDirtyRect({1, 1, 5, 5});
    InvalidateView();
    EXPECT_EQ(Listed(), (std::vector<Rect>{{0, 0, 640, 480}}));
    EXPECT_EQ(g_RingOffset, 0);
    // With the whole view marked, a scroll leaves the offset alone; otherwise it would become
    // 300790.
    ScrollScreen(10, 10);
    EXPECT_EQ(g_RingOffset, 0);
    ClearDirtyRects();
    EXPECT_EQ(g_DirtyList.count, 0);
    EXPECT_FALSE(g_DirtyList.allDirty);
}

// Random adds and scrolls: the list never overlaps, never crosses the ring's end, and covers
// exactly the pixels marked (each scroll moving the marks along and adding its strips).
TEST_F(DirtyRectsTest, RandomRectanglesAndScrollsKeepTheListExact) {
    // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        SetUp();
        g_RingOffset = static_cast<int32_t>(random() % kRingSize);
        std::vector<uint8_t> marked(kRingSize, 0);
        auto mark = [&](Rect r) {
            r = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, 640),
                 std::min(r.bottom, 480)};
            for (int32_t y = r.top; y < r.bottom; ++y)
                for (int32_t x = r.left; x < r.right; ++x) marked[y * 640 + x] = 1;
        };
        // The round stops once the whole view is marked, as the pixel map does not follow that
        // change.
        for (int step = 0; step < 25 && !g_DirtyList.allDirty; ++step) {
            if (random() % 4 == 0) {
                const int32_t dx = int32_t(random() % 45) - 22, dy = int32_t(random() % 23) - 11;
                std::vector<uint8_t> moved(kRingSize, 0);
                for (int32_t y = 0; y < 480; ++y)
                    for (int32_t x = 0; x < 640; ++x)
                        if (marked[y * 640 + x] && x + dx >= 0 && x + dx < 640 && y + dy >= 0 &&
                            y + dy < 480)
                            moved[(y + dy) * 640 + x + dx] = 1;
                // The old marks move first and the strips are marked afterwards, so the strips are
                // not moved themselves. Corners marked twice do no harm in the map.
                marked.swap(moved);
                if (dx < 0) mark({640 + dx, 0, 640, 480});
                if (dx > 0) mark({0, 0, dx, 480});
                if (dy < 0) mark({0, 480 + dy, 640, 480});
                if (dy > 0) mark({0, 0, 640, dy});
                ScrollScreen(dx, dy);
            } else {
                // The ranges, -30 to 669 and -30 to 509, with sizes from 0, also yield empty,
                // clipped and fully outside rectangles.
                const int32_t x = int32_t(random() % 700) - 30, y = int32_t(random() % 540) - 30;
                const Rect r{x, y, x + int32_t(random() % 200), y + int32_t(random() % 150)};
                mark(r);
                AddDirtyRect(r);
            }
        }
        if (g_DirtyList.allDirty) continue;
        std::vector<uint8_t> covered(kRingSize, 0);
        const int32_t s = kRingSize - g_RingOffset;
        for (const Rect& r : Listed()) {
            if (r.IsEmpty()) continue;  // scrolled off the view; the redraw skips it
            // Pixel indexes rise along the rows, so when the first and last pixel lie on the same
            // side of s, so do all between them.
            const int32_t first = r.top * 640 + r.left, last = (r.bottom - 1) * 640 + r.right - 1;
            EXPECT_EQ(first < s, last < s) << "crosses the ring's end";
            // Counting instead of setting a flag makes an overlap show as 2.
            for (int32_t y = r.top; y < r.bottom; ++y)
                for (int32_t x = r.left; x < r.right; ++x) ++covered[y * 640 + x];
        }
        for (int32_t i = 0; i < kRingSize; ++i) {
            ASSERT_LE(covered[i], 1) << "overlap at " << i % 640 << "," << i / 640;
            ASSERT_EQ(covered[i], marked[i])
                << "round " << round << " at " << i % 640 << "," << i / 640;
        }
    }
}

}  // namespace
