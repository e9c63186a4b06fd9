#include "ingame/ScrollBackground.h"

#include "gump/SimpleGumpTestKit.h"

namespace {

class ScrollBackgroundTest : public SimpleGumpFixture {
protected:
    // Top 100 (10 x 6, colour 1), middles 101 (6 x 5, colour 2) and 102 (6 x 4, colour 3),
    // bottom 103 (10 x 3, colour 4 with a transparent last row).
    std::map<uint32_t, PictureEntry> Art() {
        std::vector<uint16_t> bottom(30, 4);
        std::fill(bottom.begin() + 20, bottom.end(), uint16_t{0});
        return {{100, SolidArt(10, 6, 1)},
                {101, SolidArt(6, 5, 2)},
                {102, SolidArt(6, 4, 3)},
                {103, GumpEntryFromPixels(10, 3, bottom)}};
    }
    // The colours of one column from row 0 down.
    static std::vector<uint16_t> Column(const Bitmap16& picture, int32_t x) {
        std::vector<uint16_t> column;
        for (int32_t y = 0; y < picture.height; ++y) column.push_back(PixelOf(&picture, x, y));
        return column;
    }
    static std::vector<uint16_t> Rows(std::initializer_list<std::pair<int, uint16_t>> runs) {
        std::vector<uint16_t> column;
        for (auto [count, colour] : runs) column.insert(column.end(), count, colour);
        return column;
    }
};

TEST_F(ScrollBackgroundTest, MiddlePiecesAlternateDownToTheBottomPieceAndAreClippedAboveIt) {
    Open(Art());
    Bitmap16 picture(20, 40);
    // y 2, bottom margin 5: the bottom piece's foot lies at 40 - 3 - 5 = 32, and it is drawn
    // from row 31. Middles start at 2 + 6 - 1 = 7, centred at x 2: 101 at 7, 102 at 12, 101 at
    // 16, 102 at 21, 101 at 25, 102 at 30 cut below row 32.
    DrawScrollBackground(100, 2, picture, 2, 5);
    EXPECT_EQ(
        Column(picture, 4),
        Rows({{2, 0}, {5, 1}, {5, 2}, {4, 3}, {5, 2}, {4, 3}, {5, 2}, {1, 3}, {2, 4}, {7, 0}}));
    EXPECT_EQ(Column(picture, 0), Rows({{2, 0}, {6, 1}, {32, 0}}));
    EXPECT_EQ(Column(picture, 11), Rows({{31, 0}, {2, 4}, {7, 0}}));
}

TEST_F(ScrollBackgroundTest, AMissingMiddlePieceEndsTheMiddle) {
    std::map<uint32_t, PictureEntry> art = Art();
    art.erase(102);
    Open(art);
    Bitmap16 picture(20, 40);
    DrawScrollBackground(100, 2, picture, 2, 5);
    EXPECT_EQ(Column(picture, 4), Rows({{2, 0}, {5, 1}, {5, 2}, {19, 0}, {2, 4}, {7, 0}}));
}

TEST_F(ScrollBackgroundTest, WithoutAFirstMiddlePieceOnlyTheTopIsDrawn) {
    std::map<uint32_t, PictureEntry> art = Art();
    art.erase(101);
    Open(art);
    Bitmap16 picture(20, 40);
    DrawScrollBackground(100, 2, picture, 2, 5);
    EXPECT_EQ(Column(picture, 4), Rows({{2, 0}, {6, 1}, {32, 0}}));
}

}  // namespace
