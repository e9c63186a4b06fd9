#pragma once
// A fonts.mul of small glyphs of known sizes, and a picture to draw text into.
#include <optional>
#include <vector>

#include "BlitterTestSupport.h"
#include "fixtures/FontsFile.h"
#include "world/CFontTable.h"

// Glyph colours, none of them grey.
constexpr uint16_t kColourA = 0x0C01, kColourB = 0x0C02, kColourC = 0x0C03, kColourD = 0x0C04;
constexpr uint16_t kColourDot = 0x0C05, kColourE9 = 0x0C06, kColourX = 0x0C07;

// Widths: a 2, b 3, c 2, d 2, blank 1, '.' 1, x 4, 0xE9 5. Heights above the line (height -
// offset) and below it (offset): a 3/0, b 3/1, c 2/0, d 3/2, blank 1/0.
inline FixtureFont TestFont() {
    FixtureFont font;
    font['a'] = SolidGlyph(2, 3, 0, kColourA);
    font['b'] = SolidGlyph(3, 4, 1, kColourB);
    font['c'] = SolidGlyph(2, 2, 0, kColourC);
    font['d'] = SolidGlyph(2, 5, 2, kColourD);
    font[' '] = SolidGlyph(1, 1, 0, 0);
    font['.'] = SolidGlyph(1, 1, 0, kColourDot);
    font['x'] = SolidGlyph(4, 1, 0, kColourX);
    font[0xE9] = SolidGlyph(5, 2, 0, kColourE9);
    // A grey pixel and a nearly grey one.
    font['g'] = FixtureGlyph{2, 1, 0, {0x4210, 0x4211}};
    return font;
}

constexpr int32_t kTestFont = 9;  // hue mode 0 after loading
constexpr int32_t kGreyFont = 1;  // hue mode 1
constexpr int32_t kPicWidth = 24, kPicHeight = 16;
constexpr uint16_t kBackground = 0x5555;

struct FontTest : BlitterTest {
    std::vector<uint16_t> pixels = std::vector<uint16_t>(kPicWidth * kPicHeight, kBackground);
    Rect whole{0, 0, kPicWidth, kPicHeight};

    void TearDown() override {
        g_FontTable.Destroy();
        g_FilterBypass = false;
        BlitterTest::TearDown();
    }
    // fonts.mul in the program folder with the test font as fonts 1 and 9.
    CFontTable& MakeFonts() {
        std::vector<std::optional<FixtureFont>> fonts(10);
        fonts[kGreyFont] = TestFont();
        fonts[kTestFont] = TestFont();
        fixtures::WriteFixtureFile(g_App->installFolder, "fonts.mul", FontsFile(fonts));
        return g_FontTable.Construct();
    }
    uint16_t At(int32_t x, int32_t y) const { return pixels[y * kPicWidth + x]; }
    // The colours of row y from x0 to x1 inclusive.
    std::vector<uint16_t> Row(int32_t y, int32_t x0, int32_t x1) const {
        return std::vector<uint16_t>(pixels.begin() + y * kPicWidth + x0,
                                     pixels.begin() + y * kPicWidth + x1 + 1);
    }
};
