/*
 * Walks the player through g_Walker and checks what a step touches: the bytes sent, the map's
 * centre and the drawn player. A key press adds a pending record and sends a request; frames carry
 * the picture along the record, while an acknowledgement moves the map's centre. A record goes
 * once both have happened, in either order. The walker, player, map and send buffer are shared
 * globals, so cases in a loop start over with SetPlayerPosition, and TakeSent empties the buffer
 * between checks. Start comes before any key or frame, because it opens the map and places the
 * player. The last tests check heights on stairs and drops, and what scrolls along with the view.
 */
#include "WalkerTestSupport.h"
#include "shell/AnimInfo.h"
#include "world/CMissileGump.h"
#include "world/CWeather.h"
#include "world/PlayEffect.h"

namespace {

// Walk keys are the direction plus one: key 3 is sent as direction 2.
constexpr int32_t kEastKey = WalkerTest::kEast + 1;
// Given as the second argument of OnWalkKey, this bit marks a held key, which must wait for the
// picture; 0 is a first press, which need not.
constexpr uint32_t kRepeat = 1u << 30;

Bytes Walk(uint8_t direction, uint8_t sequence) {
    return {0x02, direction, sequence};
}

// Sent bytes come back as one run without packet borders, so several expected packets are joined
// before they are compared.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const Bytes kResync = {0x22, 0x00};

// A diagonal step past a corner becomes the open side step; with every way blocked only a turn
// is left, and none when the player already faces that way.
TEST_F(WalkerTest, ChooseStepTakesTheOpenSideOfABlockedDiagonal) {
    // Direction 1 leads from (100, 100) to the corner (101, 99), between north (100, 99) and east
    // (101, 100). East is tried before north, so CornerOnly gives 2. EastBlocked gives 0 although
    // the corner itself is free: a diagonal also needs its sides open.
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> walls;
        int32_t facing;
        bool ok;
        int32_t direction;
    } cases[] = {
        {"AllOpen", {}, 0, true, 1},
        {"CornerOnly", {{101, 99}}, 0, true, 2},
        {"CornerAndEast", {{101, 99}, {101, 100}}, 0, true, 0},
        {"CornerAndNorth", {{101, 99}, {100, 99}}, 0, true, 2},
        {"EastBlocked", {{101, 100}}, 0, true, 0},
        {"AllBlockedTurns", {{101, 99}, {100, 99}, {101, 100}}, 0, true, 1},
        {"AllBlockedFacingThatWay", {{101, 99}, {100, 99}, {101, 100}}, 1, false, 1},
    };
    Start();
    std::vector<CObject*> placed;
    for (const Case& c : cases) {
        // Walls of the case before must go first, or they would still block the ways this case
        // needs open.
        for (CObject* o : placed) o->Release();
        placed.clear();
        for (auto [x, y] : c.walls) placed.push_back(Put(x, y, 0, 0x40, 20));
        g_Player->direction = static_cast<uint8_t>(c.facing);
        // Both are passed by reference: d goes in as the wanted direction and comes out as the one
        // chosen.
        int32_t d = 1, z = 0;
        EXPECT_EQ(g_Walker->ChooseStep(d, z), c.ok) << c.name;
        EXPECT_EQ(d, c.direction) << c.name;
    }
}

// Unconfirmed moves carry the start on; a confirmed one has already moved the map's centre.
TEST_F(WalkerTest, ChooseStepStartsWhereThePendingMovesEnd) {
    Start();
    Put(102, 100, 0, 0x40, 20);
    g_Walker->OnWalkKey(kEastKey, 0);
    g_Walker->OnWalkKey(kEastKey, 0);  // from (101, 100), facing the wall
    EXPECT_EQ(TakeSent(), Walk(2, 0));
    // The acknowledged step is still in the list, as its picture has not finished, but the centre
    // is already at 101. Adding it again would start the search at 102, beyond the wall, and east
    // would wrongly be open.
    g_Walker->OnWalkAck(0);
    int32_t d = kEast, z = 0;
    EXPECT_FALSE(g_Walker->ChooseStep(d, z));
    d = kSouth;
    EXPECT_TRUE(g_Walker->ChooseStep(d, z));
    EXPECT_EQ(z, 0);
}

