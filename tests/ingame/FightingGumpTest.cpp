/*
 * Drives the fighting style window from the settings it opens with to the bytes it sends. Window()
 * puts three values into the application, and the gump turns them into a chosen option and two
 * slider positions. Clicks and arrows change just the gump; Apply and OK turn the thumb positions
 * back into values, store them in the application and send them with the player's war flag. The
 * two conversions differ, 96 steps when showing and 95 when storing, so a value can come back one
 * lower.
 */
#include "ingame/CFightingGump.h"

#include "ConnectedWindowFixture.h"
#include "gump/CButtonGump.h"
#include "gump/CThumbGump.h"
#include "gump/OwnWindowsKit.h"
#include "shell/CApp.h"
#include "world/CPlayer.h"

namespace {

// The sliders' thumbs are 10 wide: their track runs from x 92 to 187.
class FightingGumpTest : public ConnectedWindowFixture {
protected:
    void SetUp() override {
        ConnectedWindowFixture::SetUp();
        std::map<uint32_t, PictureEntry> art{{2110, SolidArt(290, 210, 0x0101)},
                                             {2131, SolidArt(30, 20, 0x0202)},
                                             {2117, SolidArt(10, 14, 0x0303)}};
        // 2117 keeps the 10 pixel art given above, because the thumb's width fixes where the
        // slider track ends; 2118 is left without art.
        for (uint32_t id = 2111; id <= 2130; ++id)
            if (id != 2117 && id != 2118) art[id] = SolidArt(20, 14, 0x0404);
        Open(art);
        MakePlayer(0x1234);
        // The war flag is the second byte of the message, so with 1 here a sent message begins
        // 0x72, 0x01.
        g_Player->warMode = 1;
    }
    void TearDown() override {
        ReleaseWorldObjects();
        ConnectedWindowFixture::TearDown();
    }
    // The settings must be stored before the window is made, since its options and sliders open
    // from them. The application's fightingStyle holds the first slider's value and warModeExtra
    // the second's; the chosen option is in warMode.
    CFightingGump* Window(uint32_t style, uint32_t value1, uint32_t value2) {
        g_App->warMode = style;
        g_App->fightingStyle = value1;
        g_App->warModeExtra = value2;
        auto* window = new CFightingGump(100, 100);
        window->AddToParent(nullptr);
        return window;
    }
    static void Click(CGump* control) {
        // The press may already delete the control, so the release goes through a reference that
        // empties when the gump dies.
        GumpRef<> alive(control);
        control->OnLButtonDown(1, 1);
        if (alive) control->OnLButtonUp(1, 1);
    }
    // The push button of the bottom row at x.
    static CGump* BottomButton(CFightingGump* window, int32_t x) {
        // The height test keeps out buttons higher up, such as slider arrows, that could share an
        // x with the bottom row. Null comes back when no button matches.
        for (CGump* g = window->firstChild; g; g = g->next)
            if (g->IsButtonGump() && g->x == x && g->y >= 177) return g;
        return nullptr;
    }
};

TEST_F(FightingGumpTest, TheStartValueOpensOnTheFirstOptionWithTheSlidersHidden) {
    // Style 4 is neither 0 nor 1, yet it opens on the first option just as 0 does.
    CFightingGump* window = Window(4, 0, 0);
    EXPECT_EQ(std::string(window->name), "fightingstyle gump");
    EXPECT_EQ(static_cast<CGump*>(Manager().fightingGump), window);
    EXPECT_EQ(window->width, 290);
    EXPECT_EQ(window->minimisedWidth, 30);
    EXPECT_EQ(window->optionA->currentFrame, 1);
    EXPECT_EQ(window->optionB->currentFrame, 0);
    EXPECT_EQ(window->slider1->visible, 0u);
    EXPECT_EQ(window->slider2->visible, 0u);
    delete window;
    // Deleting the window also clears the manager's reference to it.
    EXPECT_EQ(Manager().fightingGump.Get(), nullptr);
}

TEST_F(FightingGumpTest, TheSecondOptionShowsTheSlidersAtTheStoredValues) {
    CFightingGump* window = Window(1, 100, 50);
    EXPECT_EQ(window->optionB->currentFrame, 1);
    EXPECT_EQ(window->optionA->currentFrame, 0);
    EXPECT_EQ(window->slider1->visible, 1u);
    // 92 + 96 x 100 / 100 would be 188, so the position is held at the track's end, 187.
    EXPECT_EQ(window->slider1->x, 187);
    EXPECT_EQ(window->slider2->x, 92 + 96 * 50 / 100);  // the track counts both ends
    EXPECT_EQ(window->slider1->y, 107);
    EXPECT_EQ(window->slider2->y, 150);
}

TEST_F(FightingGumpTest, TheOptionsAreARadioPair) {
    CFightingGump* window = Window(0, 0, 0);
    Click(window->optionA);  // the chosen one clicked again stays chosen
    EXPECT_EQ(window->optionA->currentFrame, 1);
    EXPECT_EQ(window->optionB->currentFrame, 0);
    Click(window->optionB);
    EXPECT_EQ(window->optionB->currentFrame, 1);
    EXPECT_EQ(window->optionA->currentFrame, 0);
    EXPECT_EQ(window->slider1->visible, 1u);
    EXPECT_EQ(window->slider2->visible, 1u);
    Click(window->optionA);
    EXPECT_EQ(window->optionA->currentFrame, 1);
    EXPECT_EQ(window->optionB->currentFrame, 0);
    EXPECT_EQ(window->slider1->visible, 0u);
    // Changing options sends nothing by itself.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FightingGumpTest, ApplyStoresTheChoiceAndSendsItWithTheWarFlag) {
    struct Case {
        uint32_t style;
        int32_t slider1X, slider2X;
        Bytes sent;
    };
    const Case cases[] = {
        {1, 187, 92, Bytes{0x72, 0x01, 0x01, 100, 0}},  // the ends store 100 and 0
        {1, 92 + 19, 92 + 95, Bytes{0x72, 0x01, 0x01, 20, 100}},
        {0, 150, 150, Bytes{0x72, 0x01, 0x00, 61, 61}},  // 58 x 100 / 95, whatever is shown
    };
    for (const Case& c : cases) {
        CFightingGump* window = Window(c.style, 0, 0);
        // The thumbs are moved by hand after opening at 0, so the stored values can come just from
        // their positions: (111 - 92) x 100 / 95 = 20.
        window->slider1->x = c.slider1X;
        window->slider2->x = c.slider2X;
        FightApply(window);
        EXPECT_EQ(Sent(), c.sent) << c.slider1X;
        EXPECT_EQ(g_App->warMode, c.style);
        EXPECT_EQ(g_App->fightingStyle, c.sent[3]);
        EXPECT_EQ(g_App->warModeExtra, c.sent[4]);
        delete window;
    }
}

TEST_F(FightingGumpTest, DefaultHidesTheSlidersAndSendsNothingOkSendsAndCloses) {
    // 30 opens at 92 + 28 = 120 and 40 at 92 + 38 = 130, both rounded down.
    CFightingGump* window = Window(1, 30, 40);
    FightDefault(window);
    EXPECT_EQ(window->optionA->currentFrame, 1);
    EXPECT_EQ(window->optionB->currentFrame, 0);
    EXPECT_EQ(window->slider1->visible, 0u);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(g_App->warMode, 1u);  // kept until Apply or OK
    EXPECT_EQ(g_App->fightingStyle, 30u);
    GumpRef<> alive(window);
    // The button at x 213 is OK. Default hid the sliders without moving them, so their old
    // positions are still converted and 30 is sent as 29.
    Click(BottomButton(window, 213));
    EXPECT_FALSE(alive);
    EXPECT_EQ(Sent(), (Bytes{0x72, 0x01, 0x00, 29, 40}));  // 28 x 100 / 95 and 38 x 100 / 95
    EXPECT_EQ(g_App->warMode, 0u);
}

TEST_F(FightingGumpTest, TheCloseButtonStoresNothing) {
    CFightingGump* window = Window(1, 30, 40);
    Click(window->optionA);
    GumpRef<> alive(window);
    // The button at x 25 closes without applying, so the click on the first option is lost and
    // style 1 stays.
    Click(BottomButton(window, 25));
    EXPECT_FALSE(alive);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(g_App->warMode, 1u);
}

TEST_F(FightingGumpTest, TheArrowsMoveAShownSliderWithinItsTrack) {
    CFightingGump* window = Window(1, 100, 0);
    // Both thumbs start at an end of the track, so the outward arrow does nothing and the inward
    // one moves a single pixel.
    FightSlider1Right(window);
    EXPECT_EQ(window->slider1->x, 187);
    FightSlider1Left(window);
    EXPECT_EQ(window->slider1->x, 186);
    FightSlider2Left(window);
    EXPECT_EQ(window->slider2->x, 92);
    FightSlider2Right(window);
    EXPECT_EQ(window->slider2->x, 93);
    FightDefault(window);
    FightSlider2Right(window);
    EXPECT_EQ(window->slider2->x, 93);  // hidden
}

TEST_F(FightingGumpTest, SendWarModeNeedsAConnection) {
    // Overrides the 1 from SetUp, which shows that the second byte is read from the player and not
    // from the arguments.
    g_Player->warMode = 0;
    SendWarMode(1, 7, 9);
    EXPECT_EQ(Sent(), (Bytes{0x72, 0x00, 0x01, 7, 9}));
    delete g_App->connection;
    // The pointer is cleared along with the delete, as SendWarMode must find null here and not a
    // dangling connection.
    g_App->connection = nullptr;
    SendWarMode(1, 7, 9);  // nothing to send on, and nothing breaks
}

}  // namespace
