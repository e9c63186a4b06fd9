/*
 * Checks a check box with a label, which composes box and text into one picture and redraws the
 * box part when its state or look changes. Most tests read that picture directly, without drawing
 * to the screen; the last one draws it in both pixel layouts. Each art has a colour of its own, so
 * a single pixel tells which art was chosen. Mouse events are called on the control itself, and
 * what it passes on to its parent is read from g_Calls.
 */
#include "ControlTestKit.h"
#include "gump/CToggleControlGump.h"

namespace {

constexpr int32_t kOff = 20, kOn = 21, kDisabledOff = 22, kDisabledOn = 23, kHoverOff = 24,
                  kHoverOn = 25, kSmallOn = 26;
// The box arts' colours, one each.
constexpr uint16_t kOffColour = 0x0401, kOnColour = 0x0402, kDisabledOffColour = 0x0403,
                   kDisabledOnColour = 0x0404, kHoverOffColour = 0x0405, kHoverOnColour = 0x0406,
                   kSmallColour = 0x0407;

class ToggleControlGump : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // The six box arts share one size, so the picture keeps its measures when the look
        // changes; the 2 x 2 art is for the test that needs one smaller than the box.
        OpenData({{kOff, SolidArt(6, 7, kOffColour)},
                  {kOn, SolidArt(6, 7, kOnColour)},
                  {kDisabledOff, SolidArt(6, 7, kDisabledOffColour)},
                  {kDisabledOn, SolidArt(6, 7, kDisabledOnColour)},
                  {kHoverOff, SolidArt(6, 7, kHoverOffColour)},
                  {kHoverOn, SolidArt(6, 7, kHoverOnColour)},
                  {kSmallOn, SolidArt(2, 2, kSmallColour)}},
                 {}, ControlFonts());
    }
    // With a null parent the control can be tested for its picture alone; the tests that look at
    // notifications or drawing pass a recording parent.
    CToggleControlGump* Toggle(CGump* parent, uint32_t state = 0, const char* label = "ab") {
        auto* toggle = new CToggleControlGump(4, 6, parent, kOff, kOn, kControlFont, 0, label,
                                              state, kDisabledOff, kDisabledOn);
        toggle->AddToParent(parent);
        return toggle;
    }
    static uint16_t Pixel(const CToggleControlGump& t, int32_t x, int32_t y) {
        const Bitmap16& picture = *t.frames[0].picture;
        return picture.Pixels()[y * picture.width + x];
    }
};

TEST_F(ToggleControlGump, ThePictureHoldsTheBoxThenTheLabel) {
    CToggleControlGump* toggle = Toggle(nullptr);
    // 6 + "ab" 4 + 4 = 14 wide, the art's 7 tall; the label's tallest glyph starts at row
    // (7 - 3) / 2 + baseline 2 + 2 - baseline 2 = 4.
    EXPECT_EQ(toggle->width, 14);
    EXPECT_EQ(toggle->height, 7);
    ASSERT_EQ(toggle->frames[0].picture->width, 14);
    ASSERT_EQ(toggle->frames[0].picture->height, 7);
    EXPECT_EQ(Pixel(*toggle, 0, 0), kOffColour);
    EXPECT_EQ(Pixel(*toggle, 5, 6), kOffColour);
    // Columns 6 to 9 are the gap of 4 between box and label, 10 and 11 hold the 'a', 12 and 13 the
    // 'b'. Rows 4 to 6 carry the glyphs, and what lies above them stays 0, the transparent value.
    for (int32_t y = 0; y < 7; ++y) {
        SCOPED_TRACE(y);
        bool labelRow = y >= 4;
        EXPECT_EQ(Pixel(*toggle, 6, y), 0);
        EXPECT_EQ(Pixel(*toggle, 9, y), 0);
        EXPECT_EQ(Pixel(*toggle, 10, y), labelRow ? GlyphColour('a') : 0);
        EXPECT_EQ(Pixel(*toggle, 11, y), labelRow ? GlyphColour('a') : 0);
        EXPECT_EQ(Pixel(*toggle, 12, y), labelRow ? GlyphColour('b') : 0);
        EXPECT_EQ(Pixel(*toggle, 13, y), labelRow ? GlyphColour('b') : 0);
    }
    // An odd width is rounded up: 6 + "a" 2 + 4 = 12, + blank 1 = 13 -> 14.
    EXPECT_EQ(Toggle(nullptr, 0, "a ")->width, 14);
}

