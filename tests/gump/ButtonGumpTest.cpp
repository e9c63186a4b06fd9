/*
 * Checks the button control: what a press, a release and idle time do for each button type, how
 * size and hit area are found, and which art each state draws. The tests call the event handlers
 * directly on a button inside a recording parent window, then look at the button's frame, the
 * callback globals, the value handed to the parent and the calls it logged. The arts must be
 * opened before a button is made, because an art button takes its size from them when it is
 * constructed. Drawing is checked in both pixel layouts.
 */
#include "ControlTestKit.h"
#include "gump/CButtonGump.h"

namespace {

constexpr int32_t kArt = 10, kPressedArt = 11, kHoverArt = 12;
// 5-5-5 colours. Red, green and blue each fill one channel with 31; the grey has 20 in all three:
// 20 << 10 | 20 << 5 | 20 = 0x5294.
constexpr uint16_t kRed = 0x7C00, kGreen = 0x03E0, kBlue = 0x001F, kGrey = 0x5294;

// A callback receives only the parent, so it reports through these globals, which also outlive any
// gump it deletes.
int g_Callbacks = 0;
CGump* g_CalledWith = nullptr;
void Count(CGump* parent) {
    ++g_Callbacks;
    g_CalledWith = parent;
}
// Deletes the window of the button, and the button with it.
void DeleteParent(CGump* parent) {
    ++g_Callbacks;
    delete parent;
}

// Deletes the button itself: the window's only child.
void DeleteButton(CGump* parent) {
    ++g_Callbacks;
    delete parent->firstChild;
}

class ButtonGump : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // Globals keep their values from one test to the next, so each test starts them afresh.
        g_Callbacks = 0;
        g_CalledWith = nullptr;
    }
    // 4 x 2 red art with a hole at (1, 0); 6 x 3 green pressed art; 4 x 2 blue hover art;
    // hue-table entry 960 turns red into grey.
    void OpenButtonArt() {
        FixtureHue disabledGrey;
        // kRed has 31 in its red channel, so entry 31 is the one that decides what it turns into.
        disabledGrey.colours[31] = kGrey;
        OpenData({{kArt, GumpEntryFromPixels(4, 2, {kRed, 0, kRed, kRed, kRed, kRed, kRed, kRed})},
                  {kPressedArt, SolidArt(6, 3, kGreen)},
                  {kHoverArt, SolidArt(4, 2, kBlue)}},
                 {{960, disabledGrey}});
    }
    // The button joins the parent's children, so deleting the parent deletes it too. On a parent
    // at (100, 100) it stands at screen (110, 120).
    CButtonGump* Button(CGump* parent, uint32_t type, CButtonGump::Callback callback = Count) {
        auto* button = new CButtonGump(10, 20, parent, type, 0, callback, kArt, kPressedArt, 0);
        button->AddToParent(parent);
        return button;
    }
    static int Changes() {
        return static_cast<int>(std::count(g_Calls.begin(), g_Calls.end(), std::string("changed")));
    }
};

