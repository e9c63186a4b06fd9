/*
 * Checks how a nine-piece background, a three-piece bar and a highlight bar are painted into a
 * small bitmap. Each test opens a few made-up arts at ids counted from kBase, fills a picture with
 * a known pixel, calls one painter and compares the outcome pixel by pixel. The fixture runs each
 * test in both pixel layouts, so expected colours are turned into the layout under test before
 * they are compared.
 */
#include "ControlTestKit.h"
#include "gump/BackgroundPainters.h"

namespace {

constexpr int32_t kBase = 40;
// What the picture holds before painting, in its own layout.
constexpr uint16_t kUnder = 0x1234;

// Piece i: colour (i + 1, 0, 1), its top-left pixel (i + 1, 0, 2) to show where each copy
// starts.
uint16_t Plain(int i) {
    // Piece numbers end at 8, so i + 1 fits the five-bit red channel, and the low bit keeps the
    // colour off 0, which marks a hole. Piece 4 gives 5 << 10 | 1 = 0x1401.
    return static_cast<uint16_t>((i + 1) << 10 | 1);
}
uint16_t Marker(int i) {
    return static_cast<uint16_t>((i + 1) << 10 | 2);
}
// Pixels run row by row, so the hole (2, 2) of a 3 x 3 piece is index 2 * 3 + 2 = 8. A negative
// first coordinate means no hole.
PictureEntry PieceArt(int i, int32_t w, int32_t h, std::pair<int, int> hole = {-1, -1}) {
    std::vector<uint16_t> pixels(size_t(w) * h, Plain(i));
    pixels[0] = Marker(i);
    if (hole.first >= 0) pixels[size_t(hole.second) * w + hole.first] = 0;
    return GumpEntryFromPixels(w, h, pixels);
}

class Painters : public ControlFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Set before the base fixture, so that its setup and the arts opened later see the layout
        // under test.
        g_Config.use565 = GetParam();
        ControlFixture::SetUp();
    }
    // Corners 2 x 2, top and bottom edges 3 x 2, side edges 2 x 3, centre 3 x 3 with a hole
    // at (2, 2); those in skip left out.
    void OpenNinePieces(std::vector<int> skip = {}) {
        // Row by row: 0 to 2 are the top, 3 to 5 the middle, 6 to 8 the bottom.
        const std::pair<int32_t, int32_t> sizes[9] = {{2, 2}, {3, 2}, {2, 2}, {2, 3}, {3, 3},
                                                      {2, 3}, {2, 2}, {3, 2}, {2, 2}};
        std::map<uint32_t, PictureEntry> arts;
        for (int i = 0; i < 9; ++i) {
            // A skipped piece never enters the map, so its id has no art at all rather than an
            // empty one.
            if (std::find(skip.begin(), skip.end(), i) != skip.end()) continue;
            arts[kBase + i] = PieceArt(i, sizes[i].first, sizes[i].second,
                                       i == 4 ? std::pair{2, 2} : std::pair{-1, -1});
        }
        OpenData(arts);
    }
    static Bitmap16 Picture(uint16_t w, uint16_t h, uint16_t fill = kUnder) {
        Bitmap16 picture(w, h);
        std::fill_n(picture.Pixels(), picture.PixelCount(), fill);
        return picture;
    }
    static uint16_t Shown(uint16_t colour) { return g_Config.use565 ? To565(colour) : colour; }
    // Each row a string: a digit is piece n's colour, a letter (a = piece 0) its marker,
    // '.' the pixel that was there.
    static void ExpectPicture(const Bitmap16& picture, const std::vector<std::string>& rows) {
        ASSERT_EQ(rows.size(), size_t(picture.height));
        for (int32_t y = 0; y < picture.height; ++y)
            for (int32_t x = 0; x < picture.width; ++x) {
                char c = rows[size_t(y)][size_t(x)];
                // The dot has to be tested first: it sorts below '9' and would otherwise count as
                // piece '.' - '0' = -2.
                uint16_t want = c == '.'   ? kUnder
                                : c <= '9' ? Shown(Plain(c - '0'))
                                           : Shown(Marker(c - 'a'));
                EXPECT_EQ(picture.Pixels()[y * picture.width + x], want) << x << "," << y;
            }
    }
};

// The corners leave 7 pixels each way, so copies of 3 start at 2, 5 and 8, and the last is covered
// from 9 on by the right or bottom pieces. The centre's hole shows at 2 + 2 = 4 and 5 + 2 = 7; the
// third, at 10, lies under the edge.
TEST_P(Painters, NinePiecesFillThePictureWithEdgesAndCentreRepeatedAndCut) {
    OpenNinePieces();
    Bitmap16 picture = Picture(11, 11);
    DrawResizableBackground(kBase, picture, 0);
    ExpectPicture(picture, {
                               "a0b11b11bc2",
                               "00111111122",
                               "d3e44e44ef5",
                               "33444444455",
                               "3344.44.455",
                               "d3e44e44ef5",
                               "33444444455",
                               "3344.44.455",
                               "d3e44e44ef5",
                               "g6h77h77hi8",
                               "66777777788",
                           });
}