TEST_F(ToggleControlGump, TheBoxShowsStateHoverAndDisabledArt) {
    struct Case {
        uint32_t state;
        bool disabled, hovered, hoverLook;
        uint16_t colour;
    };
    // Hover art comes before disabled art: a control both disabled and hovered shows the hover
    // colour. With a hover art of 0 the choice falls back to the disabled or the plain art, as in
    // the last two cases.
    const Case cases[] = {
        {0, false, false, true, kOffColour},        {1, false, false, true, kOnColour},
        {0, true, false, true, kDisabledOffColour}, {1, true, false, true, kDisabledOnColour},
        {0, false, true, true, kHoverOffColour},    {1, false, true, true, kHoverOnColour},
        {1, true, true, true, kHoverOnColour},      {1, false, true, false, kOnColour},
        {0, true, true, false, kDisabledOffColour},
    };
    CToggleControlGump* toggle = Toggle(nullptr);
    for (const Case& c : cases) {
        // One toggle serves every case, so all its inputs are set anew each time. Writing the
        // fields changes no pixel; SetState takes no argument and redraws the box from them.
        toggle->state = c.state;
        toggle->disabled = c.disabled;
        toggle->hovered = c.hovered;
        toggle->hoverOffArt = c.hoverLook ? kHoverOff : 0;
        toggle->hoverOnArt = c.hoverLook ? kHoverOn : 0;
        toggle->SetState();
        EXPECT_EQ(Pixel(*toggle, 3, 3), c.colour)
            << c.state << c.disabled << c.hovered << c.hoverLook;
    }
}

TEST_F(ToggleControlGump, TheBoxIsClearedBeforeASmallerArtIsDrawn) {
    CToggleControlGump* toggle = Toggle(nullptr);
    toggle->onArt = kSmallOn;
    toggle->state = 1;
    toggle->SetState();
    // The small art covers columns and rows 0 and 1. Without the clearing, (2, 2) and (5, 6) would
    // still show the off art drawn when the toggle was made.
    EXPECT_EQ(Pixel(*toggle, 1, 1), kSmallColour);
    EXPECT_EQ(Pixel(*toggle, 2, 2), 0);
    EXPECT_EQ(Pixel(*toggle, 5, 6), 0);
    EXPECT_EQ(Pixel(*toggle, 10, 4), GlyphColour('a'));  // the label stays
}

TEST_F(ToggleControlGump, AClickFlipsTheStateUnlessDisabled) {
    RecordingParent* parent = Parent();
    // A second window is put in front of the parent, so that the press has something to bring the
    // parent past.
    Top("other");
    CToggleControlGump* toggle = Toggle(parent);
    toggle->OnLButtonDown(1, 1);
    EXPECT_EQ(Manager().head, parent);
    EXPECT_EQ(toggle->pressed, 1u);
    g_Mouse->captureGump = toggle;
    // The release does the work: it drops the capture, flips the state, redraws the box and tells
    // the parent, in one call.
    toggle->OnLButtonUp(1, 1);
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);
    EXPECT_EQ(toggle->pressed, 0u);
    EXPECT_EQ(toggle->state, 1u);
    EXPECT_EQ(Pixel(*toggle, 0, 0), kOnColour);
    EXPECT_EQ(g_Calls, std::vector<std::string>{"changed"});

    g_Calls.clear();
    toggle->disabled = 1;
    toggle->OnLButtonDown(1, 1);
    // A disabled control must still let go of the capture, or the mouse would stay bound to it;
    // only the flip and the notice are left out.
    g_Mouse->captureGump = toggle;
    toggle->OnLButtonUp(1, 1);
    EXPECT_EQ(toggle->state, 1u);
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);
}