// A push button shows frame 1 while held and calls back on release; a toggle changes frame and
// calls back on release, and also tells the parent it changed; an auto-repeat button calls back on
// the press and not again on release. Where the release falls makes no difference. A disabled
// button keeps frame 0, calls nobody and hands over no value.
TEST_F(ButtonGump, PressAndReleaseByTypeDisabledAndWhereTheReleaseFalls) {
    struct Case {
        uint32_t type;
        bool disabled, releaseInside;
        int32_t framePressed, callbacksPressed;
        int32_t frameReleased, callbacks;
        uint32_t value;
        int changes;
    };
    using B = CButtonGump;
    const Case cases[] = {
        {B::kPush, false, true, 1, 0, 0, 1, 7, 0},
        {B::kPush, false, false, 1, 0, 0, 1, 7, 0},
        {B::kPush, true, true, 0, 0, 0, 0, 0, 0},
        {B::kPush, true, false, 0, 0, 0, 0, 0, 0},
        {B::kToggle, false, true, 0, 0, 1, 1, 7, 1},
        {B::kToggle, false, false, 0, 0, 1, 1, 7, 1},
        {B::kToggle, true, true, 0, 0, 0, 0, 0, 0},
        {B::kToggle, true, false, 0, 0, 0, 0, 0, 0},
        {B::kAutoRepeat, false, true, 1, 1, 0, 1, 7, 0},
        {B::kAutoRepeat, false, false, 1, 1, 0, 1, 7, 0},
        {B::kAutoRepeat, true, true, 0, 0, 0, 0, 0, 0},
        {B::kAutoRepeat, true, false, 0, 0, 0, 0, 0, 0},
    };
    OpenButtonArt();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " disabled " << c.disabled
                                        << " inside " << c.releaseInside);
        g_Callbacks = 0;
        g_Calls.clear();
        RecordingParent* parent = Parent();
        CButtonGump* button = Button(parent, c.type);
        button->buttonValue = 7;
        button->hasValue = 1;
        button->disabled = c.disabled;
        // A stale count, so that the check below proves that the press resets it.
        parent->repeatCount = 3;

        button->OnLButtonDown(2, 1);
        // The press is noted even on a disabled button; only its effects are held back.
        EXPECT_EQ(button->pressed, 1u);
        EXPECT_EQ(parent->repeatCount, 0u);
        EXPECT_EQ(button->currentFrame, c.framePressed);
        EXPECT_EQ(g_Callbacks, c.callbacksPressed);

        g_Mouse->captureGump = button;  // as the press gave it
        if (c.releaseInside)
            button->OnLButtonUp(2, 1);
        else
            button->OnLButtonUp(-40, 300);
        EXPECT_EQ(button->pressed, 0u);
        EXPECT_EQ(button->currentFrame, c.frameReleased);
        EXPECT_EQ(g_Callbacks, c.callbacks);
        EXPECT_EQ(parent->value, c.value);
        EXPECT_EQ(Changes(), c.changes);
        // Any release gives up the mouse, also that of a disabled button or one outside the box.
        EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);
        // In a disabled case nothing sets g_CalledWith, which may still point to the deleted
        // window of an earlier case.
        if (c.callbacks) {
            EXPECT_EQ(g_CalledWith, parent);
        }
        delete parent;
    }
}

// The frame goes 0, 1, 0, 1, and the parent hears of the step back to 0 as well.
TEST_F(ButtonGump, AToggleFlipsOnEveryReleaseAndTellsTheParentEachTime) {
    OpenButtonArt();
    RecordingParent* parent = Parent();
    CButtonGump* button = Button(parent, CButtonGump::kToggle);
    for (int32_t expected : {1, 0, 1}) {
        button->OnLButtonDown(0, 0);
        button->OnLButtonUp(0, 0);
        EXPECT_EQ(button->currentFrame, expected);
    }
    EXPECT_EQ(g_Callbacks, 3);
    EXPECT_EQ(Changes(), 3);
}

TEST_F(ButtonGump, APressBringsTheParentToTheFront) {
    OpenButtonArt();
    RecordingParent* parent = Parent();
    TestGump* other = Top("other");
    CButtonGump* button = Button(parent, CButtonGump::kPush);
    // The window made last stands in front, so the press has something to overtake.
    EXPECT_EQ(Manager().head, other);
    button->OnLButtonDown(0, 0);
    EXPECT_EQ(Manager().head, parent);
}

