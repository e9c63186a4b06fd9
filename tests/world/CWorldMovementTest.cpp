#include <gtest/gtest.h>

#include "WalkerTestSupport.h"
#include "fixtures/FontsFile.h"
#include "gump/CBarkGump.h"
#include "gump/CGumpManager.h"
#include "net/WorldHandlers.h"
#include "shell/AnimInfo.h"
#include "support/SeededDraws.h"
#include "world/AnimationList.h"
#include "world/CFontTable.h"
#include "world/CPathFinder.h"
#include "world/ViewOffset.h"

namespace {

constexpr uint32_t kMob = 0x300;
constexpr uint16_t kBody = 100;  // 4 walk frames and 2 run frames by default
constexpr uint8_t kEast = 2, kRunning = 0x80;

using WorldMovementTest = WorldTest;

struct Pos {
    int32_t x, y, z;
    uint8_t direction;
};

void Send(const Pos& p, uint16_t body = kBody) {
    WorldTest::Describe(kMob, body, p.x, p.y, p.z, 1, p.direction);
}

TEST_F(WorldMovementTest, AnUpdateEqualToTheLastStepOrTheMobileQueuesNothing) {
    Send({101, 100, 0, kEast});
    CMobile* m = Mobile(kMob);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->stepCount, 0);
    Send({101, 100, 0, kEast});
    EXPECT_EQ(m->stepCount, 0);
    Send({101, 100, 0, kEast | kRunning});  // the running bit differs from the mobile's
    EXPECT_EQ(m->stepCount, 1);
    Send({101, 100, 0, kEast | kRunning});  // equal to the queued step
    EXPECT_EQ(m->stepCount, 1);
    Send({102, 100, 0, kEast | kRunning});
    Send({102, 100, 0, kEast});  // the whole direction byte counts against a queued step
    ASSERT_EQ(m->stepCount, 3);
    EXPECT_EQ(m->steps[1].x, 102);
    EXPECT_EQ(m->steps[2].direction, kEast);
}

TEST_F(WorldMovementTest, AFifthUpdateDropsTheQueueAndJumps) {
    Send({101, 100, 0, kEast});
    CMobile* m = Mobile(kMob);
    for (int32_t i = 1; i <= 4; ++i) Send({101 + i, 100, 0, kEast});
    ASSERT_EQ(m->stepCount, 4);
    Send({108, 103, 5, 4 | kRunning}, 0x4191);
    EXPECT_EQ(m->stepCount, 0);
    EXPECT_EQ(m->x, 108);
    EXPECT_EQ(m->y, 103);
    EXPECT_EQ(m->z, 5);
    EXPECT_EQ(m->direction, 4);
    EXPECT_EQ(m->graphic, 1);  // a multi graphic becomes 1, as for every object
    EXPECT_EQ(m->stepFramesLeft, 1);
    EXPECT_TRUE(InCellAt(m, 108, 103));
}

TEST_F(WorldMovementTest, AStepTakesFramesPerTileLessOneWithShrinkingOffsets) {
    Send({101, 100, 0, kEast});
    CMobile* m = Mobile(kMob);
    Send({102, 100, 0, kEast});
    struct Frame {
        int32_t framesLeft, offsetX, offsetY;
    };
    // East: 22 * m / 4 both ways, truncated.
    const Frame frames[] = {{3, 16, 16}, {2, 11, 11}, {1, 5, 5}, {0, 0, 0}};
    for (const Frame& f : frames) {
        g_World->UpdateMovement();
        EXPECT_EQ(m->x, 102);
        EXPECT_EQ(m->stepFramesLeft, f.framesLeft);
        EXPECT_EQ(m->stepOffsetX, f.offsetX);
        EXPECT_EQ(m->stepOffsetY, f.offsetY);
    }
    EXPECT_EQ(m->previousX, 101);
    EXPECT_EQ(m->stepCount, 0);
}

