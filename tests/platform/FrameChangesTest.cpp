/*
 * Small frames are handed to a ShownScreen, and the rectangle it reports as changed is compared
 * with the one expected. The screen remembers what it was last given, so each test first sends a
 * whole frame as a baseline where it needs one. Passing true counts the whole piece as changed;
 * passing false compares it with what is shown. A width of 0 means that nothing changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/FrameChanges.h"

namespace {

constexpr int kWidth = 16, kHeight = 12;

struct Frame {
    std::vector<uint16_t> pixels = std::vector<uint16_t>(kWidth * kHeight, 0);
    // Pixels lie row by row, so (5, 7) is at index 7 * 16 + 5 = 117.
    uint16_t& At(int x, int y) { return pixels[y * kWidth + x]; }
    platform::FramePiece Whole() const { return {pixels.data(), kWidth, 0, 0, kWidth, kHeight}; }
};

void ExpectRect(const platform::ScreenRect& r, int x, int y, int w, int h) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
}

TEST(ShownScreen, AWholeFrameCountsWhollyAndTheSameFrameAgainChangesNothing) {
    platform::ShownScreen shown(kWidth, kHeight);
    Frame frame;
    ExpectRect(shown.TakeChanges(frame.Whole(), true), 0, 0, kWidth, kHeight);
    EXPECT_EQ(shown.TakeChanges(frame.Whole(), false).width, 0);
}

TEST(ShownScreen, TheChangedRectangleBoundsEveryChangedPixel) {
    struct Case {
        std::vector<std::pair<int, int>> changed;
        int x, y, w, h;
    };
    // Both edges are included: pixels (2, 3) and (10, 8) give width 10 - 2 + 1 = 9 and height 8 -
    // 3 + 1 = 6.
    const Case cases[] = {
        {{{5, 7}}, 5, 7, 1, 1},
        {{{2, 3}, {10, 8}}, 2, 3, 9, 6},
        {{{15, 0}, {0, 11}}, 0, 0, 16, 12},
        {{{9, 4}, {3, 4}}, 3, 4, 7, 1},
    };
    for (const Case& c : cases) {
        platform::ShownScreen shown(kWidth, kHeight);
        Frame frame;
        shown.TakeChanges(frame.Whole(), true);
        for (auto [x, y] : c.changed) frame.At(x, y) = 0x7FFF;
        ExpectRect(shown.TakeChanges(frame.Whole(), false), c.x, c.y, c.w, c.h);
        // What was sent is now shown: the same frame again changes nothing.
        EXPECT_EQ(shown.TakeChanges(frame.Whole(), false).width, 0);
        for (auto [x, y] : c.changed) EXPECT_EQ(shown.Row(y)[x], 0x7FFF);
    }
}

TEST(ShownScreen, APieceOfTheRingIsComparedWhereItLiesOnTheScreen) {
    platform::ShownScreen shown(kWidth, kHeight);
    Frame frame;
    shown.TakeChanges(frame.Whole(), true);
    // The piece shows source columns 0-3 of rows 1-5 at the screen's columns 12-15, rows 6-10.
    Frame source;
    source.At(2, 3) = 0x1234;
    // The piece starts at source pixel (0, 1) but keeps the full row stride of 16. Source pixel
    // (2, 3) is its column 2, row 2, and so lands at 12 + 2 = 14, 6 + 2 = 8.
    const platform::FramePiece piece{&source.At(0, 1), kWidth, 12, 6, 4, 5};
    ExpectRect(shown.TakeChanges(piece, false), 14, 8, 1, 1);
    EXPECT_EQ(shown.Row(8)[14], 0x1234);
    // The pixel's place in the source must stay unchanged on the screen.
    EXPECT_EQ(shown.Row(3)[2], 0);
}

TEST(ShownScreen, APieceIsCutToTheScreen) {
    platform::ShownScreen shown(kWidth, kHeight);
    Frame source;
    for (uint16_t& p : source.pixels) p = 0x0421;
    // Columns 10 to 19 are cut to 10 to 15, and rows -2 to 1 to 0 and 1, which leaves 6 by 2.
    const platform::FramePiece piece{source.pixels.data(), kWidth, 10, -2, 10, 4};
    ExpectRect(shown.TakeChanges(piece, true), 10, 0, 6, 2);
    // Column 16 is one past the last, so nothing remains even though the whole piece counts.
    const platform::FramePiece outside{source.pixels.data(), kWidth, 16, 0, 4, 4};
    EXPECT_EQ(shown.TakeChanges(outside, true).width, 0);
}

}  // namespace
