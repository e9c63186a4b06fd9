/*
 * Checks how the font table loads fonts.mul, takes replacement fonts from the version overlay, and
 * draws text plain, with an ellipsis or wrapped. Most tests build the table with MakeFonts, draw
 * into the fixture's shared pixel buffer and compare rows or single pixels with the colour of each
 * glyph. The y passed to the unwrapped draws is the baseline. A test that draws again over the
 * same pixels first fills them with the background, and message boxes are recorded by the headless
 * platform so that they can be counted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FontTestSupport.h"
#include "fixtures/VerDataFile.h"

namespace {

using FontTable = FontTest;

// No fonts.mul is written here, so construction itself reports the failure.
TEST_F(FontTable, MissingFileShowsItOnceAndLeavesEveryFontAbsent) {
    CFontTable& table = g_FontTable.Construct();
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Missing Font!");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "Error");
    for (int32_t f = 0; f < kFontCount; ++f) EXPECT_FALSE(table.HasFont(f)) << f;
    EXPECT_EQ(table.DrawText(0, 5, 3, 0, "a", pixels.data(), kPicWidth, whole), 0);
    // The draw above found its font absent but added no second box: the report at construction
    // counts as the one report.
    EXPECT_EQ(headless::MessageBoxes().size(), 1u);
}

// Three kinds of draw on two absent fonts, 8 and 25, give one box in all, so the report is made
// once for the table and not once per font or per call.
TEST_F(FontTable, AbsentFontIsReportedAtTheFirstDrawOnly) {
    CFontTable& table = MakeFonts();
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_EQ(table.DrawText(0, 5, 8, 0, "a", pixels.data(), kPicWidth, whole), 0);
    EXPECT_EQ(table.DrawTextEllipsis(0, 5, 8, 0, "a", pixels.data(), kPicWidth, whole), 0);
    EXPECT_EQ(table.DrawTextWrapped(0, 5, 25, 0, "a", 10, pixels.data(), kPicWidth, whole, 0, 0),
              0);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "Missing Font!");
    // A draw with an absent font leaves the buffer as it was.
    for (uint16_t p : pixels) ASSERT_EQ(p, kBackground);
}

TEST_F(FontTable, HueModesAfterLoading) {
    std::vector<std::optional<FixtureFont>> fonts(kFontCount, FixtureFont{});
    // A gap in the middle shows that the fonts after it keep their own numbers and hue modes.
    fonts[6] = std::nullopt;
    folder.Write("fonts.mul", FontsFile(fonts));
    CFontTable& table = g_FontTable.Construct();
    for (int32_t f = 0; f < kFontCount; ++f) {
        if (f == 6) {
            EXPECT_FALSE(table.HasFont(f));
            continue;
        }
        // The conditional applies to the whole test: fonts 0 to 3 and font 7 have mode 1, the
        // others 0.
        uint32_t mode = f <= 3 || f == 7 ? 1 : 0;
        EXPECT_EQ(table.Font(f)->hueMode, mode) << f;
    }
    // Numbers on either side of the table count as absent fonts.
    EXPECT_FALSE(table.HasFont(25));
    EXPECT_FALSE(table.HasFont(-1));
}

// Font 1 has a record that says it is absent, and reading goes on to font 2. Only the record cut
// to 40 bytes ends the loading, so fonts 3 and 4 are absent.
TEST_F(FontTable, FontCutShortIsAbsentAndSoAreThoseAfterIt) {
    std::string file = FontRecord(TestFont()) + FontRecord(std::nullopt) + FontRecord(TestFont());
    file += FontRecord(TestFont()).substr(0, 40);
    folder.Write("fonts.mul", file);
    CFontTable& table = g_FontTable.Construct();
    EXPECT_TRUE(table.HasFont(0));
    EXPECT_FALSE(table.HasFont(1));
    EXPECT_TRUE(table.HasFont(2));
    EXPECT_FALSE(table.HasFont(3));
    EXPECT_FALSE(table.HasFont(4));
    // A file that is there but too short is not reported as missing.
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(FontTable, OverlayFontReplacesOneWithHueModeZero) {
    CFontTable& table = MakeFonts();
    FixtureFont wide;
    wide['a'] = SolidGlyph(7, 1, 0, 0x0001);
    std::string record = FontRecord(wide);
    const auto* bytes = reinterpret_cast<const uint8_t*>(record.data());
    EXPECT_TRUE(table.ReplaceFont(kGreyFont, bytes, record.size()));
    EXPECT_EQ(table.GetCharWidth(kGreyFont, 'a'), 7);
    EXPECT_EQ(table.Font(kGreyFont)->hueMode, 0u);
    EXPECT_FALSE(table.ReplaceFont(25, bytes, record.size()));
    // One byte short, so the record is refused as a whole and the old font stays in use.
    EXPECT_FALSE(table.ReplaceFont(kTestFont, bytes, record.size() - 1));
    EXPECT_EQ(table.GetCharWidth(kTestFont, 'a'), 2);  // the broken record changed nothing
}

// The overlay changes the global table, so MakeFonts must run before the files are opened. Of the
// three patches, one replaces a loaded font, one fills the absent font 4, and one names font 30,
// past the table's end.
TEST_F(FontTable, VersionOverlayReplacesFontsOfTheTable) {
    fixtures::DataFilesEnvironment files;
    fixtures::WriteMinimalDataFiles(files.ProgramFolder());
    CFontTable& table = MakeFonts();
    FixtureFont wide;
    wide['a'] = SolidGlyph(7, 1, 0, 0x0001);
    fixtures::WriteVerData(
        files.ProgramFolder(),
        {{33, kGreyFont, FontRecord(wide)}, {33, 4, FontRecord(wide)}, {33, 30, FontRecord(wide)}});
    files.Open(true);
    EXPECT_EQ(table.GetCharWidth(kGreyFont, 'a'), 7);
    EXPECT_EQ(table.Font(kGreyFont)->hueMode, 0u);
    EXPECT_TRUE(table.HasFont(4));  // absent in fonts.mul, now present
    // A font that no patch names keeps its glyphs.
    EXPECT_EQ(table.GetCharWidth(kTestFont, 'a'), 2);
}

TEST_F(FontTable, DrawTextStopsAtTheFirstGlyphNotDrawn) {
    CFontTable& table = MakeFonts();
    // a, b, c fit in 8 columns; d at column 7 would cross the clip's right edge.
    EXPECT_EQ(
        table.DrawText(0, 5, kTestFont, 0, "abcd", pixels.data(), kPicWidth, {0, 0, 8, kPicHeight}),
        1);
    // a, b and c take 2 + 3 + 2 = 7 columns, and d would need columns 7 and 8. Row includes its
    // last column, so nine values are compared.
    EXPECT_EQ(Row(5, 0, 8), (std::vector<uint16_t>{kColourA, kColourA, kColourB, kColourB, kColourB,
                                                   kColourC, kColourC, kBackground, kBackground}));
    std::fill(pixels.begin(), pixels.end(), kBackground);
    table.DrawText(0, 5, kTestFont, 0,
                   "a\x01"
                   "b",
                   pixels.data(), kPicWidth, whole);
    // The control character has no glyph, so drawing ends there and b is not reached, although
    // measuring skips such a character.
    EXPECT_EQ(Row(5, 0, 2), (std::vector<uint16_t>{kColourA, kColourA, kBackground}));
}

// The slot is the character less 32: 0xE9 is 233, and 233 - 32 = 201. Where plain char is signed
// this character is negative, so each method that turns text into glyphs is tried with it.
TEST_F(FontTable, CharacterE9UsesGlyph201) {
    CFontTable& table = MakeFonts();
    EXPECT_EQ(table.Font(kTestFont)->glyphs[201]->width, 5);
    table.DrawText(1, 5, kTestFont, 0, "\xE9", pixels.data(), kPicWidth, whole);
    EXPECT_EQ(Row(5, 0, 6), (std::vector<uint16_t>{kBackground, kColourE9, kColourE9, kColourE9,
                                                   kColourE9, kColourE9, kBackground}));
    EXPECT_TRUE(table.HasGlyph(kTestFont, 0xE9));
    EXPECT_EQ(table.GetCharWidth(kTestFont, 0xE9), 5);
    // a and the 5 wide glyph need 7 columns, one more than allowed, so the line ends after index
    // 0.
    EXPECT_EQ(table.FindWrapPos(kTestFont, "a\xE9", 6), 0);
    // The first glyph covers x 1 to 5, so 6 already belongs to the second character.
    EXPECT_EQ(table.CharIndexAtX(kTestFont,
                                 "\xE9"
                                 "a",
                                 6),
              1);
    int32_t x, y;
    table.GetWrappedCharPos(kTestFont, 1,
                            "\xE9"
                            "a",
                            20, &x, &y);
    // The caret before the second character stands after the full width of the first.
    EXPECT_EQ(x, 5);
    int32_t w, h, b;
    table.GetTextExtent(kTestFont, "\xE9", &w, &h, &b);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 2);
}

TEST_F(FontTable, EllipsisShowsWhatFitsBeforeThreeDots) {
    CFontTable& table = MakeFonts();
    // abcd is 9 wide in 8 columns: with the dots (3) only a and b (5) stay.
    EXPECT_EQ(table.DrawTextEllipsis(0, 5, kTestFont, 0, "abcd", pixels.data(), kPicWidth,
                                     {0, 0, 8, kPicHeight}),
              1);
    // Keeping c as well would take 7 + 3 = 10 columns; a and b with the dots fill exactly 8.
    EXPECT_EQ(Row(5, 0, 8),
              (std::vector<uint16_t>{kColourA, kColourA, kColourB, kColourB, kColourB, kColourDot,
                                     kColourDot, kColourDot, kBackground}));
    // Text that fits is drawn whole without dots.
    std::fill(pixels.begin(), pixels.end(), kBackground);
    table.DrawTextEllipsis(0, 5, kTestFont, 0, "ab", pixels.data(), kPicWidth, {0, 0, 8, 16});
    EXPECT_EQ(Row(5, 0, 5), (std::vector<uint16_t>{kColourA, kColourA, kColourB, kColourB, kColourB,
                                                   kBackground}));
    // A glyph that is not drawn advances nothing and the rest goes on.
    std::fill(pixels.begin(), pixels.end(), kBackground);
    // Unlike DrawText, which stops at a character without a glyph, this draw goes on and puts b
    // right after a.
    table.DrawTextEllipsis(0, 5, kTestFont, 0, "azb", pixels.data(), kPicWidth, whole);
    EXPECT_EQ(Row(5, 0, 5), (std::vector<uint16_t>{kColourA, kColourA, kColourB, kColourB, kColourB,
                                                   kBackground}));
}

TEST_F(FontTable, WrappedLinesAfterTheFirstStartWithTheIndent) {
    CFontTable& table = MakeFonts();
    // Three lines of 10 rows are drawn, so the buffer is enlarged to match the 40 rows of the clip
    // rectangle.
    pixels.resize(kPicWidth * 40, kBackground);
    // Width 7: "ab", then "  cd", then "  ab"; each line 10 below the last.
    EXPECT_EQ(table.DrawTextWrapped(0, 0, kTestFont, 0, "ab cd ab", 7, pixels.data(), kPicWidth,
                                    {0, 0, kPicWidth, 40}, 2, 10),
              30);
    // Line 1 at y = baseline 2: a's rows 0 to 2 from column 0.
    EXPECT_EQ(At(0, 0), kColourA);
    // Line 2 at y = 10 + 2: c (2 high) on rows 11 and 12, from column 2.
    EXPECT_EQ(At(1, 11), kBackground);
    EXPECT_EQ(At(2, 11), kColourC);
    // d follows the indent of 2 and c's 2 columns, so it starts at column 4; its three rows up to
    // the baseline at 12 are 10 to 12.
    EXPECT_EQ(At(4, 10), kColourD);  // d reaches 3 above and 2 below the line
    // Line 3 at y = 20 + 2: a again two columns in.
    EXPECT_EQ(At(1, 20), kBackground);
    // a is 3 high and ends on the baseline at row 22, so its top row is 20.
    EXPECT_EQ(At(2, 20), kColourA);
}

// With a line height of 0 each line advances by its own measured height, and the result is the sum
// 4 + 5 = 9. Null text draws nothing and gives 0.
TEST_F(FontTable, WrappedHeightsWithoutALineHeight) {
    CFontTable& table = MakeFonts();
    // "ab" is 4 high (3 up, 1 down), "cd" 5 (3 up, 2 down).
    EXPECT_EQ(table.DrawTextWrapped(0, 0, kTestFont, 0, "ab cd", 7, pixels.data(), kPicWidth, whole,
                                    0, 0),
              9);
    EXPECT_EQ(At(0, 0), kColourA);
    // c stands at column 0, so the blank at which the line was broken is not drawn.
    EXPECT_EQ(At(0, 5), kColourC);  // line 2 at y = 4 + baseline 2, c's top one row up
    EXPECT_EQ(table.DrawTextWrapped(0, 0, kTestFont, 0, nullptr, 7, pixels.data(), kPicWidth, whole,
                                    0, 0),
              0);
}

// What matters here is that the calls return: if no character fitted beside the indent, a line
// would use up no text and the wrapping could not advance.
TEST_F(FontTable, IndentWiderThanTheWidthEnds) {
    CFontTable& table = MakeFonts();
    int32_t w, h, b;
    // Four blanks of indent leave no room in width 3: lines go on without the indent.
    EXPECT_EQ(table.GetWrappedTextExtent(kTestFont, "ab ab ab", 3, &w, &h, &b, 4), 1);
    EXPECT_GT(h, 0);
    EXPECT_GT(table.DrawTextWrapped(0, 0, kTestFont, 0, "ab cd ab cd", 3, pixels.data(), kPicWidth,
                                    whole, 50, 1),
              0);
    // A word wider than the width after an indent.
    EXPECT_GT(table.DrawTextWrapped(0, 0, kTestFont, 0, "a xxxxxxxx", 5, pixels.data(), kPicWidth,
                                    whole, 3, 1),
              0);
}

// The filter works on a copy of the text, so the caller's buffer must still read "ab" after the
// draw.
TEST_F(FontTable, FilterDrawsAFilteredCopy) {
    CFontTable& table = MakeFonts();
    g_App->obscenityFilter = 1;
    g_App->obsceneCount = 1;
    std::strcpy(g_App->obsceneWords[0], "ab");
    char text[] = "ab";
    // The masked "*!" has no glyphs in the test font: nothing is drawn.
    table.DrawText(0, 5, kTestFont, 0, text, pixels.data(), kPicWidth, whole);
    EXPECT_EQ(At(0, 5), kBackground);
    EXPECT_STREQ(text, "ab");
    // The bypass draws the listed word unmasked while the filter is still on. It is a global, so
    // it is cleared again below for the tests that follow.
    g_FilterBypass = true;
    table.DrawText(0, 5, kTestFont, 0, text, pixels.data(), kPicWidth, whole);
    EXPECT_EQ(At(0, 5), kColourA);
    g_FilterBypass = false;
    g_App->obscenityFilter = 0;
    // Starts at column 8 because the draw before it has already coloured columns 0 to 4 of this
    // row.
    table.DrawTextEllipsis(8, 5, kTestFont, 0, text, pixels.data(), kPicWidth, whole);
    EXPECT_EQ(At(8, 5), kColourA);
}

}  // namespace
