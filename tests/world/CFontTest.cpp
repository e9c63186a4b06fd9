/*
 * Draws glyphs of small test fonts into a picture buffer and checks two results of each DrawGlyph
 * call: the returned width and the pixels left behind. The arguments are the pen position, hue,
 * character, target and clip; a return of 0 means that nothing was drawn. The cases cover
 * placement, clipping, absent glyphs and colouring.
 */
#include <gtest/gtest.h>

#include "FontTestSupport.h"

namespace {

using FontGlyphs = FontTest;

TEST_F(FontGlyphs, BottomRowLiesAtTheOffsetBelowY) {
    const CFont* font = MakeFonts().Font(kTestFont);
    ASSERT_NE(font, nullptr);
    // a: 2 x 3, offset 0: rows 3 to 5 when drawn at y 5.
    EXPECT_EQ(font->DrawGlyph(3, 5, 0, 'a', pixels.data(), kPicWidth, whole), 2);
    EXPECT_EQ(At(3, 3), kColourA);
    EXPECT_EQ(At(4, 5), kColourA);
    EXPECT_EQ(At(3, 2), kBackground);
    EXPECT_EQ(At(3, 6), kBackground);
    EXPECT_EQ(At(5, 4), kBackground);
    // b: 3 x 4, offset 1: rows 3 to 6.
    EXPECT_EQ(font->DrawGlyph(10, 5, 0, 'b', pixels.data(), kPicWidth, whole), 3);
    // The bottom row is y + offset and the top row follows from the height: 5 + 1 = 6, and 6 - 4 +
    // 1 = 3.
    EXPECT_EQ(At(10, 3), kColourB);
    EXPECT_EQ(At(12, 6), kColourB);
    EXPECT_EQ(At(10, 7), kBackground);
}

TEST_F(FontGlyphs, WholeAcrossTheWidthOrNotAtAll) {
    const CFont* font = MakeFonts().Font(kTestFont);
    // The clip's right edge is exclusive, so columns 2 and 3 are open. The glyph is 2 wide: at x 1
    // it would need column 1, at x 3 column 4, and only x 2 fits.
    Rect clip{2, 0, 4, kPicHeight};
    EXPECT_EQ(font->DrawGlyph(1, 5, 0, 'a', pixels.data(), kPicWidth, clip), 0);
    EXPECT_EQ(font->DrawGlyph(3, 5, 0, 'a', pixels.data(), kPicWidth, clip), 0);
    // A refused glyph must not leave even the column that was inside the clip.
    EXPECT_EQ(At(3, 4), kBackground);
    EXPECT_EQ(font->DrawGlyph(2, 5, 0, 'a', pixels.data(), kPicWidth, clip), 2);
    EXPECT_EQ(At(3, 4), kColourA);
}

TEST_F(FontGlyphs, RowsOutsideTheClipAreLeftOut) {
    const CFont* font = MakeFonts().Font(kTestFont);
    // Only row 4 is open, as the bottom edge is exclusive too. Unlike a cut across the width, this
    // still returns the full width of 2.
    EXPECT_EQ(font->DrawGlyph(3, 5, 0, 'a', pixels.data(), kPicWidth, {0, 4, kPicWidth, 5}), 2);
    EXPECT_EQ(At(3, 3), kBackground);
    EXPECT_EQ(At(3, 4), kColourA);
    EXPECT_EQ(At(3, 5), kBackground);
}

TEST_F(FontGlyphs, NoGlyphDrawsNothing) {
    const CFont* font = MakeFonts().Font(kTestFont);
    EXPECT_EQ(font->DrawGlyph(0, 5, 0, 0x1F, pixels.data(), kPicWidth, whole), 0);
    EXPECT_EQ(font->DrawGlyph(0, 5, 0, 'z', pixels.data(), kPicWidth, whole), 0);
    for (uint16_t p : pixels) ASSERT_EQ(p, kBackground);
}

TEST_F(FontGlyphs, HueByTheFontsModeAndTheHueArgument) {
    MakeHues();
    CFontTable& table = MakeFonts();
    struct Case {
        int32_t font;
        uint16_t hue;
        bool use565;
        uint16_t grey, other;  // what the glyph's 0x4210 and 0x4211 become
    };
    const Case cases[] = {
        {kTestFont, 0, false, 0x4210, 0x4211},
        {kTestFont, 5, false, kHueColour16, kHueColour16},  // mode 0: every pixel
        {kGreyFont, 5, false, kHueColour16, 0x4211},        // mode 1: grey pixels only
        {kTestFont, 0x8005, false, kHueColour16, 0x4211},   // the argument asks for grey only
        {kTestFont, 3001, false, 0x4210, 0x4211},           // past the table: no hue
        {kTestFont, 0, true, 0x8410, 0x8411},
        {kGreyFont, 5, true, kHueColour16, 0x8411},
    };
    for (const Case& c : cases) {
        Use565(c.use565);
        // Both pixels are checked in each case, so colours from the case before must not remain.
        std::fill(pixels.begin(), pixels.end(), kBackground);
        EXPECT_EQ(table.Font(c.font)->DrawGlyph(0, 0, c.hue, 'g', pixels.data(), kPicWidth, whole),
                  2);
        EXPECT_EQ(At(0, 0), c.grey) << c.font << " hue " << c.hue << " 565 " << c.use565;
        EXPECT_EQ(At(1, 0), c.other) << c.font << " hue " << c.hue << " 565 " << c.use565;
    }
}

}  // namespace