// Held under the pointer, the button is both the gump under the pointer and the capture gump:
// OnIdle runs twice a frame.
TEST_F(ButtonGump, AutoRepeatCallsAtOnceThenFromTheThirdFrameAtEveryIdle) {
    OpenButtonArt();
    RecordingParent* parent = Parent();
    CButtonGump* button = Button(parent, CButtonGump::kAutoRepeat);
    button->buttonValue = 9;
    button->hasValue = 1;
    button->OnLButtonDown(0, 0);
    EXPECT_EQ(g_Callbacks, 1);
    // The press makes the first call. The four idles of the first two frames add none; from then
    // on each idle adds one, so two a frame: 1 + 2 = 3, then 5 and 7.
    const int expectedAfterFrame[] = {1, 1, 3, 5, 7};
    for (int expected : expectedAfterFrame) {
        // Cleared for each frame, so that a 9 afterwards can only come from a repeat in that
        // frame.
        parent->value = 0;
        button->OnIdle();
        button->OnIdle();
        EXPECT_EQ(g_Callbacks, expected);
        EXPECT_EQ(parent->value, expected > 1 ? 9u : 0u);
    }
    button->OnLButtonUp(0, 0);
    button->OnIdle();
    EXPECT_EQ(g_Callbacks, 7);
    EXPECT_EQ(button->currentFrame, 0);
}

TEST_F(ButtonGump, PushAndToggleButtonsDoNotRepeat) {
    OpenButtonArt();
    RecordingParent* parent = Parent();
    for (uint32_t type : {CButtonGump::kPush, CButtonGump::kToggle}) {
        CButtonGump* button = Button(parent, type);
        button->OnLButtonDown(0, 0);
        // Twenty idles go far past the four an auto-repeat button waits. No release follows, so
        // the count has to stay at 0.
        for (int i = 0; i < 20; ++i) button->OnIdle();
        EXPECT_EQ(g_Callbacks, 0) << type;
        delete button;
    }
}

// The button must not touch itself or its parent once the callback has returned. It has a value to
// hand over, and a toggle would normally report a change too, so a button that carried on would
// have work left to do.
TEST_F(ButtonGump, ACallbackThatDeletesTheWindowOrTheButtonLeavesBothUntouched) {
    OpenButtonArt();
    for (CButtonGump::Callback callback : {DeleteParent, DeleteButton}) {
        for (uint32_t type : {CButtonGump::kPush, CButtonGump::kToggle, CButtonGump::kAutoRepeat}) {
            g_Callbacks = 0;
            g_Calls.clear();
            RecordingParent* parent = Parent();
            CButtonGump* button = Button(parent, type, callback);
            button->buttonValue = 4;
            button->hasValue = 1;
            button->OnLButtonDown(0, 0);
            // An auto-repeat button has already called back on the press and is gone by now, so
            // releasing it would use a deleted gump.
            if (type != CButtonGump::kAutoRepeat) button->OnLButtonUp(0, 0);
            // The sanitizer reports any touch of a deleted gump; the window heard nothing.
            EXPECT_EQ(g_Callbacks, 1) << type;
            EXPECT_EQ(Changes(), 0) << type;
            if (callback == DeleteParent) {
                EXPECT_EQ(Manager().head, nullptr) << type;
            } else {
                // Here the window survives its button: its list of children must be empty, and the
                // test has to delete it.
                EXPECT_EQ(parent->firstChild, nullptr) << type;
                delete parent;
            }
        }
    }
}

// Both corners belong to the box: 10 to 20 is 11 pixels, which the width rounds up to 12 while the
// height stays 11. A single point becomes 2 x 1.
TEST_F(ButtonGump, HotSpotSizeIsTheInclusiveBoxWithTheWidthRoundedUpToEven) {
    struct Case {
        int32_t x1, y1, x2, y2, width, height;
    };
    const Case cases[] = {{10, 10, 19, 19, 10, 10}, {10, 10, 20, 20, 12, 11}, {5, 7, 5, 7, 2, 1}};
    for (const Case& c : cases) {
        CButtonGump spot(c.x1, c.y1, c.x2, c.y2, nullptr, CButtonGump::kPush, 0, Count, 0);
        EXPECT_EQ(spot.x, c.x1);
        EXPECT_EQ(spot.y, c.y1);
        EXPECT_EQ(spot.width, c.width) << c.x2;
        EXPECT_EQ(spot.height, c.height) << c.y2;
        EXPECT_EQ(spot.gumpArtId, 0);
        EXPECT_EQ(spot.pressedArt, 0);
    }
}

