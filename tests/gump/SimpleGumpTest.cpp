#include "SimpleGumpTestKit.h"
#include "gump/CDumbGump.h"
#include "gump/CInputGump.h"
#include "gump/CResizeGump.h"
#include "gump/CSignGump.h"
#include "gump/TileArtRow.h"
#include "shell/Config.h"

namespace {

constexpr uint16_t kArt = 0x0111, kBack = 0x0222, kWhite = 0x7FFF;

using SimpleGumps = SimpleGumpFixture;

TEST_F(SimpleGumps, TileArtRowRepeatsTheArtAndClipsTheLastCopy) {
    // Art 40 is [kArt, 0, kArt]: its 0 lets the picture show through.
    Open({{40, GumpEntryFromPixels(3, 1, {kArt, 0, kArt})}});
    Bitmap16 picture(10, 2);
    std::fill_n(picture.Pixels(), picture.PixelCount(), kBack);
    TileArtRow(0, 1, 40, picture, Rect{0, 0, 8, 2});
    const uint16_t row1[] = {kArt, kBack, kArt, kArt, kBack, kArt, kArt, kBack, kBack, kBack};
    for (int32_t x = 0; x < 10; ++x) {
        EXPECT_EQ(PixelOf(&picture, x, 1), row1[x]) << x;
        EXPECT_EQ(PixelOf(&picture, x, 0), kBack) << x;
    }
    // A missing art (width 0) draws nothing and ends.
    TileArtRow(0, 0, 41, picture, Rect{0, 0, 8, 2});
    for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(PixelOf(&picture, x, 0), kBack);
}

TEST_F(SimpleGumps, DumbGumpCopiesItsPixelsThenTheArtOpaque) {
    Open({{50, GumpEntryFromPixels(2, 1, {0, kArt})}});
    const uint16_t pixels[] = {kBack, kBack, kBack, kBack, kBack, kBack};
    CDumbGump dumb(5, 6, nullptr, 3, 2, 7, pixels, 50);
    const Bitmap16* p = dumb.Picture();
    ASSERT_EQ(p->width, 3);
    ASSERT_EQ(p->height, 2);
    // The art's transparent pixel is copied as 0: the art is drawn opaque.
    const uint16_t expected[] = {0, kArt, kBack, kBack, kBack, kBack};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(p->Pixels()[i], expected[i]) << i;
    EXPECT_EQ(dumb.value, 7u);
    EXPECT_EQ(std::string(dumb.name), "dumb gump");
    EXPECT_FALSE(dumb.ClosesOnEscape());
}

TEST_F(SimpleGumps, ClickOnADumbGumpReachesTheGumpBehindIt) {
    Open({});
    TestGump* behind = Add(nullptr, "behind", 0, 0, 100, 100);
    auto* dumb = new CDumbGump(10, 10, nullptr, 20, 20, 0, nullptr, -1);
    std::fill_n(dumb->Picture()->Pixels(), dumb->Picture()->PixelCount(), kBack);
    dumb->AddToParent(nullptr);
    EXPECT_EQ(Manager().head, dumb);
    EXPECT_EQ(Manager().GumpAt(15, 15, nullptr, true), behind);
}

TEST_F(SimpleGumps, DumbGumpDrawsItsPictureButNoChildren) {
    Open({});
    const uint16_t pixels[] = {kBack, 0};
    auto* dumb = new CDumbGump(10, 10, nullptr, 2, 1, 0, pixels, -1);
    dumb->AddToParent(nullptr);
    TestGump* child = Add(dumb, "child", 0, 0, 2, 1, 0, kArt);
    uint16_t world = At(11, 10);
    Manager().DrawGumpsAndPresent(Rect{0, 0, 640, 480}, false);
    EXPECT_EQ(At(10, 10), kBack);
    EXPECT_EQ(At(11, 10), world);  // zero is transparent, and the child is not drawn
    EXPECT_EQ(child->draws, 0);
}

// A window that records how it was resized, and whether a gump held the mouse then.
class Resizable : public TestGump {
public:
    Resizable() : TestGump(0, 0, 10, 10) {}
    void Resize(int32_t w, int32_t h) override {
        g_Calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(h) +
                          (g_Mouse->captureGump ? " while captured" : ""));
    }
};

TEST_F(SimpleGumps, ResizeOutlineKeepsToItsLimits) {
    Open({});
    struct Case {
        const char* name;
        int32_t minW, minH, maxW, maxH;
        int32_t toX, toY;
        int32_t width, height;
    };
    const Case cases[] = {
        {"inside the limits", 100, 30, 200, 300, 150, 120, 150, 120},
        {"past the maximum height", 100, 30, 200, 300, 150, 900, 150, 300},
        {"below the minimum", 100, 30, 200, 300, 10, 5, 100, 30},
        {"an odd width is one wider", 100, 30, 200, 300, 151, 40, 152, 40},
        {"odd limits are made even", 31, 30, 41, 300, 5, 40, 32, 40},
        {"odd maximum", 31, 30, 41, 300, 500, 40, 42, 40},
    };
    for (const Case& c : cases) {
        Resizable window;
        CResizeGump resize(10, 20, 120, 100, c.minW, c.minH, c.maxW, c.maxH, &window);
        resize.SizeTo(c.toX, c.toY);
        EXPECT_EQ(resize.currentWidth, c.width) << c.name;
        EXPECT_EQ(resize.currentHeight, c.height) << c.name;
        EXPECT_EQ(resize.width, c.maxW + (c.maxW & 1)) << c.name;
    }
}

