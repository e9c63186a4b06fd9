#include "DisplayTestSupport.h"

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

struct DisplayRenderFrame : DisplayTest {
    int connection = 0;

    void SetUp() override {
        DisplayTest::SetUp();
        g_DisplayHooks.redrawDirtyRects = [] { HookLog().push_back("redraw"); };
        g_DisplayHooks.invalidateView = [] { HookLog().push_back("invalidate"); };
        g_DisplayHooks.createDeathMenu = [] { HookLog().push_back("death menu"); };
        g_DisplayHooks.showCentredBark = [](const char* text, uint16_t hue, uint16_t font,
                                            int32_t x, int32_t y) {
            HookLog().push_back("bark " + std::string(text) + " hue " + std::to_string(hue) +
                                " font " + std::to_string(font) + " at " + std::to_string(x) + "," +
                                std::to_string(y));
        };
        g_DisplayHooks.drawGumpsAndPresent = [](const Rect& r, bool present) {
            HookLog().push_back("gumps " + std::to_string(r.left) + "," + std::to_string(r.top) +
                                "," + std::to_string(r.right) + "," + std::to_string(r.bottom) +
                                (present ? " present" : ""));
        };
        g_DisplayHooks.clearBarkDirtyRects = [] { HookLog().push_back("clear bark rects"); };
        g_DisplayHooks.updateFpsDisplay = [] { HookLog().push_back("fps"); };
        MakeDisplay();
        CreateBackBuffer();
        g_App->connection = reinterpret_cast<CConnection*>(&connection);
    }
    void TearDown() override {
        g_App->connection = nullptr;
        DisplayTest::TearDown();
    }
    std::vector<std::string> Render() {
        HookLog().clear();
        g_Display->RenderFrame();
        return HookLog();
    }
};

using Log = std::vector<std::string>;
const std::string kGumps = "gumps 0,0,640,480 present";

TEST_F(DisplayRenderFrame, WithoutFadeRedrawsTheWorldThenDrawsAndPresents) {
    EXPECT_EQ(Render(), (Log{"redraw", kGumps, "clear bark rects", "fps"}));
}

TEST_F(DisplayRenderFrame, DoesNothingWithoutAConnection) {
    g_App->connection = nullptr;
    g_DeathFadeCounter = 1;
    g_Display->backBuffer[0] = 0x7FFF;
    EXPECT_EQ(Render(), Log{});
    EXPECT_EQ(g_DeathFadeCounter, 1);
    EXPECT_EQ(g_Display->backBuffer[0], 0x7FFF);
}

TEST_F(DisplayRenderFrame, FadeShowsTheBarkAtStep16AndTheMenuAt32) {
    const Log plain{kGumps, "clear bark rects", "fps"};
    g_Display->backBuffer[0] = 0x7FFF;
    g_Display->backBuffer[kRingSize - 1] = 0x7C1F;
    g_DeathFadeCounter = 1;  // as the death message leaves it
    for (int32_t step = 2; step <= 15; ++step) {
        ASSERT_EQ(Render(), plain) << step;
        ASSERT_EQ(g_DeathFadeCounter, step);
    }
    EXPECT_EQ(Render(), (Log{"bark You are dead. hue 0 font 3 at 320,240", kGumps,
                             "clear bark rects", "fps"}));
    EXPECT_EQ(g_DeathFadeCounter, 16);
    EXPECT_EQ(g_Display->backBuffer[0], 0x4210);  // 15 steps down from 31
    for (int32_t step = 17; step <= 31; ++step) ASSERT_EQ(Render(), plain) << step;
    EXPECT_EQ(Render(), (Log{"invalidate", "death menu", kGumps, "clear bark rects", "fps"}));
    EXPECT_EQ(g_DeathFadeCounter, 0);
    EXPECT_EQ(g_Display->backBuffer[0], 0x0000);
    EXPECT_EQ(g_Display->backBuffer[kRingSize - 1], 0x0000);
    EXPECT_EQ(Render(), (Log{"redraw", kGumps, "clear bark rects", "fps"}));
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
    g_DisplayHooks.invalidateView = [] {
        HookLog().push_back("invalidate at " + std::to_string(g_DeathFadeCounter));
    };
    g_DeathFadeCounter = 31;
    EXPECT_EQ(Render().front(), "invalidate at 0");
}

struct DisplayCreateWorldView : DisplayTest {};

TEST_F(DisplayCreateWorldView, MainMenuUnlessLoggingInAutomatically) {
    static int mapGump;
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
    g_DisplayHooks.createWorldViewGump = [] {
        HookLog().push_back("world view");
        return reinterpret_cast<CMapGump*>(&mapGump);
    };
    g_DisplayHooks.createMainMenu = [] { HookLog().push_back("main menu"); };
    MakeDisplay();
    for (const Case& c : cases) {
        HookLog().clear();
        g_Config.autoLogIn = c.autoLogIn;
        std::strcpy(g_App->playerName, c.playerName);
        g_Display->worldView = nullptr;
        g_Display->CreateWorldView();
        EXPECT_EQ(g_Display->worldView, reinterpret_cast<CMapGump*>(&mapGump));
        Log expected{"world view"};
        if (c.menu) expected.push_back("main menu");
        EXPECT_EQ(HookLog(), expected) << c.autoLogIn << " '" << c.playerName << "'";
    }
}

}  // namespace
