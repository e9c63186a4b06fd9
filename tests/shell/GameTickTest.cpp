#include <algorithm>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/SoundFile.h"
#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "shell/CDataFiles.h"
#include "shell/CDisplay.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "world/BackBufferRing.h"
#include "world/CMobile.h"
#include "world/CPathFinder.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWeather.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/ObjectPlacement.h"

namespace {

using Log = std::vector<std::string>;

// The ticking gump shows the gump manager's tick; the presentation under the cursor manager's
// lock shows the display's render step. Without music, sound and walker nothing else shows.
const Log kBody = {
    "gump.tick",
    "present",
};

// Each entry of the log cut to its first two words: "music volume 0x..." is "music volume".
Log Kinds(const Log& log) {
    Log kinds;
    for (const std::string& entry : log) {
        const size_t second = entry.find(' ');
        const size_t end = second == std::string::npos ? second : entry.find(' ', second + 1);
        kinds.push_back(entry.substr(0, end));
    }
    return kinds;
}

// The application with the display, the gump manager (one gump at top level) and a connection.
class GameTickTest : public ShellTest {
protected:
    void SetUp() override {
        ConstructApp();
        g_Display.Construct();
        g_GumpManager.Construct();
        g_GumpManager->RecreateMemoryDC();
        (new LoggingGump)->AddToParent(nullptr);
        g_App->connection = new CConnection;
        CallLog::log.clear();
    }
    void TearDown() override {
        delete g_App->connection;
        g_App->connection = nullptr;
        g_RingOffset = 0;
    }
    // Moves the clock to the tick count ms and runs the frame tick there.
    void TickAt(uint32_t ms) {
        headless::AdvanceClock(ms - now_);
        now_ = ms;
        g_App->GameTick();
    }
    // What the frame ticks since the last call sent, emptied.
    static std::vector<uint8_t> Sent() {
        CConnection& c = *g_App->connection;
        std::vector<uint8_t> sent(c.sendBuffer, c.sendBuffer + c.sendFill);
        c.sendFill = 0;
        return sent;
    }
    uint32_t now_ = 0;
};

TEST_F(GameTickTest, BodyRunsAtMostEvery76Ms) {
    const uint32_t calls[] = {0, 50, 100, 150, 200, 275, 276, 352};
    std::vector<uint32_t> bodies;
    for (uint32_t ms : calls) {
        CallLog::log.clear();
        TickAt(ms);
        EXPECT_EQ(g_FrameTickCount, ms);
        if (CallLog::log.empty()) continue;
        EXPECT_EQ(CallLog::log, kBody) << "at " << ms;
        bodies.push_back(ms);
    }
    EXPECT_EQ(bodies, (std::vector<uint32_t>{100, 200, 276, 352}));
    EXPECT_EQ(headless::PresentCount(), 4);
}

TEST_F(GameTickTest, EachBodyMovesTheWeatherOnceBeforeTheGumpsTick) {
    g_Weather.Construct();
    g_Weather->Set(CWeather::kRain, 1);
    static int32_t s_startX = 0;
    s_startX = g_Weather->Particle(0)->x;
    // A first-life rain drop moves 16 pixels left a tick; the entries show the ticks it made.
    CallLog::state = [] {
        return " " + std::to_string((s_startX - g_Weather->Particle(0)->x) / 16);
    };
    for (uint32_t ms : {100u, 200u, 276u}) TickAt(ms);
    EXPECT_EQ(CallLog::log, (Log{"gump.tick 1", "present 1", "gump.tick 2", "present 2",
                                 "gump.tick 3", "present 3"}));
    CallLog::state = nullptr;
    g_Weather.Destroy();
}

// The frame tick with a world: the player in a cell at (100, 100).
class GameTickWorldTest : public GameTickTest {
protected:
    void SetUp() override {
        GameTickTest::SetUp();
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_World.Construct();
        g_App->CreatePlayer();
        ASSERT_NE(g_Player, nullptr);
        PlaceObject(g_Player, PackXY(100, 100), 0);
    }
    void TearDown() override {
        g_World->ReleaseAll();
        g_Player->Release();
        g_World.Destroy();
        g_WorldView.Destroy();
        g_WorldGrid.Destroy();
        GameTickTest::TearDown();
    }
};

// The frame tick with the music fading a song out, a background sound fading in and the walker
// with four turns pending: each body shows the music's new volume, the sound's, and the
// walker's step, in their fixed place.
class GameTickPartsTest : public GameTickWorldTest {
protected:
    void SetUp() override {
        GameTickWorldTest::SetUp();
        fixtures::WriteMinimalDataFiles(folder.Path());
        fixtures::WriteSoundFiles(
            folder.Path(),
            {fixtures::IndexEntry::Absent(),
             fixtures::IndexEntry::Of(fixtures::SoundEntry(std::string(4000, '\x10')))});
        g_DataFiles.Construct().Open();
        g_SoundSystem.Construct().Init();
        g_SoundSystem->SetAmbientSound(1);
        folder.Write("music/meadow.mid", "song");
        g_Music.Construct();
        ASSERT_EQ(g_Music->PlaySong(0, true, false), 1);
        ASSERT_EQ(g_Music->PlaySong(1, true, true), 1);  // the first fades out for the second
        ASSERT_EQ(g_Music->fading, 1u);
        g_Walker.Construct();
        g_Player->direction = 0;
        for (int32_t direction : {2, 4, 6, 0}) g_Walker->OnWalkKey(direction + 1, 0);
        ASSERT_EQ(g_Walker->pending, 4);
        CallLog::log.clear();
    }
    void TearDown() override {
        g_Walker.Destroy();
        g_Music.Destroy();
        g_SoundSystem.Destroy();
        g_DataFiles.Destroy();
        GameTickWorldTest::TearDown();
    }
};

TEST_F(GameTickPartsTest, BodyRunsItsPartsInTheirFixedOrder) {
    const Log kPartsBody = {
        "music volume",
        "audio volume",
        "gump.tick",
        "present",
    };
    for (uint32_t ms : {100u, 200u, 300u, 400u}) {
        CallLog::log.clear();
        TickAt(ms);
        EXPECT_EQ(Kinds(CallLog::log), kPartsBody) << "at " << ms;
    }
}

TEST_F(GameTickWorldTest, TheBodyPlaysTheNextStepOfAMobile) {
    constexpr uint32_t kMobile = 0x300;
    constexpr uint16_t kBody = 100;  // walks a tile in 4 frames
    constexpr uint8_t kEast = 2;
    g_World->CreateOrUpdateObject(kMobile, kBody, 0, 1, 101, 100, 0, kEast, 0, 0);
    g_World->CreateOrUpdateObject(kMobile, kBody, 0, 1, 102, 100, 0, kEast, 0, 0);
    CItem* found = g_World->FindObject(kMobile);
    ASSERT_TRUE(found && found->IsMobile());
    auto* mobile = static_cast<CMobile*>(found);
    ASSERT_EQ(mobile->stepCount, 1);

    TickAt(50);  // before the body is due
    EXPECT_EQ(mobile->x, 101);
    EXPECT_EQ(mobile->stepCount, 1);
    TickAt(100);
    EXPECT_EQ(mobile->x, 102);
    EXPECT_EQ(mobile->stepCount, 0);
    // Three frames of the step are left, drawn 22 * 3 / 4 pixels back towards the old tile.
    EXPECT_EQ(mobile->stepFramesLeft, 3);
    EXPECT_EQ(mobile->stepOffsetX, 16);
    EXPECT_EQ(mobile->stepOffsetY, 16);
}

// A path that was taken is followed by the frame tick's body: the player faces north and the
// path goes east, so the first body asks to turn east.
TEST_F(GameTickWorldTest, TheBodyFollowsATakenPath) {
    g_Walker.Construct();
    g_PathFinder.Construct();
    g_Player->direction = 0;
    PathNode start, east;
    start.x = 100;
    start.y = 100;
    east.x = 101;
    east.y = 100;
    east.parent = &start;
    g_PathFinder->TakePath(&east);
    Sent();
    TickAt(50);  // before the body is due
    EXPECT_EQ(g_Walker->pending, 0);
    TickAt(100);
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0x02, 2, 0}));  // the turn, sequence 0
    EXPECT_EQ(g_Walker->pending, 1);
    g_PathFinder.Destroy();
    g_Walker.Destroy();
}