TEST_F(WalkerTest, AFifthRequestIsDropped) {
    Start();
    // The list holds four unfinished steps. The fifth press sends nothing and uses up no sequence
    // number.
    for (int32_t i = 0; i < 5; ++i) g_Walker->OnWalkKey(kEastKey, 0);
    EXPECT_EQ(TakeSent(), Concat({Walk(2, 0), Walk(2, 1), Walk(2, 2), Walk(2, 3)}));
    EXPECT_EQ(g_Walker->pending, 4);
}

TEST_F(WalkerTest, SequenceStartsAtZeroAfterAResetAndWrapsPast255ToOne) {
    Start();
    g_Walker->OnWalkKey(kEastKey, 0);
    // Being placed anew clears the pending step and sets the sequence back, so the next request
    // carries 0 again instead of 1.
    g_Walker->SetPlayerPosition(0, 100, 100, 0);
    g_Walker->OnWalkKey(kEastKey, 0);
    g_Walker->OnWalkKey(kEastKey, 0);
    EXPECT_EQ(TakeSent(), Concat({Walk(2, 0), Walk(2, 0), Walk(2, 1)}));

    g_Walker->SetPlayerPosition(0, 100, 100, 0);
    // Set by hand to reach the wrap at once. 255 is followed by 1, so 0 is seen only on the first
    // request after a reset.
    g_Walker->sequence = 255;
    g_Walker->OnWalkKey(kEastKey, 0);
    g_Walker->OnWalkKey(kEastKey, 0);
    EXPECT_EQ(TakeSent(), Concat({Walk(2, 255), Walk(2, 1)}));
}

TEST_F(WalkerTest, AnEarlyAcknowledgementConfirmsAndThePictureFinishesTheStep) {
    Start();
    g_Walker->OnWalkKey(kEastKey, 0);
    // The acknowledgement comes before any frame. The record is marked confirmed but kept, because
    // the picture still has to walk it.
    g_Walker->OnWalkAck(0);
    EXPECT_EQ(g_WorldMap->centreX, 101);  // the map follows what the server accepted
    EXPECT_EQ(g_Walker->pending, 1);
    EXPECT_EQ(g_Walker->records[0].confirmed, 1u);
    Frames(3);
    EXPECT_EQ(g_Player->x, 100);
    // A walking step takes four frames, and the player's tile changes on the last. As the record
    // is already confirmed, that frame removes it and walked stays 0.
    Frames(1);
    EXPECT_EQ(g_Player->x, 101);
    EXPECT_EQ(g_Walker->pending, 0);
    EXPECT_EQ(g_Walker->walked, 0);
    EXPECT_TRUE(TakeSent() == Walk(2, 0));
}

TEST_F(WalkerTest, AnAckAfterThePictureWalkedTheStepRemovesIt) {
    Start();
    g_Walker->OnWalkKey(kEastKey, 0);
    // Here the picture is first: the finished record waits, counted in walked, and the
    // acknowledgement both removes it and moves the centre.
    Frames(4);
    EXPECT_EQ(g_Walker->walked, 1);
    g_Walker->OnWalkAck(0);
    EXPECT_EQ(g_Walker->pending, 0);
    EXPECT_EQ(g_Walker->walked, 0);
    EXPECT_EQ(g_WorldMap->centreX, 101);
}

TEST_F(WalkerTest, AnUnexpectedAckAsksToResynchroniseAndBlocksRequests) {
    Start();
    g_Walker->OnWalkKey(kEastKey, 0);
    TakeSent();
    // No pending record has sequence 9. The walker drops its steps and asks the server for the
    // true position; until that comes, neither a key nor a forced step adds a record.
    g_Walker->OnWalkAck(9);
    EXPECT_EQ(TakeSent(), kResync);
    g_Walker->OnWalkKey(kEastKey, 0);
    g_Walker->ApplyForcedStep(kEast);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(g_Walker->pending, 0);
    EXPECT_EQ(g_WorldMap->centreX, 100);
}

// A step after the first that the picture already walked cannot be confirmed out of order.
TEST_F(WalkerTest, AnAckForALaterWalkedStepResynchronisesWithoutMovingTheMap) {
    Start();
    for (int32_t i = 0; i < 3; ++i) g_Walker->OnWalkKey(kEastKey, 0);
    // Eight frames finish two of the three steps, so records 0 and 1 are walked and both still
    // wait for their acknowledgement.
    Frames(8);
    ASSERT_EQ(g_Walker->walked, 2);
    TakeSent();
    g_Walker->OnWalkAck(1);
    EXPECT_EQ(TakeSent(), kResync);
    EXPECT_EQ(g_WorldMap->centreX, 100);
    EXPECT_EQ(g_Walker->resync, 1u);
}