TEST_F(SimpleGumps, ResizeOutlineStartsAtTheGrabPointAndPaintsItsEdges) {
    Open({});
    Resizable window;
    window.grabX = 61;
    window.grabY = 70;
    CResizeGump resize(0, 0, 10, 10, 40, 40, 100, 100, &window);
    EXPECT_EQ(Captured(), &resize);
    EXPECT_EQ(resize.currentWidth, 62);
    EXPECT_EQ(resize.currentHeight, 70);
    // Children from the front: left, bottom, right, top (each linked in front of the last).
    CGump* edges[5] = {};
    for (CGump* c = resize.firstChild; c; c = c->next) edges[c->value] = c;
    for (uint32_t kind = kEdgeTop; kind <= kEdgeLeft; ++kind) ASSERT_NE(edges[kind], nullptr);
    EXPECT_EQ(edges[kEdgeRight]->x, 60);
    EXPECT_EQ(edges[kEdgeBottom]->y, 68);
    const Bitmap16* top = edges[kEdgeTop]->CurrentPicture();
    ASSERT_EQ(top->width, 100);
    EXPECT_EQ(PixelOf(top, 61, 1), kWhite);
    EXPECT_EQ(PixelOf(top, 62, 0), 0);
    const Bitmap16* right = edges[kEdgeRight]->CurrentPicture();
    ASSERT_EQ(right->height, 100);
    EXPECT_EQ(PixelOf(right, 1, 69), kWhite);
    EXPECT_EQ(PixelOf(right, 0, 70), 0);
    // Shrinking clears what the larger outline painted.
    resize.OnMouseMove(40, 40);
    EXPECT_EQ(PixelOf(top, 61, 1), 0);
    EXPECT_EQ(PixelOf(top, 39, 1), kWhite);
    EXPECT_EQ(edges[kEdgeRight]->x, 38);
}

TEST_F(SimpleGumps, ReleasingResizesTheWindowAndEndsTheResize) {
    Open({});
    auto* window = new Resizable;
    window->AddToParent(nullptr);
    auto* resize = new CResizeGump(0, 0, 50, 50, 40, 40, 100, 100, window);
    resize->AddToParent(nullptr);
    GumpRef<> alive(resize);
    resize->OnMouseMove(80, 90);
    g_Calls.clear();
    ASSERT_EQ(Captured(), resize);
    resize->OnLButtonUp(80, 90);
    // The resize let go of the mouse before the window took its new size.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"resize 80x90"}));
    EXPECT_FALSE(alive);
    EXPECT_EQ(Captured(), nullptr);
    EXPECT_EQ(Manager().head, window);
}

TEST_F(SimpleGumps, AResizeWhoseWindowWentResizesNothing) {
    Open({});
    auto* window = new Resizable;
    window->AddToParent(nullptr);
    auto* resize = new CResizeGump(0, 0, 50, 50, 40, 40, 100, 100, window);
    resize->AddToParent(nullptr);
    GumpRef<> alive(resize);
    delete window;
    EXPECT_EQ(resize->target.Get(), nullptr);
    g_Calls.clear();
    ASSERT_EQ(Captured(), resize);
    resize->OnLButtonUp(80, 90);
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_FALSE(alive);
    EXPECT_EQ(Captured(), nullptr);
}

TEST_F(SimpleGumps, ResizeOutlineDrawsOnlyItsEdges) {
    Open({});
    Resizable window;
    window.grabX = 50;
    window.grabY = 50;
    auto* resize = new CResizeGump(100, 100, 10, 10, 40, 40, 100, 100, &window);
    resize->AddToParent(nullptr);
    uint16_t inside = At(120, 120), pastTop = At(150, 100);
    Manager().DrawGumpsAndPresent(Rect{0, 0, 640, 480}, false);
    EXPECT_EQ(At(100, 100), kWhite);
    EXPECT_EQ(At(149, 101), kWhite);   // the right edge, x 48 and 49
    EXPECT_EQ(At(101, 149), kWhite);   // the bottom edge
    EXPECT_EQ(At(120, 120), inside);   // the inside shows the world
    EXPECT_EQ(At(150, 100), pastTop);  // the top edge ends with the outline
    EXPECT_FALSE(resize->HitTest(1, 1));
    delete resize;
}

