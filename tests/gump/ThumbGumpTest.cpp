/*
 * Checks a scroll thumb: where its track ends, how a position within a range becomes a coordinate,
 * and how a drag becomes reports to its parent. The events are called on the thumb directly, so
 * the test that needs the mouse capture sets it by hand. The parent writes what it is told into
 * g_Calls, and comparing that whole list also shows that the ignored moves reported nothing.
 */
#include "ControlTestKit.h"
#include "gump/CThumbGump.h"

namespace {

constexpr int32_t kVerticalArt = 30, kHorizontalArt = 31, kHoverArt = 32;

class ThumbGump : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // The hover art has the size of the vertical art, so swapping the two changes the colour
        // and not the box.
        OpenData({{kVerticalArt, SolidArt(10, 20, 0x7C00)},
                  {kHorizontalArt, SolidArt(10, 6, 0x03E0)},
                  {kHoverArt, SolidArt(10, 20, 0x001F)}},
                 {}, ControlFonts());
    }
    // A vertical thumb on a track from y 20 to 120 (maxY 100), in a window at (100, 100).
    CThumbGump* Vertical(CGump* parent) {
        auto* thumb = new CThumbGump(5, 20, true, 120, parent, kVerticalArt);
        thumb->AddToParent(parent);
        return thumb;
    }
};

TEST_F(ThumbGump, TheTrackLeavesRoomForTheThumb) {
    CThumbGump vertical(5, 20, true, 120, nullptr, kVerticalArt);
    EXPECT_EQ(vertical.width, 10);
    EXPECT_EQ(vertical.height, 20);
    // The limit is the track's end less the thumb's own length: 120 - 20 = 100 here, 110 - 10 =
    // 100 for the horizontal one. On the other axis minimum and maximum are equal, which pins the
    // thumb to its line.
    EXPECT_EQ((std::vector{vertical.minX, vertical.maxX, vertical.minY, vertical.maxY}),
              (std::vector{5, 5, 20, 100}));
    CThumbGump horizontal(10, 7, false, 110, nullptr, kHorizontalArt);
    EXPECT_EQ((std::vector{horizontal.minX, horizontal.maxX, horizontal.minY, horizontal.maxY}),
              (std::vector{10, 100, 7, 7}));
}

TEST_F(ThumbGump, SetThumbPositionPlacesTheThumbAlongItsTrack) {
    struct Case {
        bool vertical;
        int32_t position, range, at;
    };
    // The factor is the travel plus one, 100 - 20 + 1 = 81 down and 100 - 10 + 1 = 91 across, and
    // the fraction is dropped: 81 * 50 / 100 gives 40. That extra one puts the full position one
    // past the limit, hence the clamp.
    const Case cases[] = {
        {true, 50, 100, 60},                       // 81 * 50 / 100 + 20
        {true, 100, 100, 100},                     // 101, held to maxY
        {true, 0, 100, 20},    {true, 1, 3, 47},   // 81 / 3 + 20
        {true, 7, 0, 20},      {true, 7, -4, 20},  // no range: the start, no division
        {false, 45, 90, 55},                       // 91 * 45 / 90 + 10
        {false, 90, 90, 100},  {false, 3, 0, 10},
    };
    for (const Case& c : cases) {
        CThumbGump thumb = c.vertical ? CThumbGump(5, 20, true, 120, nullptr, kVerticalArt)
                                      : CThumbGump(10, 7, false, 110, nullptr, kHorizontalArt);
        thumb.SetThumbPosition(c.position, c.range);
        EXPECT_EQ(c.vertical ? thumb.y : thumb.x, c.at) << c.position << "/" << c.range;
        EXPECT_EQ(c.vertical ? thumb.x : thumb.y, c.vertical ? 5 : 7);
    }
}

TEST_F(ThumbGump, DraggingMovesWithinTheTrackAndReportsToTheParent) {
    RecordingParent* parent = Parent();
    CThumbGump* thumb = Vertical(parent);
    thumb->OnMouseMove(3, 40);  // not dragging yet
    EXPECT_EQ(thumb->y, 20);
    thumb->OnLButtonDown(3, 4);
    // Points are local to the thumb, which moves itself, so each step adds the point less the
    // grabbed one to the present y: 20 + 14 - 4 = 30, and later 20 + 49 - 4 = 65.
    thumb->OnMouseMove(9, 14);  // down by 10; across is not its way
    EXPECT_EQ(thumb->x, 5);
    EXPECT_EQ(thumb->y, 30);
    thumb->OnMouseMove(3, 200);  // far below the end
    EXPECT_EQ(thumb->y, 100);
    thumb->OnMouseMove(3, -300);  // far above the start
    EXPECT_EQ(thumb->y, 20);
    thumb->OnMouseMove(3, 49);
    EXPECT_EQ(thumb->y, 65);
    g_Mouse->captureGump = thumb;  // as the press gave it
    thumb->OnLButtonUp(3, 49);
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);
    thumb->OnMouseMove(3, 60);  // let go: no more moves
    EXPECT_EQ(thumb->y, 65);
    // A report holds the distance from the start and the travel: y 30 is 30 - 20 = 10 out of 100 -
    // 20 = 80.
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"thumb move 10,80", "thumb move 80,80", "thumb move 0,80",
                                        "thumb move 45,80", "thumb release 45,80"}));
}

TEST_F(ThumbGump, AHorizontalThumbDragsAcross) {
    RecordingParent* parent = Parent();
    auto* thumb = new CThumbGump(10, 7, false, 110, parent, kHorizontalArt);
    thumb->AddToParent(parent);
    thumb->OnLButtonDown(2, 2);
    // 10 + 32 - 2 = 40, reported as 30 out of 100 - 10 = 90.
    thumb->OnMouseMove(32, -20);
    EXPECT_EQ(thumb->x, 40);
    EXPECT_EQ(thumb->y, 7);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"thumb move 30,90"}));
}

TEST_F(ThumbGump, RightButtonEventsGoToTheParent) {
    RecordingParent* parent = Parent();
    CThumbGump* thumb = Vertical(parent);
    thumb->OnRButtonDown(1, 2);
    thumb->OnRButtonUp(3, 4);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"right down 1,2", "right up 3,4"}));
}

TEST_F(ThumbGump, TheHoverArtShowsWhileHovered) {
    RecordingParent* parent = Parent(100, 100, 50, 50);
    parent->Fill(0);
    CThumbGump* thumb = Vertical(parent);
    thumb->hoverArt = kHoverArt;
    auto shown = [&] {
        DrawOnly({0, 0, 640, 480});
        // The thumb's top left pixel: window (100, 100) plus thumb (5, 20).
        uint16_t pixel = At(105, 120);
        Manager().Canvas().RestoreAll();
        return pixel;
    };
    EXPECT_EQ(shown(), 0x7C00);
    thumb->OnMouseOver(1, 1);
    EXPECT_EQ(shown(), 0x001F);
    thumb->OnMouseLeave();
    EXPECT_EQ(shown(), 0x7C00);
    EXPECT_TRUE(thumb->HitTest(9, 19));
    EXPECT_FALSE(thumb->HitTest(10, 0));
}

// The thumb of any window but the journal's has no text list to follow: it stays.
TEST_F(ThumbGump, SyncToTextListLeavesTheThumbOfAnotherWindow) {
    CThumbGump* thumb = Vertical(Parent());
    thumb->SetThumbPosition(50, 100);
    thumb->SyncToTextList();
    EXPECT_EQ(thumb->y, 60);
}

}  // namespace
