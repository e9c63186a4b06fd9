/*
 * Checks the frame that DrawGumpsAndPresent shows and that the back buffer holds only the world
 * again afterwards. The buffer is a ring whose start moves with g_RingOffset, so a screen
 * rectangle may have to be drawn in several pieces. The parameterized fixture paints gumps with
 * holes over the world, and Expected composes the same picture pixel by pixel without any ring,
 * for comparison. The single tests below take the edge cases: an empty rectangle, a back buffer
 * not yet made, a rectangle beyond the screen and an offset outside the ring.
 */
#include "GumpTestKit.h"

namespace {

struct PresentCase {
    const char* name;
    // Ring index of the screen's first pixel. Screen index i is found at (ringOffset + i) modulo
    // 307200.
    int32_t ringOffset;
    Rect rect;
    // With offset 1000 the wrap is at row 478, column 280. Left of that column the whole screen
    // splits into rows 0 to 478 and row 479, right of it into rows 0 to 477 and 478 to 479, which
    // makes 4 pieces. A rectangle that ends above row 478 is not cut at all, even if it spans
    // column 280.
    int32_t pieces;  // how often each top-level gump is asked to draw
    bool use565;
};
// GoogleTest finds this by the argument's namespace and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const PresentCase& c, std::ostream* out) {
    *out << c.name;
}

class GumpPresent : public DrawFixture, public testing::WithParamInterface<PresentCase> {
protected:
    void SetUp() override {
        // The parameters go in before the base set-up, so that it and the painting after it
        // already run with this colour format and offset.
        g_Config.use565 = GetParam().use565;
        g_RingOffset = GetParam().ringOffset;
        DrawFixture::SetUp();
        // From the back: gumps across the ring's wrap points, at the screen's edges, with
        // holes, and a child.
        AddPicture("big", 100, 200, 300, 200);
        AddPicture("edge", 600, 460, 100, 50);
        AddPicture("left", -20, 470, 60, 30);
        // Spans columns 250 to 309 and rows 470 to 479, so the wrap point of offset 1000 lies
        // inside it.
        AddPicture("wrap", 250, 470, 60, 10);
        TestGump* top = AddPicture("top", 0, 0, 640, 3);
        // Reaches past its parent to the right and below: of its 20 x 5 pixels only columns 630 to
        // 639 in rows 1 and 2 may show.
        TestGump* child = new TestGump(630, 1, 20, 5, 0, 0, "child");
        child->AddToParent(top);
        Paint(child, 9);
    }

    TestGump* AddPicture(const char* label, int32_t x, int32_t y, int32_t w, int32_t h) {
        TestGump* g = Add(nullptr, label, x, y, w, h, 0, 0);
        // The seed is the count so far, 0 to 4, so that no two pictures are alike and a wrong
        // stacking order shows up.
        Paint(g, static_cast<int32_t>(gumps_.size()));
        gumps_.push_back(g);
        return g;
    }
    static void Paint(TestGump* g, int32_t seed) {
        // Fill makes the picture, and the loop then overwrites its pixels. Every fifth one on a
        // row is 0, a hole: with seed 0 these are columns 0, 5, 10 of row 0 and 4, 9, 14 of row 1.
        g->Fill(1);
        for (int32_t j = 0; j < g->height; ++j)
            for (int32_t i = 0; i < g->width; ++i)
                g->frames[0].picture->Pixels()[j * g->width + i] =
                    (i + j + seed) % 5 == 0 ? 0 : Colour((i + seed) % 32, j % 32, 31 - seed);
    }

