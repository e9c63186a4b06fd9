#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/FontsFile.h"
#include "fixtures/SoundFile.h"
#include "fixtures/VerDataFile.h"
#include "gump/CGumpManager.h"
#include "gump/CWaitingGump.h"
#include "ingame/CHues.h"
#include "ingame/CJournal.h"
#include "net/ConnectionSettings.h"
#include "platform/Clock.h"
#include "shell/CDataFiles.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "shell/GlobalObjects.h"
#include "shell/MainWndProc.h"
#include "shell/WinMain.h"
#include "shell/WindowMessagePump.h"
#include "world/CFontTable.h"
#include "world/CMapGump.h"
#include "world/CMultiPreview.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/ObjectLists.h"
#include "world/TileData.h"

namespace {

using Log = std::vector<std::string>;

constexpr uint32_t kBackgroundSound = 1;

// The log without the entries that begin with prefix.
Log Without(const Log& log, const std::string& prefix) {
    Log kept;
    for (const std::string& entry : log)
        if (entry.compare(0, prefix.size(), prefix) != 0) kept.push_back(entry);
    return kept;
}

// What start-up has made so far: the word lists read, the player, the typed-text line and the
// newest journal line.
std::string StartUpState() {
    if (!g_App.Exists()) return "";
    std::string state;
    if (g_App->obsceneCount > 0) state += " | word lists";
    if (g_Player) state += " | player " + std::to_string(g_Player->serial);
    if (g_App->textInput) state += " | text line";
    if (g_Journal.tail) state += std::string(" | journal: ") + g_Journal.tail->text;
    return state;
}

// An installed program: every data file, font 3, a background sound, the intro movie, the
// start-up song, and a version overlay with a tile-data patch of land group 0 ("x" bytes),
// which the world's tile data takes when the overlay is read.
class WinMainTest : public ShellTest {
protected:
    WinMainTest() {
        fixtures::WriteMinimalDataFiles(folder.Path());
        folder.Write("fonts.mul",
                     FontsFile({std::nullopt, std::nullopt, std::nullopt, FixtureFont{}}));
        fixtures::WriteSoundFiles(
            folder.Path(),
            {fixtures::IndexEntry::Absent(),
             fixtures::IndexEntry::Of(fixtures::SoundEntry(std::string(4000, '\x10')))});
        folder.Write("music/intro.wve", "movie");
        folder.Write("music/eldmere.mid", "song");
        constexpr size_t kLandGroupBytes = 4 + 32 * 26;  // a header and 32 land records
        fixtures::WriteVerData(folder.Path(), {{30, 0, std::string(kLandGroupBytes, 'x')}});
        loopStarted = false;
    }
    static inline bool loopStarted = false;
    std::string InFolder(const std::string& name) const { return folder.Path() + "/" + name; }

    // A background sound starts as the intro movie opens, once the sound device is ready, so
    // that each sound update shows in the log as one step of its fade-in. Once start-up asks for
    // its first song, its last step, the log is emptied, so that it holds the main loop alone,
    // and the music's next look at its playlist is put off: it would pick a song at random.
    static void StartBackgroundSoundForTheLoop() {
        headless::SetCallListener([](const std::string& call) {
            CallLog::log.push_back(call);
            if (call.rfind("movie open", 0) == 0) g_SoundSystem->SetAmbientSound(kBackgroundSound);
            if (call.rfind("music open", 0) == 0 && !loopStarted) {
                loopStarted = true;
                g_Music->countdown = kPlaylistCheckTicks;
                CallLog::log.clear();
            }
        });
    }
};

TEST_F(WinMainTest, StartsUpInOrderAndShutsDownAfterTheLoop) {
    PostQuitMessage(7);  // the loop ends at its first look for messages
    CallLog::state = StartUpState;

    EXPECT_EQ(WinMain(), 7);
    // The channels' volumes are set as the device opens; they are not the matter here.
    const std::string song = "music open " + InFolder("music/eldmere.mid");
    const std::string all = " | word lists | player 0 | text line | journal: VN Version 1.25.";
    EXPECT_EQ(Without(CallLog::log, "audio volume"),
              (Log{
                  "audio open | word lists | player 0",
                  "movie open " + InFolder("music/intro.wve") + " | word lists | player 0",
                  song + all,
                  "music play" + all,
                  "music volume 0xFF00FF00" + all,
              }));
    EXPECT_TRUE(g_SoundSystem->IsOpen());
    EXPECT_EQ(g_Music->currentSong, 8);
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
    // The world view stands hidden behind the main menu until the login completes.
    ASSERT_NE(g_Display->worldView, nullptr);
    EXPECT_TRUE(g_Display->worldView->IsMapGump());
    EXPECT_FALSE(g_Display->worldView->visible);
    EXPECT_EQ(g_GumpManager->tail, g_Display->worldView);
    EXPECT_TRUE(g_MultiPreview.Exists());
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
    for (bool show : {true, false}) {
        headless::ResetMovie();
        folder.Write("vn.cfg", show ? "ShowIntroAnim=yes\r\n" : "ShowIntroAnim=no\r\n");
        PostQuitMessage(0);
        WinMain();
        EXPECT_EQ(headless::OpenedMovies(),
                  show ? std::vector<std::string>{InFolder("music/intro.wve")}
                       : std::vector<std::string>{})
            << show;
        DestroyGlobalObjects();
    }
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
    EXPECT_TRUE(CallLog::log.empty());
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
    PostQuitMessage(0);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

// Messages with a sound update after each, the poll, the sound, then the frame tick when the
// frame interval has passed since the last. Each sound update shows as a step of the background
// sound's fade-in, each song-end notification as the music's try at the next song (the first
// of the list, which is missing). Here the connection is lost and reconnects on its own: the
// first poll shows "Connection lost", each pass draws a frame and sleeps 76 ms. The clock stands
// still between passes; the loop ends at its second pass, when the window is closed.
TEST_F(WinMainTest, MainLoopPassOrder) {
    std::remove(InFolder("music/eldmere.mid").c_str());  // no song plays
    WindowMessage songEnded;
    songEnded.message = MM_MCINOTIFY;
    PostWindowMessage(songEnded);
    PostWindowMessage(songEnded);
    g_ConnectionSettings.autoReconnect = 1;
    StartBackgroundSoundForTheLoop();
    headless::ScriptIdlePolls(0, 1);
    WinMain();
    const int32_t buffer = g_SoundSystem->channels[g_SoundSystem->ambientChannel]->buffer;
    auto fadeStep = [buffer](int step) {
        return "audio volume " + std::to_string(buffer) + " " + std::to_string(-2500 + 20 * step);
    };
    const std::string firstSong = "music open " + InFolder("music/meadow.mid");
    const Log frame = {"present"};
    Log expected = {firstSong, fadeStep(1), firstSong, fadeStep(2)};
    expected.insert(expected.end(), frame.begin(), frame.end());
    // At 76 ms both the frame interval and the 76 ms of the frame tick's body have passed.
    for (const std::string& step : {fadeStep(3), fadeStep(4)}) expected.push_back(step);
    expected.insert(expected.end(), frame.begin(), frame.end());
    // The second pass: the close request, the sound update after it, and the end of the loop.
    expected.push_back(fadeStep(5));
    EXPECT_EQ(CallLog::log, expected);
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
    EXPECT_EQ(g_ClosingFlag, 1u);
}

// Here each pass takes 30 ms, and the window is closed at the fourth.
TEST_F(WinMainTest, NoFrameTickBeforeTheFrameInterval) {
    headless::ScriptIdlePolls(30, 3);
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