TEST_F(WorldMovementTest, RunsDropsJumpsAndTurnsTakeTheirOwnFrames) {
    struct Case {
        Pos to;
        int32_t framesLeft, offsetX;
        bool dropping;
    };
    const Case cases[] = {
        {{102, 100, 30, kEast | kRunning}, 1, 11, false},  // run frames 2: 22 * 1 / 2
        {{103, 100, 0, kEast}, 7, 19, true},   // dropped 30: 4 + 2 * (30 / 11) = 8 frames
        {{104, 100, 0, kEast}, 3, 16, false},  // the next flat step is no drop any more
        {{106, 100, 0, kEast}, 0, 0, false},   // two tiles: a jump
        {{106, 100, 0, 4}, 0, 0, false},       // the same tile, another direction: a turn
    };
    Send({101, 100, 30, kEast});
    CMobile* m = Mobile(kMob);
    for (const Case& c : cases) {
        Send(c.to);
        g_World->UpdateMovement();
        EXPECT_EQ(m->x, c.to.x);
        EXPECT_EQ(m->direction, c.to.direction & 0x7F);
        EXPECT_EQ(m->stepFramesLeft, c.framesLeft) << c.to.x;
        EXPECT_EQ(m->stepOffsetX, c.offsetX) << c.to.x;
        EXPECT_EQ(m->dropping != 0, c.dropping) << c.to.x;
        while (m->stepFramesLeft > 0) g_World->UpdateMovement();
    }
}

TEST_F(WorldMovementTest, ABodyWithoutFramesPerTileStepsAsIfItHadOne) {
    constexpr uint16_t kFrameless = 50;
    std::string table(2 * (kFrameless + 1), '\x04');
    table[2 * kFrameless] = table[2 * kFrameless + 1] = 0;
    ReadAnimInfo(folder.Write("animinfo.mul", table));
    ASSERT_EQ(GetAnimInfo(kFrameless).walkFrames, 0);

    Send({101, 100, 0, kEast}, kFrameless);
    CMobile* m = Mobile(kMob);
    Send({102, 100, 0, kEast}, kFrameless);
    Send({103, 100, 0, kEast}, kFrameless);
    g_World->UpdateMovement();
    EXPECT_EQ(m->x, 102);
    EXPECT_EQ(m->stepFramesLeft, 0);
    EXPECT_EQ(m->stepOffsetX, 0);
    g_World->UpdateMovement();
    EXPECT_EQ(m->x, 103);                            // the next step follows at once
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);  // once in the run
    EXPECT_EQ(headless::MessageBoxes()[0].text, "MovesPerTile()==0");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "UpdateMovement:");
    ReadAnimInfo(folder.File("missing.mul"));
}

TEST_F(WorldMovementTest, AStandingMobileGoesIdleAndFidgetsUnlessMounted) {
    Send({101, 100, 0, kEast});
    CMobile* m = Mobile(kMob);
    g_World->UpdateMovement();
    EXPECT_EQ(m->idle, 0u);
    g_FrameTickCount += 2001;
    g_World->UpdateMovement();
    EXPECT_EQ(m->idle, 1u);
    EXPECT_EQ(m->animationCounter, 3);
    EXPECT_FALSE(m->actionPlaying);  // not yet 15 s since its last move
    g_FrameTickCount += 13000;
    SeedDraws({{120, 0}});  // the first idle action
    g_World->UpdateMovement();
    ASSERT_TRUE(m->actionPlaying);
    EXPECT_EQ(
        std::vector<int>({m->animation.action, m->animation.frameCount, m->animation.pingPong}),
        (std::vector<int>{18, 5, 0}));

    StopAnimation(*m);
    m->lastMoveTime = g_FrameTickCount - 16000;
    SeedDraws({{120, 2}});  // nothing
    g_World->UpdateMovement();
    EXPECT_FALSE(m->actionPlaying);
    SeedDraws({{120, 1}});
    CItem* horse = CItem::Create(0x40000050, 100, 0);
    horse->Equip(m, kMountLayer);
    g_World->UpdateMovement();
    EXPECT_FALSE(m->actionPlaying);
}