TEST_F(GameTickWorldTest, PendingTextsAgeOnceASecond) {
    g_World->pendingTexts.Append(0x300, "over a chest", 0, 3, 0, 0);
    // Bodies every 100 ms; the seconds end at 1000, 2000, 3000 and 4000. A text goes at its
    // fifth aging.
    for (uint32_t ms = 100; ms <= 4900; ms += 100) TickAt(ms);
    EXPECT_EQ(g_World->pendingTexts.Count(), 1);
    TickAt(5000);
    EXPECT_EQ(g_World->pendingTexts.Count(), 0);
}

TEST_F(GameTickTest, ClockGainsAStepEverySecond) {
    struct Case {
        int hour, minute, step, seconds;
        int wantHour, wantMinute, wantStep;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0, 0, 1},   {0, 0, 19, 1, 0, 1, 0},   {0, 0, 0, 20, 0, 1, 0},
        {0, 59, 19, 1, 1, 0, 0}, {23, 59, 19, 1, 0, 0, 0}, {5, 30, 10, 40, 5, 32, 10},
    };
    for (const Case& c : cases) {
        g_App->gameHour = c.hour;
        g_App->gameMinute = c.minute;
        g_App->gameStep = c.step;
        for (int s = 0; s < c.seconds; ++s) TickAt(now_ + 1000);
        EXPECT_EQ(g_App->gameHour, c.wantHour);
        EXPECT_EQ(g_App->gameMinute, c.wantMinute);
        EXPECT_EQ(g_App->gameStep, c.wantStep);
    }
}

