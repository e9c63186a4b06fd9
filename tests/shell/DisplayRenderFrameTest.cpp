#include "DisplayTestSupport.h"
#include "fixtures/BlockFonts.h"
#include "gump/CBarkGump.h"
#include "gump/CInputGump.h"
#include "ingame/CTextInput.h"
#include "net/CConnection.h"
#include "support/SolidGump.h"
#include "world/CFontTable.h"
#include "world/CMapGump.h"
#include "world/DirtyRects.h"

namespace {

struct Fade {
    uint16_t before, after;
};

TEST(DisplayDeathFade, OneStepIn555) {
    const Fade cases[] = {
        {0x0000, 0x0000}, {0x7FFF, 0x7BDE},  // (31, 31, 31) -> (30, 30, 30)
        {0x0421, 0x0000},                    // (1, 1, 1)
        {0x7C00, 0x7800}, {0x03E0, 0x03C0},
        {0x001F, 0x001E}, {0x4210, 0x3DEF},  // (16, 16, 16) -> (15, 15, 15)
        {0x5294, 0x4E73},                    // (20, 20, 20) -> (19, 19, 19)
        {0x0401, 0x0000},                    // (1, 0, 1): the 0 stays 0
    };
    for (const Fade& c : cases) {
        uint16_t p = c.before;
        DarkenPixelsOneStep(&p, 1, false);
        EXPECT_EQ(p, c.after) << std::hex << c.before;
    }
}

TEST(DisplayDeathFade, OneStepIn565CountsGreenByItsUpperFiveBits) {
    const Fade cases[] = {
        {0x0000, 0x0000}, {0xFFFF, 0xF79E},  // (31, 63, 31) -> (30, 60, 30)
        {0xF800, 0xF000}, {0x07E0, 0x0780}, {0x001F, 0x001E},
        {0x0020, 0x0000},  // only the lowest green bit: green counts as 0 and the bit goes
        {0x0040, 0x0000},  // green 2 counts as 1
        {0x0060, 0x0000},  // green 3 counts as 1
        {0x8410, 0x7BCF},  // (16, 32, 16) -> (15, 30, 15)
        {0x8430, 0x7BCF},  // (16, 33, 16): the same, the lowest green bit cleared
        {0x0841, 0x0000},  // (1, 2, 1)
    };
    for (const Fade& c : cases) {
        uint16_t p = c.before;
        DarkenPixelsOneStep(&p, 1, true);
        EXPECT_EQ(p, c.after) << std::hex << c.before;
    }
}

struct DisplayRenderFrame : DisplayWithGumpsTest {
    void SetUp() override {
        DisplayWithGumpsTest::SetUp();
        WriteBlockFonts(folder.Path());
        g_FontTable.Construct();
        // Each frame says what the world's dirty list held when it was presented.
        headless::SetPresentListener([] {
            HookLog().push_back(g_DirtyList.allDirty
                                    ? "present, all dirty"
                                    : "present, " + std::to_string(g_DirtyList.count) + " dirty");
        });
        g_App->connection = new CConnection;
    }
    void TearDown() override {
        delete g_App->connection;
        g_App->connection = nullptr;
        g_GumpManager.Destroy();
        g_FontTable.Destroy();
        ClearDirtyRects();
        DisplayWithGumpsTest::TearDown();
    }
    // One frame, with one rectangle of the world waiting to be redrawn (put into the list as it
    // is, as the death fade keeps new ones out): "present, 0 dirty" when the frame redrew the
    // world, "present, 1 dirty" when it did not, "present, all dirty" when it invalidated it.
    std::vector<std::string> Render() {
        HookLog().clear();
        g_DirtyList.rects[0] = Rect{0, 0, 8, 8};
        g_DirtyList.count = 1;
        g_DirtyList.allDirty = false;
        g_Display->RenderFrame();
        return HookLog();
    }
};
using Log = std::vector<std::string>;

TEST_F(DisplayRenderFrame, WithoutFadeRedrawsTheWorldThenDrawsTheGumpsAndPresents) {
    uint16_t* world = g_Display->backBuffer;
    for (int32_t i = 0; i < kRingSize; ++i) world[i] = static_cast<uint16_t>(1 + i % 997);
    AddSolidGump(10, 20, 4, 3, 0x7C00);
    EXPECT_EQ(Render(), (Log{"present, 0 dirty"}));
    ASSERT_EQ(headless::PresentCount(), 1);
    const std::vector<uint16_t>& frame = headless::LastFrame();
    EXPECT_EQ(frame[20 * 640 + 10], 0x7C00);
    EXPECT_EQ(frame[22 * 640 + 13], 0x7C00);
    EXPECT_EQ(frame[22 * 640 + 14], world[22 * 640 + 14]);
    EXPECT_EQ(frame[0], world[0]);
    EXPECT_EQ(world[20 * 640 + 10], 1 + (20 * 640 + 10) % 997) << "the world is put back";
}

TEST_F(DisplayRenderFrame, DoesNothingWithoutAConnection) {
    delete g_App->connection;
    g_App->connection = nullptr;
    g_DeathFadeCounter = 1;
    g_Display->backBuffer[0] = 0x7FFF;
    EXPECT_EQ(Render(), Log{});
    EXPECT_EQ(g_DirtyList.count, 1) << "the world is not redrawn";
    EXPECT_EQ(g_DeathFadeCounter, 1);
    EXPECT_EQ(g_Display->backBuffer[0], 0x7FFF);
    EXPECT_EQ(headless::PresentCount(), 0);
}

TEST_F(DisplayRenderFrame, FadeShowsTheBarkAtStep16AndTheMenuAt32) {
    const Log plain{"present, 1 dirty"};  // the world stands while it fades
    g_Display->backBuffer[0] = 0x7FFF;
    g_Display->backBuffer[kRingSize - 1] = 0x7C1F;
    g_DeathFadeCounter = 1;  // as the death message leaves it
    for (int32_t step = 2; step <= 15; ++step) {
        ASSERT_EQ(Render(), plain) << step;
        ASSERT_EQ(g_DeathFadeCounter, step);
    }
    ASSERT_EQ(g_GumpManager->ownerlessBarks, nullptr);
    EXPECT_EQ(Render(), plain);
    EXPECT_EQ(g_DeathFadeCounter, 16);
    // "You are dead." is 13 characters of 4 x 6, centred on the view.
    CBarkGump* bark = g_GumpManager->ownerlessBarks;
    ASSERT_NE(bark, nullptr);
    EXPECT_STREQ(bark->text, "You are dead.");
    EXPECT_EQ(bark->hue, 0);
    EXPECT_EQ(bark->font, 3);
    EXPECT_EQ(bark->x, 320 - 26);
    EXPECT_EQ(bark->y, 240 - 3);
    EXPECT_EQ(bark->older, nullptr);
    EXPECT_EQ(g_Display->backBuffer[0], 0x4210);  // 15 steps down from 31
    for (int32_t step = 17; step <= 31; ++step) ASSERT_EQ(Render(), plain) << step;
    EXPECT_EQ(g_GumpManager->deathMenuGump, nullptr);
    EXPECT_EQ(Render(), (Log{"present, all dirty"}));
    EXPECT_EQ(g_DeathFadeCounter, 0);
    EXPECT_EQ(g_Display->backBuffer[0], 0x0000);
    EXPECT_EQ(g_Display->backBuffer[kRingSize - 1], 0x0000);
    // The death menu is the manager's and in front; the bark stays until it expires.
    CGump* menu = g_GumpManager->deathMenuGump;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name, std::string("DeathMenu gump"));
    EXPECT_EQ(g_GumpManager->head, menu);
    EXPECT_EQ(g_GumpManager->ownerlessBarks, bark);
    EXPECT_EQ(Render(), (Log{"present, 0 dirty"}));
    EXPECT_EQ(g_GumpManager->head, menu) << "one menu only";
    EXPECT_EQ(menu->next, bark);
}