// The other eight pieces are there, yet nothing after piece 0 appears: a missing top edge ends the
// painting.
TEST_P(Painters, WithoutATopEdgeOnlyTheTopLeftCornerIsDrawn) {
    OpenNinePieces({1});
    Bitmap16 picture = Picture(6, 5);
    DrawResizableBackground(kBase, picture, 7);
    ExpectPicture(picture, {"a0....", "00....", "......", "......", "......"});
}

// Unlike a missing top edge, these gaps stop nothing: the right edge and the bottom row are still
// painted, and the old pixels show where pieces 3 and 4 would be.
TEST_P(Painters, MissingSideAndCentrePiecesAreSkipped) {
    OpenNinePieces({3, 4});
    Bitmap16 picture = Picture(7, 7);
    DrawResizableBackground(kBase, picture, 0);
    ExpectPicture(picture, {
                               "a0b11c2",
                               "0011122",
                               ".....f5",
                               ".....55",
                               ".....55",
                               "g6h77i8",
                               "6677788",
                           });
}

TEST_P(Painters, AThreePieceBarHasItsCapsAtBothEnds) {
    OpenData({{kBase, PieceArt(0, 2, 2)},
              {kBase + 1, PieceArt(1, 3, 2)},
              {kBase + 2, PieceArt(2, 2, 2)}});
    Bitmap16 picture = Picture(11, 3);
    DrawThreePieceBar(kBase, picture);
    // The middle starts at 2, 5 and 8 (8 < 11 - 2); the right cap covers its cut last copy.
    ExpectPicture(picture, {"a0b11b11bc2", "00111111122", "..........."});
}

// With the middle piece missing not even the caps are drawn, though both have art.
TEST_P(Painters, AThreePieceBarNeedsAllThreePieces) {
    OpenData({{kBase, PieceArt(0, 2, 2)}, {kBase + 2, PieceArt(2, 2, 2)}});
    Bitmap16 picture = Picture(8, 2);
    DrawThreePieceBar(kBase, picture);
    ExpectPicture(picture, {"........", "........"});
}

TEST_P(Painters, HighlightBarBlendsWithWhiteWhereTheEndsHavePixels) {
    // Left end 2 x 2 without (1, 0); right end 2 x 2 without (0, 1).
    OpenData({{kBase, GumpEntryFromPixels(2, 2, {1, 0, 1, 1})},
              {kBase + 1, GumpEntryFromPixels(2, 2, {1, 1, 0, 1})}});
    // Grey 16 in every five-bit channel: half of it plus half of white is 8 + 15 = 23; the
    // six-bit green of 5-6-5 goes from 32 to 16 + 31 = 47.
    const uint16_t grey = Colour(16, 16, 16);
    // The channels packed: 23 << 11 | 47 << 5 | 23 is 0xBDF7, and 23 << 10 | 23 << 5 | 23 is
    // 0x5EF7.
    const uint16_t lit = g_Config.use565 ? 0xBDF7 : 0x5EF7;
    Bitmap16 picture = Picture(10, 4, grey);
    // The bar covers x 1 to 8. The left end's gap falls on (2, 1), the right end, starting at 7,
    // has its gap on (7, 2), and the stretch between them is lit without any art.
    HighlightBar(1, 1, 8, kBase, picture);
    const char* rows[] = {"..........", ".L.LLLLLL.", ".LLLLLL.L.", ".........."};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 10; ++x)
            EXPECT_EQ(picture.Pixels()[y * 10 + x], rows[y][x] == 'L' ? lit : grey)
                << x << "," << y;
}

// The bar spans x -3 to 8 and y -1 to 1, so both ends fall outside the 4 x 2 picture and its eight
// pixels all belong to the stretch between them.
TEST_P(Painters, HighlightBarStaysInsideThePicture) {
    OpenData({{kBase, SolidArt(2, 3, 1)}, {kBase + 1, SolidArt(2, 3, 1)}});
    const uint16_t grey = Colour(16, 16, 16);
    const uint16_t lit = g_Config.use565 ? 0xBDF7 : 0x5EF7;
    Bitmap16 picture = Picture(4, 2, grey);
    HighlightBar(-3, -1, 12, kBase, picture);
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(picture.Pixels()[i], lit) << i;
}

INSTANTIATE_TEST_SUITE_P(Layouts, Painters, testing::Bool(),
                         [](const auto& info) { return info.param ? "rgb565" : "rgb555"; });

}  // namespace
