// Graphic effects: the rotation tables and angles, flights to places and mobiles, explosions at
// their end, frame sequences, lightning, attached effects and the shift with the view.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gump/CGumpManager.h"
#include "world/CMissileGump.h"
#include "world/CMissileObj.h"
#include "world/EffectRotation.h"
#include "world/EffectTestSupport.h"
#include "world/PlayEffect.h"
#include "world/ViewOffset.h"
#include "world/WorldTestSupport.h"

namespace {

// Tile (x, y) at height z: the bottom of the tile, with a view offset of 0.
int32_t AnchorX(int32_t x, int32_t y) {
    // A step east adds 22 and a step south takes 22 away, so tiles with equal x - y stand in one
    // screen column: (100, 100) and (110, 110) both give 22 * 6144 = 135168.
    return 22 * (x - y + 6144);
}
// Each unit of height lifts the point by 4 pixels: (100, 100) is at 4443 for z 0 and at 4423 for z
// 5.
int32_t AnchorY(int32_t x, int32_t y, int32_t z) {
    return 22 * (x + y) - 4 * z + 43;
}

// The layer of an effect's art serves as its frame count: 3 at 0x1000 means arts 0x1000 to 0x1002,
// while 1 and 0 both leave a single frame.
FixtureItem Layer(uint8_t layer) {
    FixtureItem item;
    item.layer = layer;
    return item;
}

// Type 3 is the effect that sits on a mobile. Fields not set here keep the defaults of EffectArgs.
EffectArgs Attached(CMobile* m, uint16_t art, uint8_t duration) {
    EffectArgs a;
    a.type = 3;
    a.source = m;
    a.art = art;
    a.duration = duration;
    return a;
}

// Runs effects in the small world with the view offset at 0, so screen positions can be compared
// with AnchorX and AnchorY directly.
class MissileGumpTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_ViewOffset = {0, 0};
    }
    // The effects go first, while the mobiles and grid cells they are linked to still exist; only
    // then is the world taken down.
    void TearDown() override {
        g_GumpManager->DeleteMissileGumps();
        g_ViewOffset = {0, 0};
        WorldTest::TearDown();
    }
    static void Tick() { g_GumpManager->TickGumps(); }
    // Ticks until no effect is left; the number of ticks, or -1 past the limit.
    static int32_t TicksUntilGone(int32_t limit) {
        // The check follows the tick, so an effect that ends at its first tick gives 1. A world
        // with no effects at the start would give 1 as well, so callers create theirs first.
        for (int32_t tick = 1; tick <= limit; ++tick) {
            Tick();
            if (TopLevelEffects().empty()) return tick;
        }
        return -1;
    }
};

// A full turn is 256 steps and 65536 stands for 1.0. Step 32 shows the truncation: 0.70710678 *
// 65536 is 46340.95, held as 46340. Step 255 shows that it goes towards zero: -1608.33 becomes
// -1608, not -1609.
TEST(EffectRotation, TablesHoldTheTruncatedSineAndCosineOfEachStep) {
    struct Case {
        uint8_t angle;
        int32_t cos, sin;
    } cases[] = {{0, 65536, 0},    {1, 65516, 1608}, {32, 46340, 46340}, {64, 0, 65536},
                 {128, -65536, 0}, {192, 0, -65536}, {255, 65516, -1608}};
    for (const Case& c : cases) {
        EXPECT_EQ(RotationCos(c.angle), c.cos) << int{c.angle};
        EXPECT_EQ(RotationSin(c.angle), c.sin) << int{c.angle};
    }
}