// With the frame counter on, each frame shows the typed line again without its caret, behind
// the frame rate ("  0 fps " while the clock stands); with it off the line keeps its caret.
// Every character is 4 pixels wide.
TEST_F(DisplayRenderFrame, FrameCounterRedrawsTheTypedLine) {
    const struct {
        bool counter;
        int32_t widthTyped, widthAfterFrame;
    } cases[] = {{false, 3 * 4, 3 * 4}, {true, 11 * 4, 10 * 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter ? "counter on" : "counter off");
        g_Config.frameCounter = c.counter;
        CTextInput input;
        g_App->textInput = &input;
        std::strcpy(input.line, "hi");
        input.length = 2;
        input.Echo();
        ASSERT_NE(input.inputGump, nullptr);
        EXPECT_EQ(input.inputGump->width, c.widthTyped);
        Render();
        EXPECT_EQ(input.inputGump->width, c.widthAfterFrame);
        delete input.inputGump.Get();
        g_App->textInput = nullptr;
    }
}

TEST_F(DisplayRenderFrame, FadeDarkensIn565WithUse565) {
    g_Config.use565 = true;
    g_Display->backBuffer[1000] = 0xFFFF;
    g_DeathFadeCounter = 1;
    Render();
    EXPECT_EQ(g_Display->backBuffer[1000], 0xF79E);
}

TEST_F(DisplayRenderFrame, InvalidatesOnlyOnceTheFadeHasStopped) {
    // The world's invalidation does nothing while the fade runs, so the counter must be 0 first.
    g_DeathFadeCounter = 31;
    EXPECT_EQ(Render(), (Log{"present, all dirty"}));
    EXPECT_EQ(g_DeathFadeCounter, 0);
}

struct DisplayCreateWorldView : DisplayWithGumpsTest {};

// The world view comes first, hidden until the login completes and behind the menu; the menu
// is left out only when logging in automatically with a player name.
TEST_F(DisplayCreateWorldView, MainMenuUnlessLoggingInAutomatically) {
    struct Case {
        bool autoLogIn;
        const char* playerName;
        bool menu;
    };
    const Case cases[] = {
        {false, "VN Player", true},
        {true, "VN Player", false},
        {true, "", true},
        {false, "", true},
    };
    // Without the chest the menu is one gump.
    g_Config.chestOpening = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.autoLogIn) + " '" + c.playerName + "'");
        g_Config.autoLogIn = c.autoLogIn;
        std::strcpy(g_App->playerName, c.playerName);
        g_Display->worldView = nullptr;
        g_Display->CreateWorldView();
        CMapGump* view = g_Display->worldView;
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->name, "map gump");
        EXPECT_EQ(view->visible, 0u);
        EXPECT_EQ(view->parent, nullptr);
        // The menu is the manager's main menu, at top level in front of the world view.
        CGump* menu = g_GumpManager->mainMenuGump;
        EXPECT_EQ(menu != nullptr, c.menu);
        if (menu) {
            EXPECT_STREQ(menu->name, "MainMenu gump");
        }
        EXPECT_EQ(g_GumpManager->head, menu ? menu : view);
        EXPECT_EQ(g_GumpManager->tail, view);
        delete menu;
        delete view;
        EXPECT_EQ(g_GumpManager->head, nullptr);
    }
}

}  // namespace
