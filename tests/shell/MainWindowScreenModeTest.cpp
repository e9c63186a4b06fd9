/*
 * Checks how the main window is created and how it keeps its size, its screen mode and the system
 * cursor. The headless platform stands for the desktop: a test changes the window's size there,
 * pushes the event that would report it, and Pump lets the window react. In window mode the client
 * area is held at 640 by 480, while full screen keeps the size it is given. Settings are written
 * before CreateWindow, because creation reads them.
 */
#include "MainWindowFixture.h"

namespace {

using platform::EventType;

TEST_F(MainWindowTest, CreateMakesTheWindowAndItsTitle) {
    struct Case {
        const char* acctId;
        const char* lastName;
        const char* title;
    };
    // The account name joins the title only if both parts are there; one alone leaves the plain
    // title.
    const Case cases[] = {
        {"", "", "Veldrun"},
        {"alice", "", "Veldrun"},
        {"", "Smith", "Veldrun"},
        {"alice", "Smith", "Veldrun - alice Smith"},
    };
    for (const Case& c : cases) {
        Restart();
        // Filled in before Create, which puts the title together.
        std::strcpy(g_App->acctId, c.acctId);
        std::strcpy(g_App->acctLastName, c.lastName);
        ASSERT_TRUE(g_MainWindow->Create());
        EXPECT_EQ(headless::Window().title, c.title);
        EXPECT_EQ(headless::Window().width, 640);
        EXPECT_EQ(headless::Window().height, 480);
        EXPECT_TRUE(g_MainWindow->mainWindow);
        EXPECT_FALSE(headless::Window().fullScreen);
    }
}

// The added text replaces the earlier one instead of growing the title, and null brings back the
// bare title.
TEST_F(MainWindowTest, SetWindowTitleAddsTheText) {
    CreateWindow();
    SetWindowTitle("Connecting...");
    EXPECT_EQ(headless::Window().title, "Veldrun - Connecting...");
    SetWindowTitle(nullptr);
    EXPECT_EQ(headless::Window().title, "Veldrun");
}

TEST_F(MainWindowTest, CreationStartsTheCursorTimerUnlessTheMouseIsSlow) {
    CreateWindow();
    EXPECT_EQ(headless::RunningTimerCount(), 1);
    EXPECT_NE(g_CursorTimerId, 0u);
    Restart();
    // Has to be set between Restart and CreateWindow, because the timer is started on creation. A
    // timer id of 0 stands for no timer.
    g_Config.mouseSlow = true;
    CreateWindow();
    EXPECT_EQ(headless::RunningTimerCount(), 0);
    EXPECT_EQ(g_CursorTimerId, 0u);
}

TEST_F(MainWindowTest, FullScreenSettingStartsInFullScreen) {
    g_App->fullScreen = 1;
    CreateWindow();
    EXPECT_TRUE(headless::Window().fullScreen);
    EXPECT_EQ(g_DirectDrawScreen->fullScreenActive, 1u);
}

TEST_F(MainWindowTest, AltEnterAndBothCommandsSwitchScreenModes) {
    CreateWindow();
    // Key 13 is Enter. With Alt it switches the mode and is used up, so no gump or macro may see
    // it.
    PushPress(13, KeyData(0x1C), kAlt);
    Pump();
    EXPECT_TRUE(headless::Window().fullScreen);
    EXPECT_EQ(g_DirectDrawScreen->fullScreenActive, 1u);
    // The key types no character.
    EXPECT_TRUE(g_Fake.calls.empty());

    // Left by the other command, with the window put back to its client size.
    platform::RestoreClientSize(1920, 1080);
    g_Fake.calls.clear();
    // Taken in full screen, this command goes back to the window and has to restore 640 by 480,
    // even though the size was 1920 by 1080 just before.
    SendCommand(40043);
    EXPECT_FALSE(headless::Window().fullScreen);
    EXPECT_EQ(g_DirectDrawScreen->fullScreenActive, 0u);
    EXPECT_EQ(headless::Window().width, 640);
    EXPECT_EQ(headless::Window().height, 480);
    EXPECT_TRUE(g_Fake.calls.empty());

    // The same command now enters full screen again, so it works as a toggle. The other one,
    // 40089, then leaves it.
    SendCommand(40043);
    EXPECT_TRUE(headless::Window().fullScreen);
    SendCommand(40089);
    EXPECT_FALSE(headless::Window().fullScreen);
    ToggleFullScreen();
    EXPECT_TRUE(headless::Window().fullScreen);
    SetWindowedMode();
    EXPECT_FALSE(headless::Window().fullScreen);
    // Both flags mark a change in progress. One left set would make later size messages be treated
    // as part of a switch.
    EXPECT_FALSE(g_ModeSwitching);
    EXPECT_FALSE(g_SizeCorrection);
}

TEST_F(MainWindowTest, PageFlipAndPixelFormatFollowTheSettings) {
    struct Case {
        PageFlipMode pageFlip;
        bool use565;
        uint32_t pageFlipping, surfaceIs565;
    };
    // Only Flip turns page flipping on; Gdi and None both leave it at 0. The pixel format follows
    // its own setting.
    const Case cases[] = {
        {PageFlipMode::Flip, false, 1, 0},
        {PageFlipMode::Gdi, true, 0, 1},
        {PageFlipMode::None, false, 0, 0},
    };
    for (const Case& c : cases) {
        Restart();
        g_Config.pageFlip = c.pageFlip;
        g_Config.use565 = c.use565;
        CreateWindow();
        // Both values are checked in full screen, after the switch has set up the screen.
        ToggleFullScreen();
        EXPECT_EQ(g_DirectDrawScreen->pageFlipping, c.pageFlipping);
        EXPECT_EQ(g_DirectDrawScreen->surfaceIs565, c.surfaceIs565);
    }
}

TEST_F(MainWindowTest, FailedFullScreenLeavesTheWindow) {
    CreateWindow();
    platform::DestroyMainWindow();  // the headless platform refuses full screen without one
    // The command is carried out but the switch fails. The screen must still count as windowed,
    // and the switching flag must not stay set.
    SendCommand(40089);
    EXPECT_EQ(g_DirectDrawScreen->fullScreenActive, 0u);
    EXPECT_FALSE(g_ModeSwitching);
}

TEST_F(MainWindowTest, MaximisingIsForcedBackAndTheRestoreOnceMore) {
    CreateWindow();
    platform::RestoreClientSize(1920, 1080);  // what the maximise made of the window
    // The event only reports the new size. The headless window itself was changed by the call
    // before it, and both are needed for the correction to be seen.
    PushWindowEvent(EventType::Maximized, 1920, 1080);
    Pump();
    EXPECT_EQ(headless::Window().width, 640);
    EXPECT_EQ(headless::Window().height, 480);
    EXPECT_TRUE(g_SizeCorrection);

    // The restore that follows is corrected once more, and clears the correction.
    platform::RestoreClientSize(800, 600);
    // The event reports the right size while the window is really 800 by 600. It is corrected all
    // the same, so it is the flag that causes it and not the reported size.
    PushWindowEvent(EventType::Resized, 640, 480);
    Pump();
    EXPECT_EQ(headless::Window().width, 640);
    EXPECT_FALSE(g_SizeCorrection);

    platform::RestoreClientSize(800, 600);
    PushWindowEvent(EventType::Resized, 640, 480);
    Pump();
    // The same two steps as before, but with the flag cleared: a report of 640 by 480 looks right,
    // so the window is left at 800.
    EXPECT_EQ(headless::Window().width, 800);
}

// The window's first size message has the gump manager make the back buffer, and so does every
// later one while it is still to be made.
TEST_F(MainWindowTest, SizeMessagesHaveTheBackBufferMade) {
    EXPECT_EQ(g_Display->backBuffer, nullptr);
    CreateWindow();
    EXPECT_NE(g_Display->backBuffer, nullptr);
    EXPECT_EQ(g_GumpManager->memoryDCPending, 0u);
    // One event for each way a size message can go: a maximise, a resize to the normal size and a
    // resize that has to be corrected. The back buffer must be made in all three.
    const struct {
        EventType type;
        int width, height;
    } events[] = {{EventType::Maximized, 1920, 1080},
                  {EventType::Resized, 640, 480},
                  {EventType::Resized, 800, 600}};
    for (const auto& e : events) {
        g_GumpManager.Construct();  // a manager still to make it; the old one's is gone
        ASSERT_EQ(g_Display->backBuffer, nullptr);
        PushWindowEvent(e.type, e.width, e.height);
        Pump();
        EXPECT_NE(g_Display->backBuffer, nullptr);
        EXPECT_EQ(g_GumpManager->memoryDCPending, 0u);
    }
}

TEST_F(MainWindowTest, DraggingTheBorderCannotChangeTheClientSize) {
    CreateWindow();
    // One size is wrong in width only, one in height only and one in both, so a check that looks
    // at a single side would fail.
    const int sizes[][2] = {{700, 480}, {640, 300}, {1000, 900}};
    for (const auto& s : sizes) {
        platform::RestoreClientSize(s[0], s[1]);
        PushWindowEvent(EventType::Resized, s[0], s[1]);
        Pump();
        EXPECT_EQ(headless::Window().width, 640);
        EXPECT_EQ(headless::Window().height, 480);
    }
}

TEST_F(MainWindowTest, FullScreenKeepsTheDesktopSize) {
    CreateWindow();
    ToggleFullScreen();
    platform::RestoreClientSize(1920, 1080);
    // Both kinds of size event would force a window back to 640 by 480. In full screen neither may
    // do so.
    PushWindowEvent(EventType::Resized, 1920, 1080);
    PushWindowEvent(EventType::Maximized, 1920, 1080);
    Pump();
    EXPECT_EQ(headless::Window().width, 1920);
}

TEST_F(MainWindowTest, SystemCursorIsHiddenOverTheFocusedClientArea) {
    struct Case {
        const char* what;
        bool fullScreen;
        int x, y;
        bool focused;
        bool shown;
    };
    // The client area runs from 0 to 639 and from 0 to 479, so 640 and 480 are already outside.
    // Full screen ignores the position, but without focus the cursor is shown in either mode.
    const Case cases[] = {
        {"inside", false, 10, 10, true, false},
        {"bottom-right pixel", false, 639, 479, true, false},
        {"left of the client area", false, -1, 10, true, true},
        {"right of it", false, 640, 10, true, true},
        {"below it", false, 10, 480, true, true},
        {"inside without focus", false, 10, 10, false, true},
        {"full screen, pointer anywhere", true, -5, 900, true, false},
        {"full screen without focus", true, 10, 10, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        CreateWindow();
        if (c.fullScreen) ToggleFullScreen();
        // The pointer's position is set apart from the event's coordinates, and the two are kept
        // equal so that it does not matter which one the window reads.
        headless::SetPointerPosition(c.x, c.y);
        headless::SetFocus(c.focused);
        PushWindowEvent(EventType::MouseMove, c.x, c.y);
        Pump();
        EXPECT_EQ(headless::Window().systemCursorShown, c.shown);
        // The global remembers what was last asked of the platform, so it has to agree with the
        // window's real state.
        EXPECT_EQ(g_SystemCursorShown, c.shown);
    }
}

TEST_F(MainWindowTest, MovieLeavesTheSystemCursorAlone) {
    CreateWindow();
    headless::SetPointerPosition(10, 10);
    PushWindowEvent(EventType::MouseMove, 10, 10);
    Pump();
    // The cursor must be hidden to begin with, or the last check would prove nothing.
    ASSERT_FALSE(headless::Window().systemCursorShown);
    // Losing focus would normally bring the cursor back. With the movie flag set the mouse move
    // has to leave it hidden.
    g_MovieFlag = true;
    headless::SetFocus(false);
    PushWindowEvent(EventType::MouseMove, 10, 10);
    Pump();
    EXPECT_FALSE(headless::Window().systemCursorShown);
}

}  // namespace