TEST_F(GameTickTest, FirstKeepAliveGoes61SecondsAfterAFlagIsSet) {
    const std::vector<uint8_t> ping = {0x73, 0x00};
    for (uint32_t* flag : {&g_WorldEnteredFlag, &g_GameServerFlag}) {
        g_WorldEnteredFlag = g_GameServerFlag = 0;
        TickAt(now_ + 3600 * 1000);  // an hour with both flags clear
        *flag = 1;
        TickAt(now_ + 60 * 1000);
        EXPECT_TRUE(Sent().empty());
        TickAt(now_ + 1000);
        EXPECT_EQ(Sent(), ping);
        CallLog::log.clear();
        TickAt(now_ + 1000);
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(CallLog::log, kBody) << "the frame goes on as before";
    }
}

// The frame tick with the real display and gump manager: the presented frame is the world with
// the gumps over it, wherever the ring starts, and the back buffer holds only the world again.
TEST_F(GameTickTest, TheFrameShowsTheGumpsOverTheWorldAndThenTheWorldAlone) {
    auto world = [](int32_t index) { return static_cast<uint16_t>(1 + index % 1021); };
    (new LoggingGump(0x03E0))->AddToParent(nullptr);
    CGump* front = g_GumpManager->head;
    front->x = 630;
    front->y = 475;  // partly off the screen
    uint16_t* buffer = g_Display->backBuffer;
    for (int32_t offset : {0, 1000}) {
        g_RingOffset = offset;
        for (int32_t i = 0; i < kRingSize; ++i) buffer[i] = world(i);
        TickAt(now_ + 100);
        const std::vector<uint16_t>& frame = headless::LastFrame();
        ASSERT_EQ(frame.size(), size_t{kRingSize});
        int32_t wrong = 0;
        for (int32_t y = 0; y < kViewHeight; ++y) {
            for (int32_t x = 0; x < kViewWidth; ++x) {
                uint16_t want = world((y * kViewWidth + x + offset) % kRingSize);
                if (x < 10 && y < 10) want = 0x7C00;  // the gump of the set-up, behind
                if (x >= 630 && y >= 475) want = 0x03E0;
                wrong += frame[y * kViewWidth + x] != want;
            }
        }
        EXPECT_EQ(wrong, 0) << offset;
        int32_t changed = 0;
        for (int32_t i = 0; i < kRingSize; ++i) changed += buffer[i] != world(i);
        EXPECT_EQ(changed, 0) << offset;
    }
}

TEST_F(GameTickTest, NoKeepAliveWhileBothFlagsAreClear) {
    for (int i = 0; i < 5; ++i) TickAt(now_ + 61 * 1000);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