// The picture walks a confirmed step after one that still waits: the confirmed one goes, and
// the acknowledgement of the waiting one still finds it.
TEST_F(WalkerTest, AStepWalkedAfterOneStillWaitingLeavesThatOneForItsAck) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain pointer, so each case can carry its own
        // run of calls.
        void (*drive)();
        Bytes sent;  // no resynchronisation request among it
    };
    const Case cases[] = {
        {"a forced step while a request waits",
         [] {
             g_Walker->OnWalkKey(kEastKey, 0);
             Frames(4);
             // A step ordered by the server is confirmed from the start and moves the centre at
             // once, to 101. Its picture ends while request 0 still waits in front of it; the late
             // acknowledgement then brings the centre to 102.
             g_Walker->ServerStep(kEast);
             Frames(4);
             g_Walker->OnWalkAck(0);
         },
         Walk(2, 0)},
        {"the second request acknowledged first",
         [] {
             g_Walker->OnWalkKey(kEastKey, 0);
             g_Walker->OnWalkKey(kEastKey, 0);
             // Neither step has been walked yet, so the second can be confirmed ahead of the
             // first. Had the picture already walked it, this would ask for a resynchronisation.
             g_Walker->OnWalkAck(1);
             Frames(8);
             g_Walker->OnWalkAck(0);
         },
         Concat({Walk(2, 0), Walk(2, 1)})},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the player back at x 100 and the sequence back at 0, so that both cases expect the
        // same end.
        g_Walker->SetPlayerPosition(0, 100, 100, 0);
        TakeSent();
        c.drive();
        EXPECT_EQ(g_Walker->resync, 0u);
        EXPECT_EQ(g_Walker->pending, 0);
        EXPECT_EQ(g_Walker->walked, 0);
        EXPECT_EQ(g_WorldMap->centreX, 102);
        EXPECT_EQ(g_Player->x, 102);
        EXPECT_EQ(TakeSent(), c.sent);
        // Walking goes on.
        g_Walker->OnWalkKey(kEastKey, kRepeat);
        // A held key is taken only when no step is left to walk, so one new record shows that the
        // counters really came back to zero.
        EXPECT_EQ(g_Walker->pending, 1);
    }
}

TEST_F(WalkerTest, AForcedStepWithFourPendingResynchronisesThenSteps) {
    Start();
    for (int32_t i = 0; i < 4; ++i) g_Walker->OnWalkKey(kEastKey, 0);
    TakeSent();
    // With no room for a fifth record, the four waiting requests are given up first. The forced
    // step then takes slot 0, already confirmed, and moves the centre from 100 to 101.
    g_Walker->ServerStep(kEast);
    EXPECT_EQ(TakeSent(), kResync);  // the step itself is never sent
    EXPECT_EQ(g_Walker->pending, 1);
    EXPECT_EQ(g_Walker->records[0].confirmed, 1u);
    EXPECT_EQ(g_WorldMap->centreX, 101);
}

TEST_F(WalkerTest, ARepeatedKeyWaitsUntilEveryStepIsWalked) {
    Start();
    g_Walker->OnWalkKey(kEastKey, 0);
    g_Walker->OnWalkKey(kEastKey, kRepeat);
    EXPECT_EQ(g_Walker->pending, 1);
    // The picture is done but no acknowledgement came, so the record still counts in pending. A
    // held key waits for the picture, not for the server.
    Frames(4);
    g_Walker->OnWalkKey(kEastKey, kRepeat);
    EXPECT_EQ(g_Walker->pending, 2);
    g_Walker->OnWalkKey(kEastKey, 0);  // a first press always requests
    EXPECT_EQ(TakeSent(), Concat({Walk(2, 0), Walk(2, 1), Walk(2, 2)}));
}

TEST_F(WalkerTest, WalkingTowardThePointerWaitsForEveryStepEvenOnAFirstCall) {
    Start();
    g_Walker->WalkToward(kEastKey);
    // Has no repeat flag, yet acts like a held key: the second call is dropped while the first
    // step is being walked.
    g_Walker->WalkToward(kEastKey);
    EXPECT_EQ(g_Walker->pending, 1);
    Frames(4);
    g_Walker->WalkToward(kEastKey);
    EXPECT_EQ(TakeSent(), Concat({Walk(2, 0), Walk(2, 1)}));
}