    // The screen as it must be presented: the world, then each gump and child from the back,
    // its opaque pixels inside the rectangle, a child only inside its parent.
    std::vector<uint16_t> Expected(const Rect& rect) {
        std::vector<uint16_t> screen(kRingSize);
        for (int32_t y = 0; y < kViewHeight; ++y)
            for (int32_t x = 0; x < kViewWidth; ++x) screen[y * kViewWidth + x] = WorldAt(x, y);
        // Goes from the tail towards the front, so that nearer gumps overwrite those behind.
        // Children follow their parent at once, and only one level of them is laid.
        for (CGump* g = Manager().tail; g; g = g->prev) {
            Rect box{g->x, g->y, g->x + g->width, g->y + g->height};
            Lay(screen, g, rect, box);
            for (CGump* c = g->lastChild; c; c = c->prev) {
                Rect inParent;
                ClipRect(rect, box, inParent);
                Lay(screen, c, inParent,
                    Rect{g->x + c->x, g->y + c->y, g->x + c->x + c->width,
                         g->y + c->y + c->height});
            }
        }
        return screen;
    }
    static void Lay(std::vector<uint16_t>& screen, const CGump* g, const Rect& clip,
                    const Rect& box) {
        // Bounds are half-open and held to the box, the clip and the screen, so an empty overlap
        // runs no loop. The picture is indexed from the box's own corner: for a gump at x -20,
        // screen column 0 reads picture column 20.
        for (int32_t y = std::max({box.top, clip.top, 0});
             y < std::min({box.bottom, clip.bottom, kViewHeight}); ++y)
            for (int32_t x = std::max({box.left, clip.left, 0});
                 x < std::min({box.right, clip.right, kViewWidth}); ++x) {
                uint16_t p =
                    g->frames[0].picture->Pixels()[(y - box.top) * g->width + (x - box.left)];
                if (p) screen[y * kViewWidth + x] = p;
            }
    }

    // The top-level gumps only. The child is left out, so its number of draws is not checked.
    std::vector<TestGump*> gumps_;
};

TEST_P(GumpPresent, ThePresentedFrameIsWorldAndGumpsAndTheWorldComesBack) {
    const PresentCase& c = GetParam();
    g_Calls.clear();
    Manager().DrawGumpsAndPresent(c.rect, true);

    EXPECT_EQ(g_Calls, (std::vector<std::string>{"present, animations advanced 1"}));
    EXPECT_EQ(headless::PresentCount(), 1);
    std::vector<uint16_t> expected = Expected(c.rect);
    int32_t wrong = 0;
    for (int32_t i = 0; i < kRingSize; ++i) {
        // Counts every wrong pixel but reports just the first five, to keep a broken frame from
        // flooding the output.
        if (Presented()[i] != expected[i] && ++wrong <= 5)
            ADD_FAILURE() << "screen " << i % kViewWidth << "," << i / kViewWidth;
    }
    EXPECT_EQ(wrong, 0);
    // Gumps outside the rectangle are asked as often as the others; clipping is left to the
    // drawing.
    for (TestGump* g : gumps_) EXPECT_EQ(g->draws, c.pieces) << g->label;
    EXPECT_TRUE(BufferHoldsTheWorld());
    EXPECT_EQ(Manager().presentRect, c.rect);
}

// The ring wraps at screen index 307200 - offset: offset 1000 wraps at row 478, column 280;
// a whole number of rows wraps at column 0; offset 307199 wraps after the first pixel. Pieces
// that come out empty are not drawn.
INSTANTIATE_TEST_SUITE_P(
    Ring, GumpPresent,
    testing::Values(PresentCase{"whole_at_0", 0, {0, 0, 640, 480}, 1, false},
                    PresentCase{"whole_at_0_565", 0, {0, 0, 640, 480}, 1, true},
                    PresentCase{"whole_at_1000", 1000, {0, 0, 640, 480}, 4, false},
                    PresentCase{"whole_at_1000_565", 1000, {0, 0, 640, 480}, 4, true},
                    PresentCase{"whole_at_rows", 640 * 100, {0, 0, 640, 480}, 2, false},
                    PresentCase{"whole_at_last", 307199, {0, 0, 640, 480}, 3, true},
                    PresentCase{"part_before_wrap", 1000, {10, 10, 600, 470}, 1, false},
                    PresentCase{"part_right_of_column", 1000, {300, 400, 640, 480}, 2, true},
                    PresentCase{"part_left_of_column", 1000, {0, 465, 200, 480}, 2, false},
                    PresentCase{"part_across_column", 1000, {200, 300, 400, 480}, 4, false},
                    PresentCase{
                        "part_across_column_to_wrap_row", 1000, {200, 300, 400, 479}, 3, false},
                    PresentCase{"part_at_rows", 640 * 240, {5, 100, 300, 300}, 2, true}),
    [](const testing::TestParamInfo<PresentCase>& info) { return info.param.name; });