// Radians are scaled by 128 / pi and truncated: 0.5 gives 20.37, so 20. AngleToByte keeps the
// sign, while FlightAngle adds half a turn and wraps to a byte, since angle 0 belongs to a flight
// to the left. For (4, 3) that is 26 + 128 = 154; for (-10, 0) it is 128 + 128 = 256, which wraps
// to 0.
TEST(EffectRotation, AnglesAreBytesAndFlightsPointAwayFromTheLeft) {
    EXPECT_EQ(AngleToByte(1.5707964f), 64);
    EXPECT_EQ(AngleToByte(3.1415927f), 128);
    EXPECT_EQ(AngleToByte(-1.5707964f), -64);
    EXPECT_EQ(AngleToByte(0.5f), 20);
    struct Case {
        double dx, dy;
        uint8_t angle;
    } cases[] = {{10, 0, 128}, {0, 10, 192}, {-10, 0, 0}, {0, -10, 64}, {4, 3, 154}};
    for (const Case& c : cases) EXPECT_EQ(FlightAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
}

// The box turns about its own centre. A 10 x 20 box has its centre at (5, 10), so a quarter turn
// swaps the half sizes 5 and 10 and gives 5 - 10 = -5 to 15 across and 10 - 5 = 5 to 15 down. In
// the last case the centre 5 with offsets -8 and 7 gives -3 to 12 across.
TEST(EffectRotation, RotatedBoundsHoldTheTurnedCorners) {
    struct Case {
        Rect box;
        uint8_t angle;
        Rect bounds;
    } cases[] = {
        {{0, 0, 10, 20}, 0, {0, 0, 10, 20}},
        {{0, 0, 10, 20}, 64, {-5, 5, 15, 15}},
        {{0, 0, 10, 20}, 128, {0, 0, 10, 20}},
        // 46340 * 5 * 2 >> 16 is 7 one way and -8 the other: the shifts are arithmetic.
        {{0, 0, 10, 10}, 32, {-3, -2, 12, 13}},
    };
    for (const Case& c : cases) EXPECT_EQ(RotatedBounds(c.box, c.angle), c.bounds) << int{c.angle};
}

TEST_F(MissileGumpTest, AFlightToAPlaceTakesItsStepsAndMovesItsTileAlong) {
    // From (100, 100) to (104, 100): 88 pixels right and down, 124 pixels in all; speed 5
    // makes steps of 20 pixels, so 6 steps of 14.67 pixels and 7 ticks.
    CMissileGump* f =
        CreateMissileLocToLoc(0x1000, PackXY(100, 100), 0, PackXY(104, 100), 0, 5, 0, 0);
    EXPECT_EQ(f->x, AnchorX(100, 100));
    EXPECT_EQ(f->y, AnchorY(100, 100, 0));
    EXPECT_EQ(f->destX, AnchorX(104, 100));
    // 124 / 20 gives 6 whole steps, and the arrival takes one tick more.
    EXPECT_EQ(f->ticksLeft, 7);
    EXPECT_EQ(f->angle, FlightAngle(88, 88));
    EXPECT_EQ(f->reaim, 1u);
    ASSERT_NE(f->missileObj, nullptr);
    EXPECT_TRUE(InCellAt(f->missileObj, 100, 100));
    // Positions are kept as fractions and truncated for the screen: 14.67 shows as 14 and 29.33 as
    // 29. The tile gains 4 / 6 of a tile each tick, so it is at 100.67 after the first, still tile
    // 100, and at 101.33 after the second, where it has to change cells.
    struct Step {
        int32_t x, y;
        int16_t tileX;
    } steps[] = {{AnchorX(100, 100) + 14, AnchorY(100, 100, 0) + 14, 100},
                 {AnchorX(100, 100) + 29, AnchorY(100, 100, 0) + 29, 101}};
    for (const Step& s : steps) {
        Tick();
        EXPECT_EQ(f->x, s.x);
        EXPECT_EQ(f->y, s.y);
        EXPECT_EQ(f->missileObj->x, s.tileX);
        EXPECT_TRUE(InCellAt(f->missileObj, s.tileX, 100));
    }
    EXPECT_EQ(TicksUntilGone(10), 5);  // 7 ticks in all
}

// Explosions differ by what was hit: a place gives art 0x36B1 at the height aimed at, a mobile
// gives 0x36CB one unit above its own height of 4.
TEST_F(MissileGumpTest, FlightsEndInTheirExplosions) {
    Describe(0x300, 0x190, 101, 100, 4);
    CMobile* m = Mobile(0x300);
    ASSERT_NE(m, nullptr);
    struct Case {
        const char* what;
        bool homing, explode;
        uint16_t art;
        int16_t z;
        uint8_t ticks;
    } cases[] = {
        {"to a place", false, true, 0x36B1, 4, 13},
        {"to a mobile, a step higher", true, true, 0x36CB, 5, 9},
        {"no explosion", false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        if (c.homing)
            CreateMissileLocToObj(0x1000, PackXY(100, 100), 0, *m, 5, 0, c.explode);
        else
            CreateMissileLocToLoc(0x1000, PackXY(100, 100), 0, PackXY(101, 100), 4, 5, 0,
                                  c.explode);
        CMissileGump* flight = TopLevelEffects().front();
        // Stops as soon as the flight is no longer the first effect, so the explosion is examined
        // before it has had a tick of its own. The old pointer is only compared here, since the
        // flight may be gone by then.
        for (int32_t tick = 0;
             tick < 20 && !TopLevelEffects().empty() && TopLevelEffects().front() == flight; ++tick)
            Tick();
        const std::vector<CMissileGump*> left = TopLevelEffects();
        if (!c.explode) {
            EXPECT_TRUE(left.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(left.size(), 1u) << c.what;
        const CMissileGump& boom = *left.front();
        EXPECT_EQ(boom.firstArt, c.art) << c.what;
        EXPECT_EQ(boom.stationary, 1u) << c.what;
        EXPECT_EQ(boom.ticksLeft, c.ticks) << c.what;
        EXPECT_EQ(boom.frameDelay, 1) << c.what;  // speed 10
        EXPECT_EQ(std::vector<int>({boom.targetX, boom.targetY, boom.targetZ}),
                  (std::vector<int>{101, 100, c.z}))
            << c.what;
        EXPECT_EQ(boom.y, AnchorY(101, 100, c.z)) << c.what;
        // The next case takes the front effect as its flight, so this explosion must not be left
        // over.
        g_GumpManager->DeleteMissileGumps();
    }
}

// 31 / 50 holds no whole step, leaving only the arrival tick. Both the picture's step and the
// tile's step must then be 0, as there is no step count to divide the distance by.
TEST_F(MissileGumpTest, AFlightShorterThanOneStepArrivesAtItsFirstTick) {
    // 22 pixels each way, 31 in all, under the 40 + 10 pixels of speed 20.
    CMissileGump* f =
        CreateMissileLocToLoc(0x1000, PackXY(100, 100), 0, PackXY(100, 101), 0, 20, 0, 1);
    EXPECT_EQ(f->ticksLeft, 1);
    EXPECT_EQ(f->stepX, 0);
    EXPECT_EQ(f->missileObj->worldStepY, 0);
    Tick();
    ASSERT_EQ(TopLevelEffects().size(), 1u);
    EXPECT_EQ(TopLevelEffects().front()->firstArt, 0x36B1);
}

TEST_F(MissileGumpTest, HomingFlightsArriveAtAnySpeedAndFromAnyDirection) {
    // Mobiles' boxes without frames are the point at their anchor.
    Describe(0x300, 0x190, 110, 110);  // straight below (100, 100): no x distance at all
    Describe(0x301, 0x190, 112, 100);
    CMobile* below = Mobile(0x300);
    CMobile* right = Mobile(0x301);
    // The expected steps fit 2 * speed + 6 with a ceiling of 48: speed 0 gives 6 and speed 5 gives
    // 16. Speed 125 would give 256, a value that no longer fits a byte, so it checks that the
    // ceiling applies to the full sum.
    struct Case {
        const char* what;
        CMobile* target;
        uint8_t speed;
        int32_t pixelsPerStep;
        int32_t maxTicks;
    } cases[] = {
        {"slowest", right, 0, 6, 60},
        {"speed 125 is held to 48 pixels", right, 125, 48, 10},
        {"the fastest", right, 255, 48, 10},
        {"straight down", below, 5, 16, 40},
    };
    for (const Case& c : cases) {
        CMissileGump* f =
            CreateMissileLocToObj(0x1000, PackXY(100, 100), 0, *c.target, c.speed, 0, 0);
        EXPECT_EQ(f->pixelsPerStep, c.pixelsPerStep) << c.what;
        // The target straight below has no x distance; a tile step found by dividing by it would
        // be infinite or not a number, and the tile's position would be lost with it.
        EXPECT_TRUE(std::isfinite(f->missileObj->worldStepX)) << c.what;
        EXPECT_TRUE(std::isfinite(f->missileObj->worldStepY)) << c.what;
        // maxTicks is a ceiling, not the expected count. A flight that never arrives gives -1 and
        // fails, and one that arrives leaves the world empty for the next case.
        const int32_t ticks = TicksUntilGone(c.maxTicks);
        EXPECT_GT(ticks, 0) << c.what;
    }
    // Straight down, the tile moves along with the picture: 10 tiles over 308 + 20 pixels.
    CMissileGump* f = CreateMissileLocToObj(0x1000, PackXY(100, 100), 0, *below, 5, 0, 0);
    // The target is 10 tiles east and 10 tiles south, so both coordinates of the tile advance at
    // the same rate.
    EXPECT_EQ(f->missileObj->worldStepX, f->missileObj->worldStepY);
    EXPECT_GT(f->missileObj->worldStepX, 0);
    for (int32_t i = 0; i < 10; ++i) Tick();
    EXPECT_GT(f->missileObj->x, 100);
}

// Source and target are the same mobile, so the distance is 0. No step may be derived from it, and
// the explosion is the one for a mobile.
TEST_F(MissileGumpTest, AFlightAtItsOwnStartArrivesAtOnce) {
    Describe(0x300, 0x190, 105, 100);
    CMobile* m = Mobile(0x300);
    CMissileGump* f = CreateMissileObjToObj(0x1000, *m, *m, 5, 0, 1);
    EXPECT_EQ(f->stepX, 0);
    EXPECT_EQ(f->stepY, 0);
    EXPECT_EQ(f->missileObj->worldStepX, 0);
    Tick();
    ASSERT_EQ(TopLevelEffects().size(), 1u);
    EXPECT_EQ(TopLevelEffects().front()->firstArt, 0x36CB);
}

TEST_F(MissileGumpTest, AHomingFlightTakesItsTargetAgainWhenItsTileChanges) {
    Describe(0x300, 0x190, 110, 100);
    CMobile* m = Mobile(0x300);
    CMissileGump* f = CreateMissileLocToObj(0x1000, PackXY(100, 100), 0, *m, 5, 0, 0);
    Tick();
    // Taken after one tick, while the mobile still stands on its first tile, to measure how far
    // the aim moves.
    const int32_t oldDest = f->destY;
    // The mobile moves a tile south: the flight aims at its new box centre.
    m->RemoveFromCell();
    m->y = 101;
    m->InsertIntoCell();
    Tick();
    EXPECT_EQ(f->targetY, 101);
    // One tile south is 22 pixels further down the screen.
    EXPECT_EQ(f->destY, oldDest + 22);
    // The new angle is worked out before the tick moves the flight, so the step already added to
    // the position is taken off again to find the point it was aimed from.
    EXPECT_EQ(f->angle,
              FlightAngle(f->destX - (f->posX - f->stepX), f->destY - (f->posY - f->stepY)));
}

TEST_F(MissileGumpTest, FixedDirectionArtIsUnturnedWithItsFirstFrameOnly) {
    SetTile(0x1000, Layer(3));
    CMissileGump* turned =
        CreateMissileLocToLoc(0x1000, PackXY(100, 100), 0, PackXY(110, 100), 0, 5, 0, 0);
    // The argument before the last, 1 here, fixes the direction. Apart from it the two flights are
    // the same, so every difference below comes from that flag.
    CMissileGump* fixed =
        CreateMissileLocToLoc(0x1000, PackXY(100, 100), 0, PackXY(110, 100), 0, 5, 1, 0);
    EXPECT_EQ(turned->lastArt, 0x1002);
    EXPECT_NE(turned->angle, 0);
    EXPECT_EQ(fixed->lastArt, 0x1000);
    EXPECT_EQ(fixed->angle, 0);
    EXPECT_EQ(fixed->reaim, 0u);
    for (int32_t i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(fixed->currentArt, 0x1000);
    EXPECT_EQ(turned->currentArt, 0x1000);  // 0x1001, 0x1002, back to the first
}

TEST_F(MissileGumpTest, FramesRunForwardBackwardOrBounceAndASingleFrameHolds) {
    SetTile(0x1000, Layer(3));
    SetTile(0x1010, Layer(1));
    SetTile(0x1020, Layer(0));
    // Frame 0 is showing before the first tick, so each list begins with the frame after it.
    // Backward with wrapping goes from 0 to the last frame, 2. Backward with bouncing finds
    // nothing before 0 and turns round at once, which makes its list equal to the forward one.
    struct Case {
        const char* what;
        uint16_t art;
        bool reverse, bounce;
        std::vector<int32_t> frames;  // currentArt - art after each tick
    } cases[] = {
        {"forward wraps", 0x1000, false, false, {1, 2, 0, 1, 2, 0}},
        {"forward bounces", 0x1000, false, true, {1, 2, 1, 0, 1, 2}},
        {"backward wraps", 0x1000, true, false, {2, 1, 0, 2, 1, 0}},
        {"backward bounces", 0x1000, true, true, {1, 2, 1, 0, 1, 2}},
        {"one frame bounces on itself", 0x1010, false, true, {0, 0, 0, 0}},
        {"no layer, one frame", 0x1020, true, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Speed 10: a frame every tick.
        CMissileGump* e =
            CMissileGump::NewStationary(100, 100, 0, c.art, 10, 20, c.reverse, c.bounce);
        // Without a parent the effect is a top-level gump, which is what Tick reaches.
        e->AddToParent(nullptr);
        std::vector<int32_t> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            Tick();
            seen.push_back(e->currentArt - c.art);
        }
        EXPECT_EQ(seen, c.frames) << c.what;
        // The duration of 20 outlasts the ticks of every case, so the effect has to be removed by
        // hand.
        delete e;
    }
}

TEST_F(MissileGumpTest, AnimatedArtTakesItsFramesAndDelaysFromTheAnimationTable) {
    // Frames +0, +2, +5; the first after 2 ticks, then one a tick.
    FixtureAnim anim;
    // The length is passed because the first byte is 0, which would otherwise end the string at
    // once.
    anim.frames = std::string("\x00\x02\x05", 3);
    anim.frameCount = 3;
    anim.interval = 1;
    anim.startDelay = 2;
    SetAnim(0x1000, anim);
    CMissileGump* e = CMissileGump::NewStationary(100, 100, 0, 0x1000, 10, 20, false, false);
    e->AddToParent(nullptr);
    EXPECT_EQ(e->animated, 1u);
    // The first wait comes from the table's startDelay, not from the speed of 10 given to the
    // effect, which elsewhere means a delay of 1.
    EXPECT_EQ(e->frameDelay, 2);
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 5; ++i) {
        Tick();
        seen.push_back(e->currentArt - 0x1000);
    }
    // Tick 1 still shows +0 because of the start delay of 2. The delay is not repeated after the
    // wrap: +0 comes back at tick 4 and is gone at tick 5.
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 2, 5, 0, 2}));
}

TEST_F(MissileGumpTest, ArtPastTheTablesAndAnEntryThatShrinksStayInBounds) {
    // Past the 16384 entries of the tile and animation tables: no frames, one art.
    CMissileGump* far = CMissileGump::NewStationary(100, 100, 0, 0xFFF0, 10, 20, false, true);
    far->AddToParent(nullptr);
    EXPECT_EQ(far->animated, 0u);
    for (int32_t i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(far->currentArt, 0xFFF0);
    // An animated art whose entry the server cuts to one frame while it plays.
    FixtureAnim anim;
    anim.frames = std::string("\x00\x01\x02\x03", 4);
    anim.frameCount = 4;
    anim.interval = 1;
    anim.startDelay = 1;
    SetAnim(0x1000, anim);
    CMissileGump* e = CMissileGump::NewStationary(100, 100, 0, 0x1000, 10, 20, false, false);
    e->AddToParent(nullptr);
    for (int32_t i = 0; i < 3; ++i) Tick();
    // Three ticks have brought the effect to the fourth frame, an index that the entry no longer
    // has once it is cut below.
    EXPECT_EQ(e->currentArt, 0x1003);
    anim.frameCount = 1;
    SetAnim(0x1000, anim);
    // The first tick after the cut has to drop the old index and return to the base art, and later
    // ticks have to stay there.
    for (int32_t i = 0; i < 3; ++i) {
        Tick();
        EXPECT_EQ(e->lastArt, 0);
        EXPECT_EQ(e->currentArt, 0x1000);
    }
}

// The duration is a byte and 0 counts as 256, one more than the largest value it can hold. The
// limit of 300 leaves room for that case.
TEST_F(MissileGumpTest, StationaryEffectsLastTheirDurationAndZeroLastsLongest) {
    struct Case {
        uint8_t duration;
        int32_t ticks;
    } cases[] = {{1, 1}, {13, 13}, {0, 256}};
    for (const Case& c : cases) {
        CMissileGump::NewStationary(100, 100, 0, 0x1000, 5, c.duration, false, false)
            ->AddToParent(nullptr);
        EXPECT_EQ(TicksUntilGone(300), c.ticks) << int{c.duration};
    }
}

TEST_F(MissileGumpTest, LightningTakesARandomGumpArtEachTickForSixTicks) {
    Describe(0x300, 0x190, 103, 100, 5);
    CMobile* m = Mobile(0x300);
    // Type 1 needs only the mobile: place, art, speed and duration are all 0, so the position and
    // the six ticks come from the mobile and from the effect type.
    PlayEffect(1, m, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(TopLevelEffects().size(), 1u);
    CMissileGump* bolt = TopLevelEffects().front();
    EXPECT_EQ(bolt->randomGumpArt, 1u);
    EXPECT_EQ(bolt->x, AnchorX(103, 100));
    EXPECT_EQ(bolt->y, AnchorY(103, 100, 5) - 43);  // the top of the tile
    EXPECT_TRUE(InCellAt(bolt->missileObj, 103, 100));
    // The art is checked before each tick, so the one chosen at creation is covered too. Being
    // random, it can only be held to its range of ten, 20000 to 20009.
    for (int32_t tick = 1; tick <= 5; ++tick) {
        EXPECT_GE(bolt->currentArt, 20000) << tick;
        EXPECT_LE(bolt->currentArt, 20009) << tick;
        Tick();
        ASSERT_EQ(TopLevelEffects().size(), 1u) << tick;
    }
    Tick();
    EXPECT_TRUE(TopLevelEffects().empty());
}

TEST_F(MissileGumpTest, PlayEffectMakesEachTypeAndIgnoresTheOthers) {
    Describe(0x300, 0x190, 103, 100);
    CMobile* m = Mobile(0x300);
    // Type, source and target are all that differ between the rows; art and both places are always
    // passed. A target makes a flight homing, and types 1 and 3 make nothing without a source.
    struct Case {
        const char* what;
        uint8_t type;
        CMobile* source;
        CMobile* target;
        bool made, stationary, homing, attached;
    } cases[] = {
        {"flight place to place", 0, nullptr, nullptr, true, false, false, false},
        {"flight place to mobile", 0, nullptr, m, true, false, true, false},
        {"flight mobile to place", 0, m, nullptr, true, false, false, false},
        {"flight mobile to mobile", 0, m, m, true, false, true, false},
        {"lightning without a mobile", 1, nullptr, nullptr, false, false, false, false},
        {"at a place", 2, nullptr, nullptr, true, true, false, false},
        {"on a mobile", 3, m, nullptr, true, true, false, true},
        {"on nothing", 3, nullptr, nullptr, false, false, false, false},
        {"unknown", 4, m, m, false, false, false, false},
    };
    for (const Case& c : cases) {
        PlayEffect(c.type, c.source, c.target, 0x1000, PackXY(100, 100), 0, PackXY(105, 100), 0, 5,
                   10, 0, 0, 0, 0);
        const std::vector<CMissileGump*> made = TopLevelEffects();
        ASSERT_EQ(made.size(), c.made ? 1u : 0u) << c.what;
        if (c.made) {
            EXPECT_EQ(made[0]->stationary != 0, c.stationary) << c.what;
            // Homing and attached effects both hold a mobile. What sets the attached one apart is
            // that it has no tile object of its own and hangs on the mobile's chain instead.
            EXPECT_EQ(made[0]->targetObject != nullptr, c.homing || c.attached) << c.what;
            EXPECT_EQ(made[0]->missileObj == nullptr, c.attached) << c.what;
            EXPECT_EQ(m->attachedEffects == made[0], c.attached) << c.what;
        }
        g_GumpManager->DeleteMissileGumps();
        // Deleting an effect must also unlink it from its mobile, or the mobile would keep a
        // pointer to a deleted gump.
        EXPECT_EQ(m->attachedEffects, nullptr) << c.what;
    }
}

TEST_F(MissileGumpTest, AttachedEffectsChainOnTheirMobileAndGoWithIt) {
    Describe(0x300, 0x190, 103, 100);
    CMobile* m = Mobile(0x300);
    CMissileGump* first = CreateEffect(Attached(m, 0x1000, 5));
    CMissileGump* second = CreateEffect(Attached(m, 0x1001, 9));
    // Both flights cover 30 tiles or more, so they are still under way after the five ticks below.
    // With the second attached effect they make up the three that are left.
    CreateMissileLocToObj(0x1000, PackXY(70, 100), 0, *m, 5, 0, 0);
    CreateMissileLocToLoc(0x1000, PackXY(100, 100), 0, PackXY(130, 100), 0, 5, 0, 0);
    EXPECT_EQ(m->attachedEffects, first);
    EXPECT_EQ(first->nextAttached, second);
    // The first ends: the second is the chain.
    for (int32_t i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(m->attachedEffects, second);
    EXPECT_EQ(TopLevelEffects().size(), 3u);
    // The mobile goes, with its effect and the flight at it; the other flight stays.
    m->Release();
    ASSERT_EQ(TopLevelEffects().size(), 1u);
    EXPECT_EQ(TopLevelEffects().front()->targetObject, nullptr);
    EXPECT_FALSE(TopLevelEffects().front()->stationary);
}

TEST_F(MissileGumpTest, AnEffectWhosePictureTheGridDroppedEnds) {
    // Speed 0 over 10 tiles and a duration of 50 keep both effects alive well past the single tick
    // below, so only the missing tile object can end them.
    CMissileGump* flight =
        CreateMissileLocToLoc(0x1000, PackXY(100, 100), 0, PackXY(110, 100), 0, 0, 0, 0);
    CMissileGump::NewStationary(100, 100, 0, 0x1000, 5, 50, false, false)->AddToParent(nullptr);
    // Deleting the tile object clears the effect's pointer to it, and the effect reads that null
    // at its next tick as its end.
    for (CMissileGump* e : TopLevelEffects()) delete e->missileObj;
    EXPECT_EQ(flight->missileObj, nullptr);
    Tick();
    EXPECT_TRUE(TopLevelEffects().empty());
}

TEST_F(MissileGumpTest, TheViewsScrollMovesEveryFlightOnItsPath) {
    CMissileGump* f =
        CreateMissileLocToLoc(0x1000, PackXY(100, 100), 0, PackXY(110, 100), 0, 0, 0, 0);
    CMissileGump* e = CMissileGump::NewStationary(100, 100, 0, 0x1000, 5, 50, false, false);
    e->AddToParent(nullptr);
    const double posX = f->posX, posY = f->posY;
    const int32_t destX = f->destX, destY = f->destY, x = f->x, y = f->y;
    // Position and destination move by the same amount, so the distance left, and with it the step
    // and the angle, stays as it was. Moving only one of them would bend the flight.
    g_GumpManager->ShiftMissileGumps(-3, 4);
    EXPECT_EQ(std::vector<double>({f->posX, f->posY}), (std::vector<double>{posX - 3, posY + 4}));
    EXPECT_EQ(std::vector<int32_t>({f->x, f->y, f->destX, f->destY}),
              (std::vector<int32_t>{x - 3, y + 4, destX - 3, destY + 4}));
    EXPECT_EQ(e->x, AnchorX(100, 100) - 3);
}

}  // namespace
