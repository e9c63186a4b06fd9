/*
 * Checks where a block lands, and what is cut off, when it is blitted partly or wholly outside its
 * target. BlitToBitmap clips to the destination's size, while BlitClipped also keeps to a
 * rectangle; the row function passed in decides whether a zero pixel is written or skipped. Each
 * destination starts filled with one marker value, so the tests can count the pixels written.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BlitterTestSupport.h"
#include "world/BlockBlitter.h"

namespace {

// Must differ from every value in the block, zero included, or a written pixel would not be
// counted.
constexpr uint16_t kUntouched = 0x5555;

// A 3 x 3 block: 1 to 9 row by row, with a transparent centre.
const std::vector<uint16_t> kBlock{1, 2, 3, 4, 0, 6, 7, 8, 9};

struct Destination {
    int32_t width, height;
    std::vector<uint16_t> pixels;
    Destination(int32_t w, int32_t h) : width(w), height(h), pixels(size_t(w) * h, kUntouched) {}
    uint16_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * width + x]; }
    int Changed() const {
        int n = 0;
        for (uint16_t p : pixels) n += p != kUntouched;
        return n;
    }
};

using BlockBlitter = BlitterTest;

// At (-2, 0) only the block's last column, 3, 6, 9, is left, so three pixels change and (0, 0)
// holds 3.
TEST_F(BlockBlitter, ToBitmapClipsEverySide) {
    struct Case {
        int32_t x, y;
        int changed;
        uint16_t topLeft;  // destination (0, 0)
    };
    const Case cases[] = {
        {-1, -1, 4, 0},          // the block's transparent (1, 1) lands on (0, 0)
        {-2, 0, 3, 3},           // one column left
        {2, 2, 4, kUntouched},   // right and bottom cut to 2 x 2
        {-3, 0, 0, kUntouched},  // wholly left
        {4, 4, 0, kUntouched},   // wholly past the corner
    };
    for (const Case& c : cases) {
        Destination d(4, 4);
        BlitToBitmap(BlitRowCopy, kBlock.data(), 3, 3, c.x, c.y, d.pixels.data(), 4, 4);
        EXPECT_EQ(d.Changed(), c.changed) << c.x << "," << c.y;
        EXPECT_EQ(d.At(0, 0), c.topLeft) << c.x << "," << c.y;
    }
    Destination d(4, 4);
    BlitToBitmap(BlitRowCopy, kBlock.data(), 3, 3, 2, 2, d.pixels.data(), 4, 4);
    // BlitRowCopy writes the transparent centre as a plain 0.
    EXPECT_EQ(d.At(3, 3), 0);
    EXPECT_EQ(d.At(2, 3), 4);
}

// The rectangle is 480 high but the destination has two rows, so its size must limit the blit as
// well.
TEST_F(BlockBlitter, ClippedDrawsTheLastColumn) {
    Destination d(640, 2);
    BlitClipped(BlitRowCopy, kBlock.data(), {0, 0, 640, 480}, 3, 3, 637, 0, d.pixels.data(), 640,
                2);
    EXPECT_EQ(d.At(637, 0), 1);
    EXPECT_EQ(d.At(639, 0), 3);
    EXPECT_EQ(d.At(639, 1), 6);
    EXPECT_EQ(d.Changed(), 6);  // the destination's two rows
}

TEST_F(BlockBlitter, ClippedKeepsToTheRectangle) {
    Destination d(6, 6);
    // The block covers 1 to 3 both ways and the rectangle starts at (2, 2), which leaves 2 x 2
    // pixels less the skipped centre.
    BlitClipped(BlitRowTransparent, kBlock.data(), {2, 2, 4, 6}, 3, 3, 1, 1, d.pixels.data(), 6, 6);
    EXPECT_EQ(d.At(2, 2), kUntouched);  // the transparent centre
    EXPECT_EQ(d.At(3, 2), 6);
    EXPECT_EQ(d.At(2, 3), 8);
    EXPECT_EQ(d.At(3, 3), 9);
    EXPECT_EQ(d.Changed(), 3);
    Destination e(6, 6);
    // The block ends at column and row 2, before the rectangle begins at 4.
    BlitClipped(BlitRowCopy, kBlock.data(), {4, 4, 6, 6}, 3, 3, 0, 0, e.pixels.data(), 6, 6);
    EXPECT_EQ(e.Changed(), 0);
}

}  // namespace