using GumpPresentation = DrawFixture;

TEST_F(GumpPresentation, AnEmptyRectangleStillPresentsAndRestores) {
    Add(nullptr, "g", 0, 0, 10, 10, 0, 5);
    // Draws without putting the world back, so the gump is still in the buffer when the empty
    // rectangle is presented.
    DrawOnly({0, 0, 640, 480});
    g_Calls.clear();
    Manager().DrawGumpsAndPresent({5, 5, 5, 5}, true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"present, animations advanced 1"}));
    EXPECT_EQ(Presented()[0], 5);  // the gump drawn before, then put away
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_F(GumpPresentation, TheBackBufferIsMadeOnceAndNothingShowsBefore) {
    g_GumpManager.Destroy();
    EXPECT_EQ(Buffer(), nullptr);  // the manager that made it had it deleted
    g_GumpManager.Construct();
    Add(nullptr, "g", 0, 0, 10, 10, 0, 5);
    Manager().DrawGumpsAndPresent({0, 0, 640, 480}, true);
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(headless::PresentCount(), 0);
    EXPECT_EQ(s_Actor->animation.delayCounter, 0);  // no frame, no animation step

    Manager().RecreateMemoryDC();
    // Gives the new buffer contents that a second making would lose.
    PaintWorld();
    Manager().RecreateMemoryDC();  // made once: the world stays
    EXPECT_TRUE(BufferHoldsTheWorld());
    Manager().DrawGumpsAndPresent({0, 0, 640, 480}, true);
    EXPECT_EQ(Presented()[0], 5);
    EXPECT_TRUE(BufferHoldsTheWorld());
}

// Uses no fixture, so it makes and destroys the manager itself. With no display the request must
// stay pending instead of being dropped.
TEST(GumpManagerWithoutDisplay, WaitsForTheDisplayToMakeTheBackBuffer) {
    g_GumpManager.Construct();
    g_GumpManager->RecreateMemoryDC();
    EXPECT_EQ(g_GumpManager->memoryDCPending, 1u);
    g_GumpManager.Destroy();
}

TEST_F(GumpPresentation, ARectangleReachingOffTheScreenIsHeldToIt) {
    Add(nullptr, "g", 630, 470, 10, 10, 0, 5);
    Manager().DrawGumpsAndPresent({-100, -100, 1000, 1000}, true);
    // The last pixel, 479 * 640 + 639 = 307199, lies under the gump's lower right corner, so the
    // clipped rectangle still reaches the screen's edge.
    EXPECT_EQ(Presented()[kRingSize - 1], 5);
    EXPECT_EQ(Manager().presentRect, (Rect{0, 0, 640, 480}));
    EXPECT_TRUE(BufferHoldsTheWorld());
}

TEST_F(GumpPresentation, ABadRingOffsetDrawsNothingOutsideTheBuffer) {
    Add(nullptr, "g", 0, 0, 640, 480, 0, 5);
    // None of these lies within 0 to 307199. The gump covers the whole screen, so drawing any part
    // of it would leave saved pixels or a changed buffer.
    for (int32_t offset : {-1, kRingSize + 640, -kRingSize}) {
        g_RingOffset = offset;
        Manager().DrawGumpsAndPresent({0, 0, 640, 480}, false);
        EXPECT_EQ(Manager().Canvas().SavedCount(), 0) << offset;
        EXPECT_TRUE(BufferHoldsTheWorld()) << offset;
    }
}

}  // namespace