// The time is kept for facing a combatant even when nothing could be sent.
TEST_F(WalkerTest, EveryRequestAndForcedStepKeepsItsTime) {
    Start();
    headless::SetCalendarSeconds(7000);
    // Blocks all sending, so the times below can come only from the attempts themselves.
    g_Walker->resync = 1;
    g_Walker->RequestWalk(kEastKey);
    EXPECT_EQ(WalkerLastRequestTime(), 7000u);
    headless::SetCalendarSeconds(7005);
    g_Walker->ServerStep(kEast);
    EXPECT_EQ(WalkerLastRequestTime(), 7005u);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(WalkerTest, ABlockedStepTurnsInPlaceOnceAndTheTurnEndsAtOnce) {
    Start();
    Put(101, 100, 0, 0x40, 20);
    // Start leaves the player facing east; another facing is needed for there to be a turn at all.
    g_Player->direction = kNorth;
    g_Walker->OnWalkKey(kEastKey, 0);
    // The pending turn counts as the facing, so a second press would change nothing and is not
    // sent.
    g_Walker->OnWalkKey(kEastKey, 0);  // already facing east: nothing
    EXPECT_EQ(TakeSent(), Walk(2, 0));
    // A turn covers no ground and ends after one frame, where a walked step takes four.
    Frames(1);
    EXPECT_EQ(g_Player->direction, kEast);
    EXPECT_EQ(g_Player->x, 100);
}

TEST_F(WalkerTest, StepFramesForWalkingRunningAndMounted) {
    struct Case {
        const char* name;
        bool running, mounted;
        // Running and riding each halve the frames of a step: 4, then 2, then 1 when both apply.
        int32_t frames;
    } cases[] = {
        {"Walking", false, false, 4},
        {"Running", true, false, 2},
        {"MountedWalking", false, true, 2},
        {"MountedRunning", true, true, 1},
    };
    Start();
    CObject* mount = Put(90, 90, 0, 0, 0);
    for (const Case& c : cases) {
        // Forgets the step of the case before, which was walked but never acknowledged and would
        // otherwise stay in the list.
        g_Walker->SetPlayerPosition(0, 100, 100, 0);
        g_Player->layers[kMountLayer] = c.mounted ? static_cast<CItem*>(mount) : nullptr;
        g_Walker->running = c.running;
        g_Walker->OnWalkKey(kEastKey, 0);
        Frames(c.frames - 1);
        EXPECT_EQ(g_Player->x, 100) << c.name;
        Frames(1);
        EXPECT_EQ(g_Player->x, 101) << c.name;
    }
    g_Player->layers[kMountLayer] = nullptr;
}

TEST_F(WalkerTest, ThePictureMovesAlongTheStepAndTheViewFollows) {
    Start();
    const int32_t viewX = g_ViewOffset.x;
    g_Walker->OnWalkKey(kEastKey, 0);
    // A tile step is 22 pixels right and 22 down on the screen. Whole-number division cuts 5.5 to
    // 5 and 16.5 to 16.
    const int32_t offsets[3] = {5, 11, 16};  // 22 m / 4
    for (int32_t m = 0; m < 3; ++m) {
        Frames(1);
        EXPECT_EQ(g_Player->stepOffsetX, offsets[m]);
        EXPECT_EQ(g_Player->stepOffsetY, offsets[m]);
        EXPECT_EQ(g_ViewOffset.x, viewX + offsets[m]);
    }
    // The last frame turns the offset into a new tile: the offset falls from 16 to 0 while the
    // view completes its 22 pixels, so the picture does not jump back.
    Frames(1);
    EXPECT_EQ(g_Player->stepOffsetX, 0);
    EXPECT_EQ(g_ViewOffset.x, viewX + 22);
}

// A drop from a box to the land: 4 walk frames and 2 for every 11 of height; "ouch!" from 22.
TEST_F(WalkerTest, ADropTakesLongerAndHurtsFrom22Down) {
    struct Case {
        uint8_t height;
        // Only full elevens count: 22 gives 4 + 2 x 2 = 8 and 21 gives 4 + 2 x 1 = 6, while 10
        // adds nothing and stays at 4.
        int32_t frames;
        bool ouch;
    } cases[] = {{22, 8, true}, {21, 6, false}, {11, 6, false}, {10, 4, false}};
    Start();
    for (const Case& c : cases) {
        CObject* box = Put(100, 100, 0, 0x200, c.height);
        g_Walker->SetPlayerPosition(0, 100, 100, c.height);
        // Texts of an earlier case would spoil the count below.
        g_Player->DeleteOverheadTexts();
        g_Walker->OnWalkKey(kEastKey, 0);
        ASSERT_EQ(g_Walker->records[0].z, 0) << int(c.height);
        Frames(c.frames - 1);
        EXPECT_EQ(g_Player->x, 100) << int(c.height);
        EXPECT_EQ(g_Player->OverheadTextCount(), 0) << int(c.height);
        Frames(1);
        EXPECT_EQ(g_Player->x, 101) << int(c.height);
        EXPECT_EQ(g_Player->z, 0) << int(c.height);
        EXPECT_EQ(g_Player->OverheadTextCount(), c.ouch ? 1 : 0) << int(c.height);
        // The next box stands on the same tile, so this one has to go first.
        box->Release();
    }
}

TEST_F(WalkerTest, AGhostDroppingFarSaysNothing) {
    Start();
    Put(100, 100, 0, 0x200, 30);
    // From 30 down to 3 is a fall of 27, enough to hurt the living. It takes 4 + 2 x 2 = 8 frames.
    g_Walker->SetPlayerPosition(0, 100, 100, 30);
    g_Player->graphic = 402;
    g_Walker->OnWalkKey(kEastKey, 0);
    ASSERT_EQ(g_Walker->records[0].dropping, 1);  // a ghost floats 3 over the land
    Frames(8);
    EXPECT_EQ(g_Player->x, 101);
    EXPECT_EQ(g_Player->OverheadTextCount(), 0);
}

TEST_F(WalkerTest, TheServerPlacingThePlayerForgetsEveryStep) {
    Start();
    g_Walker->OnWalkKey(kEastKey, 0);
    // An unknown sequence puts the walker into resynchronisation first, so the placement has that
    // state to clear as well as the step.
    g_Walker->OnWalkAck(7);
    g_Walker->SetPlayerPosition(0, 105, 103, 0);
    EXPECT_EQ(g_Walker->resync, 0u);
    EXPECT_EQ(g_Walker->pending, 0);
    EXPECT_EQ(g_Player->x, 105);
    EXPECT_EQ(g_Player->y, 103);
    EXPECT_EQ(g_WorldMap->centreX, 105);
    // The coordinates alone are not enough: the player must also be linked into the cell of the
    // new tile.
    EXPECT_TRUE(InCellAt(g_Player, 105, 103));
}

// A mobile climbing a stair of height 10 at (101, 100) eastwards, by the stair's orientation and
// the frames left of its step (4 per tile).
TEST_F(WalkerTest, MobileFitZClimbsStairsByTheirOrientation) {
    struct Case {
        // The top two bits of the tile flags. With 3 frames left the mobile keeps its old height
        // 0. With 1 left, a quarter of the height 10, cut to 2, gives 2 for 0x40000000 and 10 - 2
        // = 8 for 0x80000000; the orientations across the step give half, 5. With none left its
        // own z, 5, is drawn.
        uint32_t orientation;
        int32_t framesLeft;
        int32_t drawnZ;
    } cases[] = {
        {0, 2, 5},           {0x40000000u, 2, 0}, {0x40000000u, 1, 2}, {0x80000000u, 2, 10},
        {0x80000000u, 1, 8}, {0xC0000000u, 1, 5}, {0x40000000u, 0, 5}, {0, 3, 0},
    };
    Start();
    CMobile* m = PutMobile(101, 100, 5);
    for (const Case& c : cases) {
        CObject* stair = Put(101, 100, 0, 0x400 | c.orientation, 10);
        // These fields describe a step under way. FitMobileZ works from them alone, so no frames
        // need to run.
        m->direction = kEast;
        m->previousX = 100;
        m->previousY = 100;
        m->previousZ = 0;
        m->stepFramesLeft = c.framesLeft;
        FitMobileZ(*m);
        EXPECT_EQ(m->drawnZ, c.drawnZ) << c.orientation << " " << c.framesLeft;
        stair->Release();
    }
}

TEST_F(WalkerTest, MobileDropRuleWithTwoFramesPerTileLandsAtOnce) {
    constexpr uint16_t kFrameless = 50;
    // Two bytes for each graphic, up to and including 50. All hold 4 but the last pair, which
    // gives graphic 50 no walk frames.
    std::string table(2 * (kFrameless + 1), '\x04');
    table[2 * kFrameless] = table[2 * kFrameless + 1] = 0;
    ReadAnimInfo(folder.Write("animinfo.mul", table));
    Start();
    CMobile* m = PutMobile(101, 100, 0);
    m->graphic = kFrameless;
    m->dropping = 1;
    m->dropHeight = 11;  // 0 walk frames + 2 for the drop
    m->stepFramesLeft = 0;
    FitMobileZ(*m);
    EXPECT_EQ(m->drawnZ, 0);
    m->dropHeight = 5;  // 0 frames count as 1
    m->stepFramesLeft = 1;
    FitMobileZ(*m);
    // With its single frame still to come, the mobile is drawn at the top of the drop, 5 over its
    // z of 0.
    EXPECT_EQ(m->drawnZ, 5);
    ReadAnimInfo(folder.File("missing.mul"));
}

TEST_F(WalkerTest, PlayerFitZOnAStairStepsUpInTwoPhases) {
    Start();
    Put(100, 100, 0, 0x200, 4);
    Put(101, 100, 0, 0x400 | 0x80000000u, 10);
    g_Walker->SetPlayerPosition(0, 100, 100, 4);
    g_Walker->OnWalkKey(kEastKey, 0);
    ASSERT_EQ(g_Walker->records[0].z, 5);
    // The first two frames keep the old height 4. The third shows 8, as for a mobile with one
    // frame left on this orientation, and the last settles on 5, half the stair's height.
    const int32_t drawn[4] = {4, 4, 8, 5};
    for (int32_t f = 0; f < 4; ++f) {
        Frames(1);
        EXPECT_EQ(g_Player->drawnZ, drawn[f]) << f;
    }
}

}  // namespace

