#include <gtest/gtest.h>

#include "FontTestSupport.h"

namespace {

using FontMeasure = FontTest;

TEST_F(FontMeasure, TextExtent) {
    CFontTable& table = MakeFonts();
    struct Case {
        const char* text;
        int32_t width, height, baseline;
    };
    const Case cases[] = {
        {"", 0, 0, -1},
        {"a", 2, 3, 2},
        {"ab", 5, 4, 2},  // b reaches one row below the line
        {"cd", 4, 5, 2},  // d: three up, two down
        {"a\x01"
         "b",
         5, 4, 2},  // the control character is skipped
        {" ", 1, 1, 0},
        {"z", 0, 0, -1},  // no glyph, no size
    };
    for (const Case& c : cases) {
        int32_t w = -9, h = -9, b = -9;
        EXPECT_EQ(table.GetTextExtent(kTestFont, c.text, &w, &h, &b), 1) << c.text;
        EXPECT_EQ(w, c.width) << c.text;
        EXPECT_EQ(h, c.height) << c.text;
        EXPECT_EQ(b, c.baseline) << c.text;
    }
    int32_t w = -9, h = -9, b = -9;
    EXPECT_EQ(table.GetTextExtent(8, "ab", &w, &h, &b), 0);
    EXPECT_EQ(w, -9);  // untouched for an absent font
}

TEST_F(FontMeasure, WrapPosition) {
    CFontTable& table = MakeFonts();
    struct Case {
        const char* text;
        int32_t width, index;
    };
    // Widths a 2, b 3, c 2, d 2, blank 1, x 4.
    const Case cases[] = {
        {"ab cd", 7, 1},  // ends inside c: the line ends before the blank
        {"abcd", 7, 2},   // no blank: before the character that passes the width
        {"ab", 7, -1},    // fits
        {"", 7, -1},         {"ab cd", 10, -1},  // exactly the width
        {"ab cd", 5, 1},                         // the blank itself passes the width
        {" ab", 4, 1},                           // a blank at index 0 or 1 offers no break
        {"x", 3, -1},                            // the first character alone is too wide
        {"ab cd ab", 9, 1},                      // the last break before the width was passed
        {"ab cd ab", 12, 4}, {"a\xE9", 6, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.FindWrapPos(kTestFont, c.text, c.width), c.index)
            << c.text << " in " << c.width;
    EXPECT_EQ(table.FindWrapPos(25, "abcd", 1), -1);
}

TEST_F(FontMeasure, WidthOfAPrefix) {
    CFontTable& table = MakeFonts();
    EXPECT_EQ(table.GetTextWidthN(kTestFont, 2, "abc"), 5);
    EXPECT_EQ(table.GetTextWidthN(kTestFont, 0, "abc"), 0);
    EXPECT_EQ(table.GetTextWidthN(kTestFont, 10, "abc"), 7);  // stops at the end
    EXPECT_EQ(table.GetTextWidthN(8, 2, "abc"), 0);
}

TEST_F(FontMeasure, CharacterUnderAPixel) {
    CFontTable& table = MakeFonts();
    struct Case {
        int32_t x, index;
    };
    // a covers 1 to 2, b 3 to 5, c 6 to 7.
    const Case cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 3}, {100, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(table.CharIndexAtX(kTestFont, "abc", c.x), c.index) << c.x;
    EXPECT_EQ(table.CharIndexAtX(kTestFont, "", 5), 0);
}

TEST_F(FontMeasure, CaretInTheWrappedText) {
    CFontTable& table = MakeFonts();
    struct Case {
        int32_t index, x, y;
    };
    // Width 7: "ab" (4 high), then " cd" with its blank kept.
    const Case cases[] = {{0, 0, 0}, {1, 2, 0},  {2, 0, 4}, {3, 1, 4},
                          {5, 5, 4}, {10, 5, 4}, {-1, 0, 0}};
    for (const Case& c : cases) {
        int32_t x = -9, y = -9;
        table.GetWrappedCharPos(kTestFont, c.index, "ab cd", 7, &x, &y);
        EXPECT_EQ(x, c.x) << c.index;
        EXPECT_EQ(y, c.y) << c.index;
    }
}

TEST_F(FontMeasure, FittingCharacters) {
    CFontTable& table = MakeFonts();
    struct Case {
        int32_t maxX, maxY, count;
    };
    // Carets of "ab cd" in width 7: 0 (0,0), 1 (2,0), 2 (0,4), 3 (1,4), 4 (3,4), 5 (5,4).
    const Case cases[] = {{10, 10, 5}, {3, 10, 4}, {10, 3, 1}, {1, 0, 0}, {0, 4, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(table.CountFittingChars(kTestFont, "ab cd", 7, c.maxX, c.maxY), c.count)
            << c.maxX << "," << c.maxY;
}

TEST_F(FontMeasure, WrappedExtent) {
    CFontTable& table = MakeFonts();
    int32_t w, h, b;
    EXPECT_EQ(table.GetWrappedTextExtent(kTestFont, "ab cd", 7, &w, &h, &b, 0), 1);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(b, 2);
    // With indent 2 the second line is "  cd": 6 wide.
    table.GetWrappedTextExtent(kTestFont, "ab cd", 7, &w, &h, &b, 2);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(table.GetWrappedTextExtent(kTestFont, "ab cd ab", 7, &w, &h, &b, 2), 1);
    EXPECT_EQ(w, 7);   // "ab", "  cd", "  ab"
    EXPECT_EQ(h, 13);  // 4 + 5 + 4
    EXPECT_EQ(table.GetWrappedTextExtent(8, "ab", 7, &w, &h, &b, 0), 0);
    EXPECT_EQ(h, 0);
}

TEST_F(FontMeasure, GlyphQueries) {
    CFontTable& table = MakeFonts();
    EXPECT_TRUE(table.HasFont(kTestFont));
    EXPECT_FALSE(table.HasFont(8));
    EXPECT_TRUE(table.HasGlyph(kTestFont, 'a'));
    EXPECT_FALSE(table.HasGlyph(kTestFont, 'z'));
    EXPECT_FALSE(table.HasGlyph(kTestFont, 0x1F));
    EXPECT_EQ(table.GetCharWidth(kTestFont, 'b'), 3);
    EXPECT_EQ(table.GetCharWidth(26, 'b'), 0);
}

}  // namespace
