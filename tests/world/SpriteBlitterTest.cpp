/*
 * Draws a small picture with gaps into a 20 x 12 target and compares target pixels with what the
 * picture holds there. The fixture builds the picture from plain pixels and points the global blit
 * target at its own buffer, which starts filled with a marker colour, so a stray write shows. The
 * tests then move the picture and the clip, change the painter, or take away something that
 * drawing needs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BlitterTestSupport.h"
#include "fixtures/PictureEntries.h"
#include "world/SpriteBlitter.h"

namespace {

constexpr uint16_t kUntouched = 0x5555;
constexpr int32_t kPitch = 20, kRows = 12;
constexpr uint16_t kW = 7, kH = 5;

// A picture with gaps inside rows, an empty row and runs that reach both edges.
std::vector<uint16_t> SpritePixels() {
    // Each drawn pixel encodes its place as 0x100 * y + x + 1. The added 1 keeps the pixel at (0,
    // y) of row 0 from being 0, which counts as transparent.
    std::vector<uint16_t> p(kW * kH, 0);
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x)
            if (y != 2 && (x + y) % 3 != 0)
                p[y * kW + x] = static_cast<uint16_t>(0x100 * y + x + 1);
    return p;
}

struct SpriteTest : BlitterTest {
    // Members are initialised in the order they are declared, so bytes must stay above art, which
    // is built from its data.
    Bytes bytes = StaticArtFromPixels(kW, kH, SpritePixels());
    ArtPicture art = ArtPicture::FromStaticEntry(bytes.data(), static_cast<uint32_t>(bytes.size()));
    std::vector<uint16_t> target = std::vector<uint16_t>(kPitch * kRows, kUntouched);

    void SetUp() override {
        BlitterTest::SetUp();
        SetBlitTarget(target.data(), kPitch);
    }
    // The blit target is global and outlives the fixture, so it is cleared before the target
    // vector is freed.
    void TearDown() override {
        SetBlitTarget(nullptr, 0);
        BlitterTest::TearDown();
    }
    uint16_t At(int32_t x, int32_t y) const { return target[y * kPitch + x]; }
    // What the picture at (x, y) shows at target pixel (tx, ty), or kUntouched.
    static uint16_t Expected(int32_t x, int32_t y, int32_t tx, int32_t ty) {
        int32_t px = tx - x, py = ty - y;
        if (px < 0 || py < 0 || px >= kW || py >= kH) return kUntouched;
        uint16_t p = SpritePixels()[py * kW + px];
        return p ? p : kUntouched;
    }
};

using SpriteBlitter = SpriteTest;

TEST_F(SpriteBlitter, PictureInsideTheClipDrawsEveryRow) {
    ASSERT_TRUE(art);
    BlitRleSprite(BlitRowCopy, art, {0, 0, kPitch, kRows}, 3, 2);
    for (int32_t ty = 0; ty < kRows; ++ty)
        for (int32_t tx = 0; tx < kPitch; ++tx)
            ASSERT_EQ(At(tx, ty), Expected(3, 2, tx, ty)) << tx << "," << ty;
    EXPECT_EQ(At(3 + 6, 2 + 4), 0x0407);  // the last row's last pixel
}

TEST_F(SpriteBlitter, ClippedAndUnclippedAgreeInsideTheClip) {
    // With the picture at (3, 2), the fourth clip holds just its last pixel, (6, 4), and the fifth
    // a single pixel of the empty row. Right and bottom are exclusive.
    const Rect clips[] = {{4, 3, 8, 5}, {0, 0, 5, 12}, {6, 0, 20, 4}, {9, 6, 10, 7}, {5, 4, 6, 5}};
    for (const Rect& clip : clips) {
        std::vector<uint16_t> whole(kPitch * kRows, kUntouched);
        SetBlitTarget(whole.data(), kPitch);
        BlitRleSpriteUnclipped(BlitRowCopy, art, 3, 2);
        // The buffer is shared by all rounds, so the marker is restored before each clipped draw.
        // Otherwise pixels from the previous clip would look like writes outside this one.
        std::fill(target.begin(), target.end(), kUntouched);
        SetBlitTarget(target.data(), kPitch);
        BlitRleSprite(BlitRowCopy, art, clip, 3, 2);
        for (int32_t ty = 0; ty < kRows; ++ty)
            for (int32_t tx = 0; tx < kPitch; ++tx) {
                bool inside =
                    tx >= clip.left && tx < clip.right && ty >= clip.top && ty < clip.bottom;
                ASSERT_EQ(At(tx, ty), inside ? whole[ty * kPitch + tx] : kUntouched)
                    << clip.left << "," << clip.top << " at " << tx << "," << ty;
            }
    }
}

TEST_F(SpriteBlitter, ClipBeforeThePictureStartsInsideIt) {
    // Drawn at (-2, -1): only picture columns 2 on and rows 1 on fall into the clip.
    BlitRleSprite(BlitRowCopy, art, {0, 0, kPitch, kRows}, -2, -1);
    EXPECT_EQ(At(0, 0), kUntouched);  // picture (2, 1) is transparent
    EXPECT_EQ(At(1, 0), 0x0104);      // picture (3, 1)
    EXPECT_EQ(At(4, 3), 0x0407);
    // Target column 5 would be picture column 7, one past the last.
    EXPECT_EQ(At(5, 0), kUntouched);
}

TEST_F(SpriteBlitter, PaintsThroughThePainter) {
    MakeHues();
    // The painter takes no hue argument, so the hue has to be selected before the draw.
    SetCurrentHue(kTestHueIndex);
    BlitRleSpriteUnclipped(BlitRowHued, art, 0, 0);
    EXPECT_EQ(At(1, 0), kHueColour0);  // every picture pixel has red 0
    EXPECT_EQ(At(0, 0), kUntouched);
}

TEST_F(SpriteBlitter, NothingWithoutATargetOrAPicture) {
    SetBlitTarget(nullptr, kPitch);
    BlitRleSprite(BlitRowCopy, art, {0, 0, kPitch, kRows}, 0, 0);
    BlitRleSpriteUnclipped(BlitRowCopy, art, 0, 0);
    SetBlitTarget(target.data(), kPitch);
    BlitRleSprite(BlitRowCopy, ArtPicture{}, {0, 0, kPitch, kRows}, 0, 0);
    std::vector<uint16_t> diamond(kLandArtPixels, 0x7FFF);
    Bytes land = LandArtEntry(diamond);
    ArtPicture landArt = ArtPicture::FromLandEntry(land.data(), static_cast<uint32_t>(land.size()));
    BlitRleSpriteUnclipped(BlitRowCopy, landArt, 0, 0);
    BlitRleSprite(BlitRowCopy, art, {0, 0, 0, 0}, 0, 0);
    // One check at the end covers every draw above: no target, an empty picture, a land picture
    // given to the sprite blitter, and an empty clip.
    for (uint16_t p : target) ASSERT_EQ(p, kUntouched);
}

}  // namespace