namespace {

// A step that scrolls the view places the other mobiles' overhead texts again, so a text stays
// over its speaker as the land moves under the player's feet.
TEST_F(WalkerTest, AScrollingStepPlacesTheOverheadTextsAgain) {
    Start();
    CMobile* other = PutMobile(102, 101, 0);
    // Its box in world-screen pixels, in the middle of the view.
    other->left = g_ViewOffset.x + 300;
    other->right = g_ViewOffset.x + 344;
    other->top = g_ViewOffset.y + 200;
    other->bottom = g_ViewOffset.y + 260;
    auto* bark = static_cast<CBarkGump*>(other->AddOverheadText("Hail", 0, 3, nullptr));
    ASSERT_NE(bark, nullptr);
    const int32_t barkX = bark->x, barkY = bark->y;
    const ViewOffset before = g_ViewOffset;
    g_Walker->OnWalkKey(kEast + 1, 0);
    Frames(8);
    // Old offset less new: as the view goes right, things fixed in the world go left on the
    // screen.
    const int32_t dx = before.x - g_ViewOffset.x, dy = before.y - g_ViewOffset.y;
    // Without a real scroll the checks below would hold even if nothing were placed again.
    ASSERT_TRUE(dx != 0 || dy != 0);
    EXPECT_EQ(bark->x, barkX + dx);
    EXPECT_EQ(bark->y, barkY + dy);
}

// Each frame of a step moves the rain and the flights with the view, so that they keep their
// places in the world while the land scrolls.
TEST_F(WalkerTest, AScrollingStepMovesTheWeatherAndTheFlightsAlong) {
    Start();
    g_Weather.Construct();
    g_Weather->Set(CWeather::kRain, 1);
    CDumbGump& drop = *g_Weather->Particle(0);
    CMissileGump* flight =
        CreateMissileLocToLoc(0x1000, PackXY(100, 100), 0, PackXY(110, 100), 0, 0, 0, 0);
    const int32_t dropX = drop.x, dropY = drop.y, destX = flight->destX;
    const ViewOffset before = g_ViewOffset;
    g_Walker->OnWalkKey(kEast + 1, 0);
    // Half a step, so the view is caught between two tiles. The weather's own Update is not called
    // here, so the drop moves by the scroll alone.
    Frames(2);
    const int32_t dx = before.x - g_ViewOffset.x, dy = before.y - g_ViewOffset.y;
    ASSERT_TRUE(dx != 0 || dy != 0);
    EXPECT_EQ(drop.x, dropX + dx);
    EXPECT_EQ(drop.y, dropY + dy);
    EXPECT_EQ(flight->destX, destX + dx);
    delete flight;
    g_Weather.Destroy();
}

}  // namespace
