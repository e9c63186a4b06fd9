#include <algorithm>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/FontsFile.h"
#include "fixtures/VerDataFile.h"
#include "gump/CGumpManager.h"
#include "gump/CWaitingGump.h"
#include "ingame/CHues.h"
#include "net/ConnectionSettings.h"
#include "platform/Clock.h"
#include "shell/CDataFiles.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/CMouse.h"
#include "shell/MainWndProc.h"
#include "shell/WinMain.h"
#include "shell/WindowMessagePump.h"
#include "world/CFontTable.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/ObjectLists.h"
#include "world/TileData.h"

namespace {

using Log = std::vector<std::string>;

// An installed program: every data file, the fonts, and a version overlay with a tile-data
// patch of land group 0 ("x" bytes), which the world's tile data takes when the overlay is read.
class WinMainTest : public ShellTest {
protected:
    WinMainTest() {
        fixtures::WriteMinimalDataFiles(folder.Path());
        folder.Write("fonts.mul", FontsFile({}));
        constexpr size_t kLandGroupBytes = 4 + 32 * 26;  // a header and 32 land records
        fixtures::WriteVerData(folder.Path(), {{30, 0, std::string(kLandGroupBytes, 'x')}});
    }
};

TEST_F(WinMainTest, StartsUpInOrderAndShutsDownAfterTheLoop) {
    PostQuitMessage(7);  // the loop ends at its first look for messages
    // The sound starts after the player object was made.
    g_AppSoundHooks.init = [] {
        RecordingHooks::log.push_back(
            g_Player ? "sound.init, player " + std::to_string(g_Player->serial) : "sound.init");
    };

    EXPECT_EQ(WinMain(), 7);
    EXPECT_EQ(RecordingHooks::log, (Log{
                                       "loadMacros",
                                       "createMultiPreview",
                                       "loadWordLists",
                                       "sound.init, player 0",
                                       "music.playIntroMovie",
                                       "display.createWorldViewGump",
                                       "createTextInput",
                                       "showSystemMessage 0 3 VN Version 1.25.",
                                       "music.playSong 8 1 0",
                                       "deleteTextInput ok",
                                   }));
    EXPECT_TRUE(g_Mouse->records[0].prepared);  // once the data files were open
    // The overlay's group 0: land records 0-31, each flags and texture of "x" bytes.
    EXPECT_EQ(GetTileDataLand(0).flags, 0x78787878u);
    EXPECT_EQ(GetTileDataLand(31).textureId, 0x7878);
    EXPECT_EQ(GetTileDataLand(32).flags, 0u);
    EXPECT_TRUE(g_Mouse->drawingEnabled);
    EXPECT_TRUE(headless::Window().exists);
    EXPECT_EQ(headless::Window().title, "Veldrun");
    EXPECT_TRUE(headless::Window().fullScreen);
    EXPECT_FALSE(headless::Window().systemCursorShown);
    EXPECT_EQ(headless::Window().focusRequests, 1);
    EXPECT_TRUE(g_Hues.Exists());
    EXPECT_TRUE(g_FontTable.Exists());
    EXPECT_EQ(g_Display->worldView, RecordingHooks::worldView);
    EXPECT_NE(g_Display->backBuffer, nullptr);
    ASSERT_NE(g_GumpManager->mainMenuGump, nullptr);
    EXPECT_STREQ(g_GumpManager->mainMenuGump->name, "MainMenu gump");
    EXPECT_EQ(g_GumpManager->head, g_GumpManager->mainMenuGump);
    // The cursor timer that the window started is stopped again.
    EXPECT_EQ(g_CursorTimerId, 0u);
    EXPECT_EQ(headless::RunningTimerCount(), 0);
    EXPECT_EQ(g_App->connection, nullptr);
    EXPECT_EQ(g_App->textInput, nullptr);
    // The player was released, not only forgotten.
    EXPECT_EQ(g_Player, nullptr);
    EXPECT_EQ(g_ObjectLists.newestObject, nullptr);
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
    // Nothing after the application object was made: it would have looked in the current folder.
    EXPECT_TRUE(g_App.Exists());
    EXPECT_FALSE(g_DataFiles.Exists());
    EXPECT_FALSE(g_World.Exists());
    EXPECT_FALSE(g_Hues.Exists());
    EXPECT_FALSE(g_FontTable.Exists());
    EXPECT_FALSE(g_MainWindow.Exists());
}

TEST_F(WinMainTest, DesktopOf16BitsIsEnough) {
    headless::SetDesktopBitsPerPixel(16);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

// Messages with a sound update after each, the poll, the sound, then the frame tick when the
// frame interval has passed since the last. Here the connection is lost and reconnects on its
// own: the first poll shows "Connection lost", each draws a frame and sleeps 76 ms.
TEST_F(WinMainTest, MainLoopPassOrder) {
    WindowMessage songEnded;
    songEnded.message = MM_MCINOTIFY;
    PostWindowMessage(songEnded);
    PostWindowMessage(songEnded);
    g_ConnectionSettings.autoReconnect = 1;
    RecordingHooks::quitOnSoundUpdate = 4;  // the frame tick's own
    WinMain();
    auto start =
        std::find(RecordingHooks::log.begin(), RecordingHooks::log.end(), "music.playSong 8 1 0");
    ASSERT_NE(start, RecordingHooks::log.end());
    Log loop(start + 1, RecordingHooks::log.end() - 1);  // up to the shutdown
    const Log frame = {"present"};
    Log expected = {"music.onMciNotify", "sound.update", "music.onMciNotify", "sound.update"};
    expected.insert(expected.end(), frame.begin(), frame.end());
    // At 76 ms both the frame interval and the 76 ms of the frame tick's body have passed.
    for (const char* step : {"sound.update", "followPathStep", "music.update", "sound.update",
                             "walker.update", "weather.update", "gump.tick"})
        expected.push_back(step);
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(loop, expected);
    EXPECT_EQ(g_FrameTickCount, 76u);
    EXPECT_EQ(headless::PresentCount(), 2);
    // One message box, made at the first poll and kept.
    CGump* box = g_GumpManager->messageGump;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsWaitingGump());
    EXPECT_STREQ(static_cast<CWaitingGump*>(box)->text, "Connection lost");
    int32_t boxes = 0;
    for (CGump* g = g_GumpManager->head; g; g = g->next) boxes += g->IsWaitingGump();
    EXPECT_EQ(boxes, 1);
}

// Here each sound update, one a pass, moves the clock 30 ms.
TEST_F(WinMainTest, NoFrameTickBeforeTheFrameInterval) {
    RecordingHooks::soundAdvanceMs = 30;
    RecordingHooks::quitOnSoundUpdate = 3;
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
    headless::SetWindowCreationFails(true);
    EXPECT_EXIT(WinMain(), ::testing::ExitedWithCode(1),
                "\\[ERROR\\] Unable to create the main window\\.");
    headless::SetWindowCreationFails(false);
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
