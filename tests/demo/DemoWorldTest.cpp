#include "demoworld/DemoWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace demoworld;

namespace {

struct TileCase {
    int32_t x, y;
    uint16_t land;
    int8_t z;
    bool blocks;
};

// Hill: z = max(0, 24 - d2 / 6) around (1080, 1030), stone from 18 up; lake: water within
// d2 <= 64 of (1030, 1080) at -5, sand to d2 <= 90; road rows 1056-1057 and columns
// 1050-1051; deep water outside x, y 1008 to 1103.
const TileCase kTiles[] = {
    {1080, 1030, kLandStone, 24, false},  // hill top
    {1086, 1030, kLandStone, 18, false},  // d2 36
    {1080, 1037, kLandGrass, 16, false},  // d2 49
    {1092, 1030, kLandGrass, 0, false},   // d2 144, the hill's foot
    {1030, 1080, kLandWater, -5, true},   // lake centre
    {1038, 1080, kLandWater, -5, true},   // d2 64
    {1039, 1080, kLandSand, 0, false},    // d2 81
    {1039, 1083, kLandSand, 0, false},    // d2 90
    {1040, 1080, kLandGrass, 0, false},   // d2 100
    {1054, 1056, kLandDirt, 0, false},    // the start, on the road
    {1008, 1057, kLandDirt, 0, false},    // the road's west end
    {1007, 1056, kLandWater, -5, true},   // just outside the area
    {1104, 1056, kLandWater, -5, true},  {1050, 1103, kLandDirt, 0, false},  // the road's south end
    {1050, 1104, kLandWater, -5, true},
};

TEST(DemoWorld, LandHeightsAndWalkingFollowTheLayout) {
    for (const TileCase& c : kTiles) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(LandTile(c.x, c.y), c.land);
        EXPECT_EQ(LandZ(c.x, c.y), c.z);
        EXPECT_EQ(Blocks(c.x, c.y), c.blocks);
    }
}

TEST(DemoWorld, HouseWallsBlockButItsDoorAndFloorDoNot) {
    const struct {
        int32_t x, y;
        bool blocks;
    } cases[] = {
        {1066, 1066, false},  // the floor's centre
        {1063, 1066, true},   // west wall
        {1069, 1064, true},   // east wall
        {1066, 1063, true},   // north wall
        {1066, 1069, false},  // the door in the south wall
        {1065, 1069, true},   // beside the door
        {1069, 1069, true},   // a corner
        {1036, 1040, true},   // the low stone wall by the road
        {1060, 1053, true},   // the barrel
        {1062, 1059, false},  // the chest can be walked past
    };
    for (const auto& c : cases) EXPECT_EQ(Blocks(c.x, c.y), c.blocks) << c.x << "," << c.y;
}

TEST(DemoWorld, StandHeightIsTheSurfaceOfTheTilesSplit) {
    // Corners at (1086, 1030): 18, 16 (d2 49), 16 (d2 50), 18 (d2 37): the first diagonal,
    // (18 + 16) >> 1.
    EXPECT_EQ(StandZ(1086, 1030), 17);
    EXPECT_EQ(StandZ(1054, 1056), 0);
    EXPECT_EQ(StandZ(1066, 1066), TheHouse().z);
}

TEST(DemoWorld, EveryoneStartsOnOpenGround) {
    EXPECT_FALSE(Blocks(Player().x, Player().y));
    for (const Mobile& m : Creatures()) EXPECT_FALSE(Blocks(m.x, m.y)) << m.name;
    for (const Item& item : Items())
        if (item.container == 0) {
            EXPECT_TRUE(InArea(item.x, item.y));
        }
    EXPECT_EQ(Bodies(), (std::vector<uint16_t>{50, 217, 237, 400, 401}));
}

TEST(DemoWorld, StaticsLieInTheAreaSortedByBlockAndOffTheRoad) {
    const std::vector<Static>& statics = Statics();
    ASSERT_GT(statics.size(), 100u);
    for (size_t i = 0; i < statics.size(); ++i) {
        const Static& s = statics[i];
        EXPECT_TRUE(InArea(s.x, s.y));
        EXPECT_NE(LandTile(s.x, s.y), kLandDirt);
        EXPECT_NE(FindItemKind(s.graphic), nullptr);
        if (i > 0) {
            const Static& p = statics[i - 1];
            EXPECT_LE((p.x >> 3) * 512 + (p.y >> 3), (s.x >> 3) * 512 + (s.y >> 3));
        }
    }
}

TEST(DemoWorld, EveryGraphicHasAKind) {
    for (const MultiRecord& r : TheHouse().records) EXPECT_NE(FindItemKind(r.graphic), nullptr);
    for (const Item& item : Items()) EXPECT_NE(FindItemKind(item.graphic), nullptr);
    EXPECT_EQ(TheHouse().records[0].flags, 0u);
}

// Record 0 is the house item's own picture at the house's tile, which the program draws as the
// item (and the preview as a part): no component repeats it. A 5 x 5 floor, 5 + 5 + 5 + 4 walls
// (the door in the south), 4 corners and the sign: 49 records.
TEST(DemoWorld, NoPartOfTheHouseIsDrawnTwice) {
    const std::vector<MultiRecord>& records = TheHouse().records;
    EXPECT_EQ(records.size(), 49u);
    for (size_t i = 0; i < records.size(); ++i)
        for (size_t j = i + 1; j < records.size(); ++j)
            EXPECT_FALSE(records[i].graphic == records[j].graphic &&
                         records[i].dx == records[j].dx && records[i].dy == records[j].dy &&
                         records[i].dz == records[j].dz)
                << i << " and " << j;
}

}  // namespace
