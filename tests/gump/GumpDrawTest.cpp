/*
 * Draws gumps over a known world picture in the back buffer and checks single pixels, saved parts
 * and pointer hits. A test adds gumps, calls DrawOnly with a screen rectangle, and compares points
 * with a gump's colour or with WorldAt, the world's own pixel there. SavedCount is read between
 * DrawOnly and Present, while the covered parts are still held. Where something was drawn, Present
 * has to run before BufferHoldsTheWorld, since the saved parts are back in the buffer only after
 * it.
 */
#include "GumpTestKit.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/PictureEntries.h"

namespace {

// Run in both pixel layouts.
class GumpDraw : public DrawFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        g_Config.use565 = GetParam();
        DrawFixture::SetUp();
        // In the 5-6-5 layout the lowest green bit alone is a colour, not transparency.
        c1 = g_Config.use565 ? 0x0020 : Colour(31, 0, 0);
        c2 = Colour(0, 31, 0);
        c3 = Colour(31, 31, 31);
    }

    // A 4 x 3 picture with holes: row by row c1 0 c2 c3 / 0 c1 c1 0 / c3 c3 0 c2.
    TestGump* Patterned(int32_t left, int32_t top) {
        TestGump* g = Add(nullptr, "G", left, top, 4, 3);
        const uint16_t pixels[] = {c1, 0, c2, c3, 0, c1, c1, 0, c3, c3, 0, c2};
        std::copy(std::begin(pixels), std::end(pixels), g->frames[0].picture->Pixels());
        return g;
    }

    // Set in SetUp because c1 depends on the layout; zero is kept for holes.
    uint16_t c1 = 0, c2 = 0, c3 = 0;
};