TEST_F(SimpleGumps, SignShowsItsTextInTheContentRectangle) {
    // Art 100: 40 x 20; its content rectangle is the default {0, 0, 200, 200}.
    Open({{100, SolidArt(40, 20, kBack)}});
    auto* sign = new CSignGump(30, 40, 100, 0, "ab", nullptr);
    sign->AddToParent(nullptr);
    EXPECT_EQ(sign->width, 40);
    EXPECT_EQ(sign->height, 20);
    const Bitmap16* p = sign->CurrentPicture();
    EXPECT_NE(PixelOf(p, 0, 0), kBack);  // text at (0, 0), hued 902 (no hue table: its ink)
    EXPECT_NE(PixelOf(p, 7, 5), kBack);
    EXPECT_EQ(PixelOf(p, 8, 0), kBack);
    EXPECT_EQ(PixelOf(p, 0, 6), kBack);
    EXPECT_TRUE(sign->ClosesOnEscape());
    EXPECT_TRUE(sign->IsSignGump());

    // Dragged by its face: pressed at (5, 5), moved to (15, 8) in its own coordinates.
    TestGump* other = Add(nullptr, "other", 0, 0, 5, 5);
    sign->OnLButtonDown(5, 5);
    EXPECT_EQ(Manager().head, sign);
    sign->OnMouseMove(15, 8);
    EXPECT_EQ(sign->x, 40);
    EXPECT_EQ(sign->y, 43);
    sign->OnLButtonUp(15, 8);
    sign->OnMouseMove(30, 30);
    EXPECT_EQ(sign->x, 40);  // no longer dragging
    GumpRef<> alive(sign);
    sign->OnRButtonUp(1, 1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Manager().head, other);
}

TEST_F(SimpleGumps, InputLineSitsOnTheBottomEdgeAsWideAsItsText) {
    Open({});
    CInputGump* line = new CInputGump("ab c", 0, 1);
    EXPECT_EQ(Manager().head, line);
    EXPECT_EQ(line->width, 16);
    EXPECT_EQ(line->height, 6);
    EXPECT_EQ(line->x, 0);
    EXPECT_EQ(line->y, 474);
    const Bitmap16* p = line->CurrentPicture();
    EXPECT_EQ(PixelOf(p, 0, 0), kInk);
    EXPECT_EQ(PixelOf(p, 8, 3), 0);  // the blank
    EXPECT_EQ(PixelOf(p, 15, 5), kInk);

    // An empty line keeps 2 x 1 at least; a missing font keeps the old size.
    line->SetText("", 0, 1);
    EXPECT_EQ(line->width, 2);
    EXPECT_EQ(line->height, 1);
    EXPECT_EQ(line->y, 479);
    line->SetText("abc", 0, 1);
    line->SetText("abcdef", 0, 20);
    EXPECT_EQ(line->width, 12);
    EXPECT_EQ(line->y, 474);
}

TEST_F(SimpleGumps, InputLineShowsTheFrameRateWithTheCounterOn) {
    Open({});
    g_Config.frameCounter = true;
    headless::SetTickCount(1000);
    CInputGump line("a", 0, 1);
    headless::AdvanceClock(50);
    line.SetText("a", 0, 1);
    // " 20 fps a": nine characters of 4 pixels.
    EXPECT_EQ(line.width, 36);
    line.SetText("a", 0, 1);  // no time passed: "  0 fps a"
    EXPECT_EQ(line.width, 36);
    headless::AdvanceClock(1);
    line.SetText("a", 0, 1);  // "1000 fps a"
    EXPECT_EQ(line.width, 40);
    g_Config.frameCounter = false;
}

// Text drawn into a picture smaller than its clip (a box whose art is missing or small): the
// glyphs that fit are drawn, rows above or below the picture are dropped, and a glyph that
// passes its left or right edge is not drawn; drawn at the picture's pitch, such a glyph would
// come out on the rows next to its own.
TEST_F(SimpleGumps, TextStaysInsideAPictureSmallerThanTheClip) {
    Open({});
    struct Case {
        const char* what;
        void (*draw)(Bitmap16& picture, const Rect& clip);
        const char* rows;  // 8 rows of 4 pixels, '#' ink
    };
    const Case cases[] = {
        {"a wrapped line from row 4, cut at the bottom",
         [](Bitmap16& p, const Rect& clip) { DrawWrappedInto(p, 0, 4, 0, 0, "a", 200, clip); },
         "...."
         "...."
         "...."
         "...."
         "####"
         "####"
         "####"
         "####"},
        {"a wrapped line whose second glyph passes the right edge",
         [](Bitmap16& p, const Rect& clip) { DrawWrappedInto(p, 0, 0, 0, 0, " a", 200, clip); },
         "................................"},
        {"a line on baseline 2, cut at the top",
         [](Bitmap16& p, const Rect& clip) { DrawLineInto(p, 0, 2, 0, 0, "a", clip); },
         "####"
         "####"
         "####"
         "...."
         "...."
         "...."
         "...."
         "...."},
        {"a line that starts left of the picture",
         [](Bitmap16& p, const Rect& clip) { DrawLineInto(p, -4, 5, 0, 0, "ab", clip); },
         "................................"},
    };
    for (const Case& c : cases) {
        Bitmap16 small(4, 8);
        c.draw(small, Rect{-50, -50, 640, 480});
        std::string rows;
        for (int32_t i = 0; i < small.PixelCount(); ++i)
            rows += small.Pixels()[i] == kInk ? '#' : small.Pixels()[i] == 0 ? '.' : '?';
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

}  // namespace