TEST_F(ToggleControlGump, HoverRedrawsOnlyWithAHoverLookAndSetsNoCursorWhenDisabled) {
    // A kind no control asks for shows whether the cursor was set.
    constexpr uint32_t kUntouched = 5;
    CToggleControlGump* toggle = Toggle(nullptr);
    g_Mouse->requestedKind = kUntouched;
    // Without hover arts the cursor is still requested, but the picture keeps its plain look.
    toggle->OnMouseOver(1, 1);
    EXPECT_EQ(Pixel(*toggle, 0, 0), kOffColour);
    EXPECT_EQ(g_Mouse->requestedKind.load(), 17u);  // one cursor per hover
    g_Mouse->requestedKind = kUntouched;
    toggle->OnMouseLeave();
    EXPECT_EQ(g_Mouse->requestedKind.load(), kUntouched);  // none on leaving
    toggle->hoverOffArt = kHoverOff;
    toggle->hoverOnArt = kHoverOn;
    toggle->OnMouseOver(1, 1);
    EXPECT_EQ(toggle->hovered, 1u);
    EXPECT_EQ(Pixel(*toggle, 0, 0), kHoverOffColour);
    toggle->OnMouseLeave();
    EXPECT_EQ(toggle->hovered, 0u);
    EXPECT_EQ(Pixel(*toggle, 0, 0), kOffColour);
    // The hover arts are still set here, so it is the disabled flag alone that holds back the
    // cursor request.
    toggle->disabled = 1;
    g_Mouse->requestedKind = kUntouched;
    toggle->OnMouseOver(1, 1);
    EXPECT_EQ(g_Mouse->requestedKind.load(), kUntouched);
}

TEST_F(ToggleControlGump, HitTestIsThePictureBoxAndARightReleaseGoesToTheParent) {
    RecordingParent* parent = Parent();
    CToggleControlGump* toggle = Toggle(parent);
    EXPECT_TRUE(toggle->HitTest(0, 0));
    // The box is the whole 14 x 7 picture, so (13, 6) is its last pixel and column 14 or row 7 is
    // outside. Pixels of value 0 count as hits.
    EXPECT_TRUE(toggle->HitTest(13, 6));  // in the label's blank part too
    EXPECT_FALSE(toggle->HitTest(14, 0));
    EXPECT_FALSE(toggle->HitTest(0, 7));
    EXPECT_FALSE(toggle->HitTest(-1, 0));
    g_Mouse->captureGump = toggle;
    // The point reaches the parent as it was given, local to the toggle, and the capture is
    // dropped as on a left release.
    toggle->OnRButtonUp(2, 3);
    EXPECT_EQ(g_Calls, std::vector<std::string>{"right up 2,3"});
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);
}

class ToggleDraw : public ToggleControlGump, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The layout is chosen before the base fixture opens the data, so that the arts are read
        // and the picture composed under it.
        g_Config.use565 = GetParam();
        ToggleControlGump::SetUp();
    }
};

// The picture already holds the screen's layout: it is copied, never converted again.
TEST_P(ToggleDraw, ThePictureIsCopiedAsItIsWithZeroTransparent) {
    RecordingParent* parent = Parent(100, 100, 50, 50);
    parent->Fill(0);
    CToggleControlGump* toggle = Toggle(parent);
    uint16_t box = Pixel(*toggle, 0, 0);
    // In the 565 layout the red field starts one bit higher than in 555, so a second conversion on
    // the way to the screen would shift the red again and the copied pixel would differ from this
    // one.
    EXPECT_EQ(box, g_Config.use565 ? To565(kOffColour) : kOffColour);
    DrawOnly({0, 0, 640, 480});
    // The toggle lies at (4, 6) in a window at (100, 100), so picture pixel (0, 0) is screen (104,
    // 106) and the label's (10, 4) is (114, 110). The window is filled with 0, so the world shows
    // where the picture is transparent too.
    EXPECT_EQ(At(104, 106), box);
    EXPECT_EQ(At(114, 110), Pixel(*toggle, 10, 4));
    EXPECT_EQ(At(114, 106), WorldAt(114, 106));  // above the label: transparent
    EXPECT_EQ(At(118, 106), WorldAt(118, 106));  // past the picture
}

INSTANTIATE_TEST_SUITE_P(Layouts, ToggleDraw, testing::Bool(),
                         [](const auto& info) { return info.param ? "rgb565" : "rgb555"; });

}  // namespace
