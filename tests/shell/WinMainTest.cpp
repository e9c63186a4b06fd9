#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "platform/Clock.h"
#include "shell/MainWndProc.h"
#include "shell/WinMain.h"

namespace {

using Log = std::vector<std::string>;

class WinMainTest : public ShellTest {};

TEST_F(WinMainTest, StartsUpInOrderAndShutsDownAfterTheLoop) {
    RecordingHooks::quitOnPump = 1;
    RecordingHooks::quitCode = 7;
    g_CursorTimerId = platform::StartPeriodicTimer(
        25, [](uint32_t, uintptr_t) {}, 1);

    EXPECT_EQ(WinMain(), 7);
    EXPECT_EQ(RecordingHooks::log, (Log{
                                       "loadMacros",
                                       "createMultiPreview",
                                       "loadWordLists",
                                       "dataFiles.open",
                                       "dataFiles.loadVerData",
                                       "mouse.prepareCursors",
                                       "createPlayer 0",
                                       "mainWindow.create",
                                       "mouse.enableDrawing 1",
                                       "sound.init",
                                       "music.playIntroMovie",
                                       "display.createWorldView",
                                       "gumps.recreateMemoryDC",
                                       "createNetInfo",
                                       "createTextInput",
                                       "createConnection",
                                       "showSystemMessage 0 3 VN Version 1.25.",
                                       "music.playSong 8 1 0",
                                       "pump",
                                       "mouse.lockDrawing",
                                       "mouse.unlockDrawing",
                                       "deletePlayer ok",
                                       "deleteTextInput ok",
                                       "deleteConnection ok",
                                       "deleteNetInfo ok",
                                   }));
    EXPECT_FALSE(headless::Window().systemCursorShown);
    EXPECT_EQ(g_CursorTimerId, 0u);
    EXPECT_EQ(headless::RunningTimerCount(), 0);
    EXPECT_EQ(g_App->connection, nullptr);
    EXPECT_EQ(g_App->textInput, nullptr);
    EXPECT_EQ(g_Player, nullptr);
}

TEST_F(WinMainTest, IntroMovieOnlyWithShowIntroAnim) {
    folder.Write("vn.cfg", "ShowIntroAnim=no\r\n");
    WinMain();
    for (const std::string& entry : RecordingHooks::log) EXPECT_NE(entry, "music.playIntroMovie");
}

TEST_F(WinMainTest, WithoutTheProgramFolderOnlyTheInstallationErrorIsShown) {
    headless::SettingsStore().clear();
    EXPECT_EQ(WinMain(), 1);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    const headless::MessageBoxRecord& box = headless::MessageBoxes()[0];
    EXPECT_EQ(box.text,
              "Veldrun does not appear to be installed correctly on your system.\n\nPlease "
              "re-install VN by running the Welcome.exe program located on your VN CD-ROM");
    EXPECT_EQ(box.caption, "ERROR");
    EXPECT_EQ(box.icon, platform::MessageIcon::Error);
    EXPECT_TRUE(RecordingHooks::log.empty());
}

TEST_F(WinMainTest, DesktopOf16BitsIsEnough) {
    headless::SetDesktopBitsPerPixel(16);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

// Messages with a sound update after each, the poll, the sound, then the frame tick when the
// frame interval has passed since the last (here each poll moves the clock 50 ms).
TEST_F(WinMainTest, MainLoopPassOrder) {
    RecordingHooks::messagesPerPump = {2};
    RecordingHooks::pollAdvanceMs = 50;
    RecordingHooks::quitOnPump = 3;
    WinMain();
    Log loop(
        std::find(RecordingHooks::log.begin(), RecordingHooks::log.end(), "pump"),
        std::find(RecordingHooks::log.begin(), RecordingHooks::log.end(), "mouse.lockDrawing"));
    EXPECT_EQ(loop, (Log{
                        // pass 1, at 0 ms: the frame tick at 50 ms finds only 50 ms since 0
                        "pump",
                        "message",
                        "sound.update",
                        "message",
                        "sound.update",
                        "connection.poll ok",
                        "sound.update",
                        // pass 2: the frame tick at 100 ms runs its body
                        "pump",
                        "connection.poll ok",
                        "sound.update",
                        "followPathStep",
                        "music.update",
                        "sound.update",
                        "mouse.update",
                        "walker.update",
                        "world.updateMovement",
                        "weather.update",
                        "gumps.tickGumps",
                        "display.renderFrame",
                        // pass 3
                        "pump",
                    }));
}

TEST_F(WinMainTest, NoFrameTickBeforeTheFrameInterval) {
    RecordingHooks::pollAdvanceMs = 30;
    RecordingHooks::quitOnPump = 4;
    WinMain();
    EXPECT_EQ(g_FrameTickCount, 60u) << "ticks at 60 ms only, not at 30 or 90";
}

using WinMainDeathTest = WinMainTest;

TEST_F(WinMainDeathTest, RefusesASecondInstanceAndAPatchInstance) {
    struct Case {
        const char* heldLock;
        const char* message;
    };
    const Case cases[] = {
        {"VnClientApp", "\\[ERROR\\] Another instance of VN is already running\\."},
        {"VnPatchApp", "\\[ERROR\\] An instance of VN Patch is already running\\."},
    };
    for (const Case& c : cases) {
        headless::SetLockHeldElsewhere(c.heldLock, true);
        EXPECT_EXIT(WinMain(), ::testing::ExitedWithCode(1), c.message);
        headless::SetLockHeldElsewhere(c.heldLock, false);
    }
}

TEST_F(WinMainDeathTest, EndsWhenNoWindowCanBeMade) {
    RecordingHooks::windowCreated = false;
    EXPECT_EXIT(WinMain(), ::testing::ExitedWithCode(1),
                "\\[ERROR\\] Unable to create the main window\\.");
}

TEST_F(WinMainDeathTest, RefusesADesktopBelow16Bits) {
    for (int bits : {15, 8}) {
        headless::SetDesktopBitsPerPixel(bits);
        EXPECT_EXIT(WinMain(), ::testing::ExitedWithCode(1),
                    "\\[Error: Color Mode\\] ERROR: Veldrun requires that Windows be in 16-bit "
                    "color mode in order to run\\.\n\nPlease go to the Windows Display Settings "
                    "in the Control Panel and change the color setting before attempting to run "
                    "VN\\.");
    }
}

}  // namespace