TEST_P(GumpDraw, TheFrameIsCopiedClippedWithZeroTransparent) {
    Patterned(10, 10);
    // Right and bottom are exclusive: screen columns 11 and 12 and rows 10 to 12 are drawn. Row 10
    // of the picture is c1 0 c2 c3, so x = 11 meets the hole and x = 12 shows c2.
    DrawOnly({11, 10, 13, 13});  // local columns 1 and 2
    EXPECT_EQ(At(11, 10), WorldAt(11, 10));
    EXPECT_EQ(At(12, 10), c2);
    EXPECT_EQ(At(11, 11), c1);
    EXPECT_EQ(At(12, 11), c1);
    EXPECT_EQ(At(11, 12), c3);
    EXPECT_EQ(At(12, 12), WorldAt(12, 12));
    // The first four are solid corners of the picture outside the rectangle, so a missing clip
    // would colour them; (11, 13) is just below the picture.
    for (auto [x, y] : {std::pair{10, 10}, {13, 10}, {10, 12}, {13, 12}, {11, 13}})
        EXPECT_EQ(At(x, y), WorldAt(x, y)) << x << "," << y;
    EXPECT_EQ(Manager().Canvas().SavedCount(), 1);
    Present();
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_P(GumpDraw, AnOpaqueGumpCopiesItsZeroPixels) {
    TestGump* g = Patterned(10, 10);
    g->kinds = kOpaque;
    DrawOnly({0, 0, 640, 480});
    EXPECT_EQ(At(11, 10), 0);
    EXPECT_EQ(At(10, 10), c1);
    Present();
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_P(GumpDraw, ChildrenAreClippedToTheirParentAndDrawnOverIt) {
    TestGump* parent = Add(nullptr, "P", 0, 0, 10, 10, 0, c1);
    Add(parent, "back", 8, 8, 5, 5, 0, c2);
    Add(parent, "front", 9, 9, 5, 5, 0, c3);
    DrawOnly({0, 0, 640, 480});
    EXPECT_EQ(At(7, 7), c1);
    // Only the back child covers (8, 8); both cover (9, 9), where the one added later wins.
    EXPECT_EQ(At(8, 8), c2);
    EXPECT_EQ(At(9, 9), c3);
    EXPECT_EQ(At(10, 10), WorldAt(10, 10));  // inside the children, outside the parent
    EXPECT_EQ(At(12, 9), WorldAt(12, 9));
    // Only top-level gumps are saved; the parent's box holds its children.
    EXPECT_EQ(Manager().Canvas().SavedCount(), 1);
    Present();
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_P(GumpDraw, AHiddenGumpAndItsChildrenAreNeitherSavedNorDrawn) {
    TestGump* parent = Add(nullptr, "P", 0, 0, 10, 10, 0, c1);
    Add(parent, "c", 2, 2, 5, 5, 0, c2);
    // Only the parent is hidden; the child's own flag is left alone.
    parent->visible = 0;
    DrawOnly({0, 0, 640, 480});
    EXPECT_EQ(Manager().Canvas().SavedCount(), 0);
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_P(GumpDraw, AFrameWithoutPictureIsNeverRead) {
    TestGump* empty = Add(nullptr, "E", 0, 0, 10, 10, 0, 0);
    Add(empty, "c", 2, 2, 2, 2, 0, c2);
    TestGump* pastTheFrames = Add(nullptr, "F", 20, 0, 10, 10, 0, c1);
    pastTheFrames->currentFrame = 5;
    DrawOnly({0, 0, 640, 480});
    EXPECT_EQ(At(0, 0), WorldAt(0, 0));
    EXPECT_EQ(At(2, 2), c2);  // the children still show
    EXPECT_EQ(At(20, 0), WorldAt(20, 0));
    // (3, 3) is also inside the child's 2 x 2 box, so HitTest answers for the gump's own pixels
    // only.
    EXPECT_FALSE(empty->HitTest(3, 3));
    EXPECT_FALSE(pastTheFrames->HitTest(3, 3));
    Present();
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_P(GumpDraw, APictureSmallerThanTheGumpIsNotReadPastItsEnd) {
    TestGump* g = Add(nullptr, "G", 0, 0, 8, 4, 0, 0);
    // The gump is 8 x 4 but the picture holds 16 pixels, so (0, 2) would be index 2 * 8 + 0 = 16,
    // one past the end.
    g->frames[0].picture = std::make_unique<Bitmap16>(8, 2);
    std::fill_n(g->frames[0].picture->Pixels(), 16, c3);
    DrawOnly({0, 0, 640, 480});
    EXPECT_EQ(At(7, 1), c3);
    EXPECT_EQ(At(0, 2), WorldAt(0, 2));
    EXPECT_TRUE(g->HitTest(7, 1));
    EXPECT_FALSE(g->HitTest(0, 2));
    Present();
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_P(GumpDraw, SavedPartsAreHeldToTheScreen) {
    Add(nullptr, "left top", -5, -5, 10, 10, 0, c1);
    Add(nullptr, "right bottom", 635, 475, 10, 10, 0, c2);
    Add(nullptr, "off screen", 700, 100, 10, 10, 0, c3);
    DrawOnly({0, 0, 640, 480});
    // The two corner gumps keep a 5 x 5 part each on the screen; the third starts at x = 700,
    // beyond the width of 640, and adds nothing.
    EXPECT_EQ(Manager().Canvas().SavedCount(), 2);
    EXPECT_EQ(At(0, 0), c1);
    EXPECT_EQ(At(4, 4), c1);
    EXPECT_EQ(At(639, 479), c2);
    Present();
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_P(GumpDraw, MoreThanAHundredGumpsAreAllSavedAndRestored) {
    // Thirty columns and five rows at a step of 20 leave 5 pixels between gumps, so each needs its
    // own saved part.
    for (int32_t i = 0; i < 150; ++i)
        Add(nullptr, "g", (i % 30) * 20, (i / 30) * 20, 15, 15, 0, c2);
    DrawOnly({0, 0, 640, 480});
    EXPECT_EQ(Manager().Canvas().SavedCount(), 150);
    EXPECT_EQ(At(29 * 20 + 14, 4 * 20 + 14), c2);  // the last one is drawn
    Present();
    EXPECT_EQ(Manager().Canvas().SavedCount(), 0);
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_P(GumpDraw, HitTestReadsTheFrameOrTheArt) {
    TestGump* g = Patterned(0, 0);
    EXPECT_TRUE(g->HitTest(0, 0));
    EXPECT_FALSE(g->HitTest(1, 0));
    EXPECT_TRUE(g->HitTest(3, 2));
    EXPECT_FALSE(g->HitTest(4, 0));
    EXPECT_FALSE(g->HitTest(-1, 0));
    EXPECT_FALSE(g->HitTest(0, 3));

    // Gump art 7: 6 x 5, with a hole at (1, 1).
    fixtures::DataFilesEnvironment files(true);
    fixtures::WriteMinimalDataFiles(files.ProgramFolder());
    std::vector<uint16_t> art(6 * 5, 0x0020);
    art[1 * 6 + 1] = 0;
    WriteGumpFiles(files.ProgramFolder(), {{7, GumpEntryFromPixels(6, 5, art)}});
    files.Open();
    // From here the art decides: (1, 0) is a hole in the frame but solid in the art.
    g->gumpArtId = 7;
    EXPECT_TRUE(g->HitTest(1, 0));  // the art's pixel, not the frame's
    EXPECT_FALSE(g->HitTest(1, 1));
    EXPECT_TRUE(g->HitTest(5, 4));  // inside the art, outside the gump's own size
    EXPECT_FALSE(g->HitTest(6, 0));
    EXPECT_FALSE(g->HitTest(0, 5));
    g->gumpArtId = 8;  // missing art
    // The frame is solid at (0, 0), so a miss shows that there is no falling back to it.
    EXPECT_FALSE(g->HitTest(0, 0));
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, GumpDraw, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "rgb565" : "rgb555";
                         });

}  // namespace
