#include <algorithm>
#include <string>
#include <vector>

#include "ShellTest.h"

namespace {

using Log = std::vector<std::string>;

const Log kBody = {
    "followPathStep", "music.update",    "sound.update",
    "mouse.update",   "walker.update",   "world.updateMovement",
    "weather.update", "gumps.tickGumps", "display.renderFrame",
};
const Log kBodyWithSecond = {
    "followPathStep",  "music.update",         "sound.update",          "mouse.update",
    "walker.update",   "world.updateMovement", "world.agePendingTexts", "weather.update",
    "gumps.tickGumps", "display.renderFrame",
};

class GameTickTest : public ShellTest {
protected:
    void SetUp() override {
        ConstructApp();
        RecordingHooks::log.clear();
    }
    // Moves the clock to the tick count ms and runs the frame tick there.
    void TickAt(uint32_t ms) {
        headless::AdvanceClock(ms - now_);
        now_ = ms;
        g_App->GameTick();
    }
    uint32_t now_ = 0;
};

TEST_F(GameTickTest, BodyRunsAtMostEvery76MsInItsFixedOrder) {
    const uint32_t calls[] = {0, 50, 100, 150, 200, 275, 276, 352};
    std::vector<uint32_t> bodies;
    for (uint32_t ms : calls) {
        RecordingHooks::log.clear();
        TickAt(ms);
        EXPECT_EQ(g_FrameTickCount, ms);
        if (RecordingHooks::log.empty()) continue;
        EXPECT_EQ(RecordingHooks::log, kBody) << "at " << ms;
        bodies.push_back(ms);
    }
    EXPECT_EQ(bodies, (std::vector<uint32_t>{100, 200, 276, 352}));
}

TEST_F(GameTickTest, OnceASecondThePendingTextsAge) {
    TickAt(500);
    RecordingHooks::log.clear();
    TickAt(1000);
    EXPECT_EQ(RecordingHooks::log, kBodyWithSecond);
    RecordingHooks::log.clear();
    TickAt(1900);
    EXPECT_EQ(RecordingHooks::log, kBody);
    EXPECT_EQ(g_FrameTime, 1u);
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
    for (uint32_t* flag : {&g_WorldEnteredFlag, &g_GameServerFlag}) {
        g_WorldEnteredFlag = g_GameServerFlag = 0;
        g_App->connection = RecordingHooks::connection;
        TickAt(now_ + 3600 * 1000);  // an hour with both flags clear
        *flag = 1;
        RecordingHooks::log.clear();
        TickAt(now_ + 60 * 1000);
        EXPECT_TRUE(std::find(RecordingHooks::log.begin(), RecordingHooks::log.end(),
                              "buildMsgPing 0") == RecordingHooks::log.end());
        RecordingHooks::log.clear();
        TickAt(now_ + 1000);
        Log sent(RecordingHooks::log.end() - 2, RecordingHooks::log.end());
        EXPECT_EQ(sent, (Log{"buildMsgPing 0", "connection.sendMsg ok 115"}));
        RecordingHooks::log.clear();
        TickAt(now_ + 1000);
        EXPECT_EQ(RecordingHooks::log.back(), "display.renderFrame");
    }
}

TEST_F(GameTickTest, NoKeepAliveWhileBothFlagsAreClear) {
    g_App->connection = RecordingHooks::connection;
    for (int i = 0; i < 5; ++i) TickAt(now_ + 61 * 1000);
    for (const std::string& entry : RecordingHooks::log) EXPECT_NE(entry, "buildMsgPing 0");
}

}  // namespace