// The normal art decides even though the pressed art is larger; the pressed art counts only when
// there is no normal one. With neither, the size is 0 x 0.
TEST_F(ButtonGump, AnArtButtonTakesItsSizeFromItsArtOrElseItsPressedArt) {
    OpenButtonArt();
    CButtonGump normal(0, 0, nullptr, CButtonGump::kPush, 0, Count, kArt, kPressedArt, 0);
    EXPECT_EQ(normal.width, 4);
    EXPECT_EQ(normal.height, 2);
    CButtonGump pressedOnly(0, 0, nullptr, CButtonGump::kPush, 0, Count, 0, kPressedArt, 0);
    EXPECT_EQ(pressedOnly.width, 6);
    EXPECT_EQ(pressedOnly.height, 3);
    CButtonGump none(0, 0, nullptr, CButtonGump::kPush, 0, Count, 0, 0, 0);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
}

// Points are relative to the button's own corner, so the spot at (10, 10) is hit from (0, 0) to
// (9, 9).
TEST_F(ButtonGump, HitTestByArtPixelsOrByTheBox) {
    // Gump art 0 exists and is transparent everywhere: a hot spot must not take its shape.
    OpenData({{0, SolidArt(20, 20, 0)},
              {kArt, GumpEntryFromPixels(4, 2, {kRed, 0, kRed, kRed, kRed, kRed, kRed, kRed})}});
    CButtonGump art(0, 0, nullptr, CButtonGump::kPush, 0, Count, kArt, 0, 0);
    EXPECT_TRUE(art.HitTest(0, 0));
    EXPECT_FALSE(art.HitTest(1, 0));  // the hole
    EXPECT_FALSE(art.HitTest(4, 0));
    EXPECT_FALSE(art.HitTest(0, -1));
    art.pixelHitTest = 0;
    EXPECT_TRUE(art.HitTest(1, 0));
    EXPECT_FALSE(art.HitTest(4, 0));
    art.pixelHitTest = 1;
    // With showFrames set the whole box takes the hit, hole included, although pixelHitTest is on
    // again.
    art.showFrames = 1;
    EXPECT_TRUE(art.HitTest(1, 0));
    art.visible = 0;
    EXPECT_FALSE(art.HitTest(0, 0));

    CButtonGump spot(10, 10, 19, 19, nullptr, CButtonGump::kPush, 0, Count, 0);
    EXPECT_TRUE(spot.HitTest(0, 0));
    EXPECT_TRUE(spot.HitTest(9, 9));
    EXPECT_FALSE(spot.HitTest(10, 9));
    EXPECT_FALSE(spot.HitTest(9, 10));
}

// Both faces fill the same box, so only the last constructor argument can tell them apart: the
// child whose mode equals the window's minimised flag is found.
TEST_F(ButtonGump, TheModeNamesTheFaceOfTheWindowThatTakesTheHit) {
    OpenButtonArt();
    RecordingParent* parent = Parent(0, 0, 50, 50);
    auto* normalFace = new CButtonGump(0, 0, 9, 9, parent, CButtonGump::kPush, 0, Count, 0);
    normalFace->AddToParent(parent);
    auto* minimisedFace = new CButtonGump(0, 0, 9, 9, parent, CButtonGump::kPush, 0, Count, 1);
    minimisedFace->AddToParent(parent);
    EXPECT_EQ(parent->ChildAt(5, 5, nullptr), normalFace);
    parent->minimised = 1;
    EXPECT_EQ(parent->ChildAt(5, 5, nullptr), minimisedFace);
}

// The button stands at (10, 20), but its offset is not added: 3,1 arrives as 3,1 and not as 13,21.
// Points outside the button are passed on as well.
TEST_F(ButtonGump, RightButtonEventsGoToTheParentWithTheSameCoordinates) {
    OpenButtonArt();
    RecordingParent* parent = Parent();
    CButtonGump* button = Button(parent, CButtonGump::kPush);
    button->OnRButtonDown(3, 1);
    button->OnRButtonUp(-2, 8);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"right down 3,1", "right up -2,8"}));
}