// The walker turns the player: its request (0x02, direction 5, sequence 0) goes out.
TEST_F(WalkerTest, ThePlayerInWarModeTurnsToItsCombatant) {
    Start();
    g_CombatantSerial = kMob;
    Send({98, 103, 0, kEast});  // south-west of the player
    g_Player->idle = 1;
    g_Player->warMode = 1;
    g_Player->direction = 0;
    g_Walker->lastRequestTime = 4997;
    TakeSent();
    g_World->UpdateMovement();
    EXPECT_TRUE(TakeSent().empty());  // 3 s after the last request: more are needed
    g_FrameTime = 5000 + 1;
    headless::SetCalendarSeconds(5001);
    g_World->UpdateMovement();
    EXPECT_EQ(TakeSent(), (Bytes{0x02, 5, 0}));
    g_Player->direction = 5;
    g_FrameTime = 5010;
    g_World->UpdateMovement();
    EXPECT_TRUE(TakeSent().empty());
    g_CombatantSerial = 0;
}

TEST_F(WorldMovementTest, AFollowedMobileOutOfReachEndsTheUpdateWithAMessage) {
    // The system line shows as an ownerless bark in font 3.
    FixtureFont font;
    for (FixtureGlyph& glyph : font.glyphs) glyph = SolidGlyph(4, 6, 0, 0x7FFF);
    folder.Write("fonts.mul", FontsFile({std::nullopt, std::nullopt, std::nullopt, font}));
    g_FontTable.Construct();
    g_GumpManager.Construct();
    // Without land no step can be taken: the search ends with the start node.
    g_PathFinder.Construct();
    Send({102, 100, 0, kEast});
    g_Player->following = 1;
    g_Player->followedSerial = kMob;
    Send({103, 100, 0, kEast});  // within 3 tiles: no search
    EXPECT_EQ(g_PathFinder->expansions, 0);
    EXPECT_EQ(g_GumpManager->ownerlessBarks, nullptr);
    Send({106, 100, 0, kEast});
    EXPECT_EQ(g_PathFinder->expansions, 1);
    EXPECT_EQ(g_PathFinder->goalX, 106);
    EXPECT_EQ(g_PathFinder->active, 0u);
    CBarkGump* bark = g_GumpManager->ownerlessBarks;
    ASSERT_NE(bark, nullptr);
    EXPECT_STREQ(bark->text, "Can't get there (follow)");
    EXPECT_EQ(bark->hue, 0);
    EXPECT_EQ(bark->font, 3);
    EXPECT_EQ(bark->older, nullptr);
    g_PathFinder.Destroy();
    g_GumpManager.Destroy();
    g_FontTable.Destroy();
}

// The text stands over the middle of the mobile's box ("hi" is 8 wide), the view shifted so that
// it is on the screen: re-placed in each frame of a step, left where it is while the mobile
// stands.
TEST_F(WorldMovementTest, TheTextsOverAMobileFollowItWhileItMoves) {
    int32_t& viewX = g_ViewOffset.x;
    g_ViewOffset = {};
    Send({101, 100, 0, kEast});
    CMobile* m = Mobile(kMob);
    g_World->UpdateMovement();  // no texts
    const auto middle = [m] { return (m->left + m->right) / 2; };
    viewX = middle() - 200;
    m->top = 100;
    auto* bark = static_cast<CBarkGump*>(m->AddOverheadText("hi", 0, 3, nullptr));
    ASSERT_NE(bark, nullptr);
    EXPECT_EQ(bark->x, 196);
    m->left += 50;
    m->right += 50;
    g_World->UpdateMovement();
    EXPECT_EQ(bark->x, 196) << "standing";
    Send({102, 100, 0, kEast});
    for (int32_t i = 0; i < 4; ++i) {  // the step and its 3 frames
        g_World->UpdateMovement();
        EXPECT_EQ(bark->x, middle() - viewX - 4) << i;
    }
    EXPECT_GT(bark->x, 196) << "it went east";
    const int32_t stepped = bark->x;
    m->left += 50;
    m->right += 50;
    g_World->UpdateMovement();
    EXPECT_EQ(bark->x, stepped) << "the step is over";
    g_ViewOffset = {};
}

}  // namespace
