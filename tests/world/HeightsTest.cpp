/*
 * Checks the heights a walker meets: first the arithmetic for stretched land and objects, then
 * whole steps answered by CanWalk. The walking half is table driven: a Scene lists land, objects
 * and player state, and one test body builds it through the WalkerTest fixture and compares both
 * the answer and the resulting z. Land is set before Start, while objects, mobiles and player
 * changes come after it.
 */
#include "WalkerTestSupport.h"

namespace {

TEST(StretchedLandHeights, SurfaceFollowsTheSplitAndShiftsArithmetically) {
    struct Case {
        int8_t c[4];
        int32_t surface, lowest;
    } cases[] = {
        {{0, 10, 2, 4}, 1, 0},      // |0-2| <= |10-4|: first diagonal
        {{0, 4, 10, 2}, 3, 0},      // |0-10| > |4-2|: second diagonal
        {{0, 4, 4, 0}, 2, 0},       // a tie takes the first diagonal
        {{-5, -2, 0, -8}, -3, -8},  // -5 >> 1 is -3, not -2
    };
    for (const Case& k : cases) {
        EXPECT_EQ(StretchedSurfaceZ(k.c), k.surface) << int(k.c[1]);
        EXPECT_EQ(StretchedLowestZ(k.c), k.lowest) << int(k.c[1]);
    }
}

// An even direction averages two neighbouring corners and an odd one takes a single corner: 0
// gives (10 + 20) / 2 = 15, 1 gives east's 20, and 6 wraps round to (40 + 10) / 2 = 25.
TEST(StretchedLandHeights, EdgeZFacesEachDirection) {
    const int8_t c[4] = {10, 20, 30, 40};  // north, east, south, west
    const int32_t expected[8] = {15, 20, 25, 30, 35, 40, 25, 10};
    for (int32_t d = 0; d < 8; ++d) EXPECT_EQ(StretchedEdgeZ(c, d), expected[d]) << d;
}

TEST_F(WalkerTest, ObjectsStandAtTheirHeightAndStairsAtHalfOfIt) {
    Start();
    const CObject* box = Put(101, 100, 3, 0x200, 9);
    const CObject* stair = Put(102, 100, 3, 0x400, 9);
    EXPECT_EQ(SurfaceZOf(*box), 12);
    // The 0x400 flag halves the height and drops the fraction: 3 + 9 / 2 = 7, where the box gets 3
    // + 9 = 12.
    EXPECT_EQ(SurfaceZOf(*stair), 7);
    EXPECT_EQ(LowestZOf(*stair), 3);
    EXPECT_EQ(EdgeZOf(*stair, 2), 3);
}

TEST_F(WalkerTest, SurfacesOfABusyTileAreAllGathered) {
    Start();
    // i % 100 puts three items at each z, so equal surfaces must stay separate entries for the
    // count to reach 301.
    for (int32_t i = 0; i < 300; ++i) Put(101, 100, i % 100, 0x200, 1);
    SurfaceList list;
    GatherSurfaces(101, 100, 0, list);
    EXPECT_EQ(list.size(), 301u);  // the items and the land
}

struct Thing {
    int32_t x, y, z;
    uint32_t flags;
    uint8_t height;
};

// Scenes are filled by position, so a field added or moved in the middle shifts the meaning of the
// later values. A scene that stops at ok = false expects kNoHeight.
struct Scene {
    const char* name;
    std::vector<Thing> things;
    int32_t playerZ = 0;
    int32_t direction = WalkerTest::kEast;
    bool ok = false;
    int32_t z = kNoHeight;
    bool dead = false;
    bool mobile = false;           // a mobile on the target tile at 0
    bool pairDiffers = true;       // the player's third attribute pair
    bool raisedSouthEdge = false;  // land cells (100, 101) and (101, 101) at 4
    bool impassableLand = false;   // the target's land tile is impassable
};

class CanWalkScenes : public WalkerTest, public ::testing::WithParamInterface<Scene> {};

TEST_P(CanWalkScenes, Answer) {
    const Scene& s = GetParam();
    if (s.raisedSouthEdge) {
        map.SetCell(100, 101, kFlatLand, 4);
        map.SetCell(101, 101, kFlatLand, 4);
        SetLandTexture(kFlatLand, 1);  // textured land that is not level is stretched
    }
    if (s.impassableLand) {
        map.SetCell(101, 100, 5, 0);
        SetLandFlags(5, 0x40);
    }
    Start(s.playerZ);
    for (const Thing& t : s.things) Put(t.x, t.y, t.z, t.flags, t.height);
    if (s.mobile) PutMobile(101, 100, 0);
    g_Player->attributes[2] = {5, s.pairDiffers ? 10u : 5u};
    if (s.dead) g_Player->graphic = 402;
    const int32_t tx = 100 + kStepX[s.direction], ty = 100 + kStepY[s.direction];
    int32_t z = 0;
    EXPECT_EQ(CanWalk(tx, ty, s.playerZ, s.direction, z), s.ok);
    EXPECT_EQ(z, s.z);
}

constexpr uint32_t kTop = 0x200, kStair = 0x400, kWall = 0x40;

// From z 0 a rise of 2 passes and 3 fails, but a stair of height 10 underfoot lets z 5 reach 8,
// where a plain box does not. With the south edge at 4, a top at 5 is reachable from z 2. Over a
// surface at 2, a wall at 18 leaves 16 free and passes; at 17 it leaves 15 and fails.
INSTANTIATE_TEST_SUITE_P(
    Heights, CanWalkScenes,
    ::testing::Values(
        Scene{"UpTwoPasses", {{101, 100, 0, kTop, 2}}, 0, 2, true, 2},
        Scene{"UpThreeFails", {{101, 100, 0, kTop, 3}}, 0, 2, false},
        Scene{"StairUnderReachesHigher",
              {{100, 100, 0, kStair, 10}, {101, 100, 0, kTop, 8}},
              5,
              2,
              true,
              8},
        Scene{"BoxUnderDoesNot", {{100, 100, 0, kTop, 5}, {101, 100, 0, kTop, 8}}, 5, 2, false},
        Scene{"LandEdgeReachesHigher",
              {{100, 101, 0, kTop, 5}},
              2,
              4,
              true,
              5,
              false,
              false,
              true,
              true},
        Scene{"SixteenOfHeadroomPasses",
              {{101, 100, 0, kTop, 2}, {101, 100, 18, kWall, 5}},
              0,
              2,
              true,
              2},
        Scene{"FifteenFails", {{101, 100, 0, kTop, 2}, {101, 100, 17, kWall, 5}}, 0, 2, false},
        Scene{"ImpassableLand", {}, 0, 2, false, kNoHeight, false, false, true, false, true},
        Scene{"WallBlocksTheLiving", {{101, 100, 0, kWall, 20}}, 0, 2, false},
        Scene{"GhostWalksThroughItems", {{101, 100, 0, kWall, 20}}, 0, 2, true, 3, true},
        Scene{"MobileBlocksWhileThePairDiffers", {}, 0, 2, false, kNoHeight, false, true},
        Scene{"MobileDoesNotWhenThePairIsEqual", {}, 0, 2, true, 0, false, true, false},
        Scene{"GhostWalksThroughMobiles", {}, 0, 2, true, 3, true, true}),
    [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