class ButtonDraw : public ButtonGump, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The layout has to be chosen before the arts are opened and anything is drawn.
        g_Config.use565 = GetParam();
        ButtonGump::SetUp();
        OpenButtonArt();
    }
    // The data colour as the back buffer holds it.
    static uint16_t Shown(uint16_t colour) { return g_Config.use565 ? To565(colour) : colour; }
    // The 6 x 3 area of the button at screen (110, 120), row by row.
    std::vector<uint16_t> Area() {
        DrawOnly({0, 0, 640, 480});
        std::vector<uint16_t> out;
        for (int32_t y = 120; y < 123; ++y)
            for (int32_t x = 110; x < 116; ++x) out.push_back(At(x, y));
        // Puts the world back after reading, so that pixels of one state do not linger where the
        // next should leave the world visible.
        Manager().Canvas().RestoreAll();
        return out;
    }
    // Takes 18 data colours, six to a row, where 0 means that the world shows through. Index 7 is
    // screen (111, 121).
    std::vector<uint16_t> Expected(const std::vector<uint16_t>& art) {
        std::vector<uint16_t> out;
        for (int32_t i = 0; i < 18; ++i)
            out.push_back(art[i] ? Shown(art[i]) : WorldAt(110 + i % 6, 120 + i / 6));
        return out;
    }
    // The 4 x 2 art in the top left of the 6 x 3 area: the two columns on the right and the last
    // row stay empty, as does the hole at (1, 0).
    static std::vector<uint16_t> NormalArt(uint16_t c) {
        return {c, 0, c, c, 0, 0, c, c, c, c, 0, 0, 0, 0, 0, 0, 0, 0};
    }
};

TEST_P(ButtonDraw, EachStateDrawsItsArt) {
    RecordingParent* parent = Parent(100, 100, 50, 50);
    parent->Fill(0);  // the window itself shows nothing
    CButtonGump* button = Button(parent, CButtonGump::kPush);

    EXPECT_EQ(Area(), Expected(NormalArt(kRed)));
    button->hovered = 1;
    EXPECT_EQ(Area(), Expected(NormalArt(kRed))) << "no hover art: the normal art";
    button->hoverArt = kHoverArt;
    EXPECT_EQ(Area(), Expected({kBlue, kBlue, kBlue, kBlue, 0, 0, kBlue, kBlue, kBlue, kBlue, 0, 0,
                                0, 0, 0, 0, 0, 0}));
    button->disabled = 1;
    EXPECT_EQ(Area(), Expected(NormalArt(kGrey))) << "disabled: greyed, no hover look";
    button->disabled = 0;
    // The pressed art wins over the hover art, as hovered is still set here.
    button->currentFrame = 1;
    EXPECT_EQ(Area(), Expected(std::vector<uint16_t>(18, kGreen)));
    // Without pressed art frame 1 draws nothing; it does not fall back to the normal or hover art.
    button->pressedArt = 0;
    EXPECT_EQ(Area(), Expected(std::vector<uint16_t>(18, 0)));
    // Back to the state that drew the red art, so that only visible can explain the empty area.
    button->currentFrame = 0;
    button->hovered = 0;
    button->visible = 0;
    EXPECT_EQ(Area(), Expected(std::vector<uint16_t>(18, 0)));
}

TEST_P(ButtonDraw, DrawingStaysInsideTheClip) {
    RecordingParent* parent = Parent(100, 100, 50, 50);
    parent->Fill(0);
    Button(parent, CButtonGump::kPush);
    // The art covers x 110 to 113 and y 120 to 121, so the clip leaves only (112, 121) and (113,
    // 121). The other points checked are solid red in the art and must still show the world.
    DrawOnly({112, 121, 640, 480});
    EXPECT_EQ(At(110, 121), WorldAt(110, 121));
    EXPECT_EQ(At(111, 121), WorldAt(111, 121));
    EXPECT_EQ(At(112, 121), Shown(kRed));
    EXPECT_EQ(At(112, 120), WorldAt(112, 120));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ButtonDraw, testing::Bool(),
                         [](const auto& info) { return info.param ? "rgb565" : "rgb555"; });

}  // namespace
