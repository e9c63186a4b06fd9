#include <gtest/gtest.h>

#include "MapTestSupport.h"
#include "world/CMobile.h"

namespace {

using fixtures::StaticFixture;

TEST_F(MapTest, CornersComeNorthEastSouthWestWithTheWholeMapWrap) {
    map.SetCell(10, 10, 0x8003, 1);
    map.SetCell(11, 10, 3, 2);
    map.SetCell(11, 11, 3, 3);
    map.SetCell(10, 11, 3, 4);
    map.SetCell(6143, 4095, 3, 5);
    map.SetCell(0, 4095, 3, 6);
    map.SetCell(0, 0, 3, 7);
    map.SetCell(6143, 0, 3, 8);
    Open();
    struct Case {
        int32_t x, y;
        LandCorners corners;
    };
    const Case cases[] = {
        {10, 10, {1, 2, 3, 4}},
        {6143, 4095, {5, 6, 7, 8}},  // neighbours across the east and south
                                     // edges
        {-1, 5, {0, 0, 0, 0}},
        {6144, 0, {0, 0, 0, 0}},
        {0, 4096, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_WorldMap->GetLandTile(c.x, c.y), c.corners) << c.x << "," << c.y;
    EXPECT_EQ(g_WorldMap->GetLandTileId(10, 10), 3u);  // & 0x7FFF
    EXPECT_EQ(g_WorldMap->GetLandTileId(-1, 0), 32769u);
    EXPECT_EQ(g_WorldMap->GetLandTileId(6144, 0), 32769u);
    EXPECT_EQ(g_WorldMap->GetLandTileId(0, 4096), 32769u);
}

TEST_F(MapTest, WestOfTheSeamTheLandIsReadAcrossTheWrap) {
    map.SetCell(5104, 100, 77, 0);
    map.SetCell(5119, 100, 78, 0);
    map.SetCell(5120, 100, 78, 5);
    map.SetCell(5120, 101, 78, 5);
    SetLandTexture(78, 1);
    Open();
    MovePlayer(2, 100);
    g_WorldMap->SetCenter(2, 100, 0, 0);
    CRenderObj* west = LandAt(-16, 100);
    ASSERT_NE(west, nullptr);
    EXPECT_EQ(LandTileIdOf(*west), 77u);
    EXPECT_EQ(LandAt(-17, 100), nullptr);  // 18 tiles around the centre only
    // The tile at 5119 takes its east corners from the cells at 5120.
    CRenderObj* edge = LandAt(-1, 100);
    ASSERT_NE(edge, nullptr);
    ASSERT_TRUE(edge->IsStretchedLand());
    const auto& s = static_cast<const CStretchedLandTile&>(*edge);
    EXPECT_EQ((LandCorners{s.corners[0], s.corners[1], s.corners[2], s.corners[3]}),
              (LandCorners{0, 5, 5, 0}));
    EXPECT_EQ(edge->z, 2);  // (0 + 5 + 5 + 0) / 4
}

TEST_F(MapTest, EastOfTheSeamTheLandBeyondTheRegionIsId580WithItsOwnHeights) {
    map.SetCell(5115, 100, 40, 3);
    map.SetCell(5116, 100, 40, 3);
    map.SetCell(5116, 101, 40, 3);
    map.SetCell(5115, 101, 40, 3);
    map.SetCell(5130, 100, 41, 0);
    Open();
    MovePlayer(5130, 100);
    g_WorldMap->SetCenter(5130, 100, 0, 0);
    for (int32_t x = 5112; x <= 5119; ++x) {
        CRenderObj* land = LandAt(x, 100);
        ASSERT_NE(land, nullptr) << x;
        EXPECT_EQ(LandTileIdOf(*land), 580u) << x;
    }
    EXPECT_EQ(LandAt(5115, 100)->z, 3);
    EXPECT_EQ(LandTileIdOf(*LandAt(5130, 100)), 41u);
}

TEST_F(MapTest, LevelCornersAreStretchedWhenTheGroundAroundIsNotFlat) {
    map.Fill(90, 90, 130, 130, 3, 0);
    map.SetCell(112, 112, 3, 7);  // within x + 2, y + 2 of tile (110, 110)
    map.Fill(120, 120, 122, 122, 4, 0);
    map.SetCell(121, 123, 4, 9);
    SetLandTexture(3, 1);
    Open();
    g_WorldMap->SetCenter(110, 110, 0, 0);
    struct Case {
        int32_t x, y;
        bool stretched;
    };
    const Case cases[] = {
        {105, 105, false},  // level and flat around
        {110, 110, true},   // level, a neighbour of another height
        {109, 109, false},  // (112, 112) lies beyond x + 2
        {111, 111, true},   // its south corner is the higher cell
        {121, 121, false},  // land 4 has no texture: flat whatever its corners
        {121, 122, false},
    };
    for (const Case& c : cases) {
        CRenderObj* land = LandAt(c.x, c.y);
        ASSERT_NE(land, nullptr);
        EXPECT_EQ(land->IsStretchedLand(), c.stretched) << c.x << "," << c.y;
    }
    EXPECT_EQ(LandAt(121, 122)->z, 0);  // a flat tile stands at its north corner
}

// Each tile of the window reads the cells around the place it shows: across the seam that is the
// map east of 5120, and nothing lies beyond the map's own edge.
TEST_F(MapTest, TheWindowsTilesReadTheCellsAroundTheirPlaces) {
    map.Fill(5100, 90, 5125, 110, 3, 0);
    map.Fill(0, 90, 25, 110, 3, 0);
    map.SetCell(5120, 101, 3, 8);
    map.SetCell(2, 102, 3, 5);
    SetLandTexture(3, 1);
    Open();
    MovePlayer(2, 100);
    g_WorldMap->SetCenter(2, 100, 0, 0);

    // The tile shown at -1 is 5119's: its south corner and the slopes around it come from
    // (5120, 101). North: the sum of the four tiles (0, -704, 3872) / 4 scaled to (0, -45, 251)
    // gives 7; east (176, -176, 968) gives 11; south flat 5; west (-176, -176, 968) gives 2.
    CRenderObj* seam = LandAt(-1, 100);
    ASSERT_NE(seam, nullptr);
    ASSERT_TRUE(seam->IsStretchedLand());
    const auto& s = static_cast<const CStretchedLandTile&>(*seam);
    EXPECT_EQ((LandCorners{s.corners[0], s.corners[1], s.corners[2], s.corners[3]}),
              (LandCorners{0, 0, 8, 0}));
    EXPECT_EQ((std::array<uint32_t, 4>{s.cornerLight[0], s.cornerLight[1], s.cornerLight[2],
                                       s.cornerLight[3]}),
              (std::array<uint32_t, 4>{7, 11, 5, 2}));

    // (2, 102) lies in the ground around both (0, 100) and (1, 100); for the first the test
    // meets the column x = -1, outside the map, before it.
    ASSERT_NE(LandAt(0, 100), nullptr);
    EXPECT_FALSE(LandAt(0, 100)->IsStretchedLand());
    ASSERT_NE(LandAt(1, 100), nullptr);
    EXPECT_TRUE(LandAt(1, 100)->IsStretchedLand());
}

// A load of the window reads each cell once; the next load reads the map as it is then.
TEST_F(MapTest, EachLoadOfTheWindowReadsTheMapAsItIsThen) {
    map.Fill(90, 90, 130, 130, 3, 0);
    SetLandTexture(3, 1);
    Open();
    g_WorldMap->SetCenter(110, 110, 0, 0);
    EXPECT_FALSE(LandAt(110, 110)->IsStretchedLand());
    EXPECT_EQ(LandTileIdOf(*LandAt(110, 110)), 3u);

    map.SetCell(110, 110, 5, 0);
    map.SetCell(112, 111, 3, 6);
    g_WorldMap->Reset();
    map.Write(files->ProgramFolder());
    g_DataFiles.Destroy();
    g_DataFiles.Construct();
    files->Open();
    g_WorldMap->SetCenter(110, 110, 0, 0);
    EXPECT_EQ(LandTileIdOf(*LandAt(110, 110)), 5u);
    EXPECT_TRUE(LandAt(111, 111)->IsStretchedLand());  // (112, 111) is now higher
    EXPECT_EQ(g_WorldMap->GetLandTile(111, 111), (LandCorners{0, 6, 0, 0}));
}

TEST_F(MapTest, StaticsFollowTheSixBySixBlockWindow) {
    SetTileFlags(0x100, 0);
    FixtureItem lamp;
    lamp.flags = kTileFlagLightSource;
    lamp.layer = 9;
    SetTile(0x101, lamp);
    Open({{12 * 512 + 12, {{0x100, 3, 4, 5, 0x21}, {0x101, 0, 0, 0, 0}, {0x4005, 1, 1, 0, 0}}},
          {639 * 512 + 12, {{0x100, 7, 4, 0, 0}}}});
    g_WorldMap->SetCenter(100, 100, 0, 0);
    EXPECT_EQ(g_WorldMap->staticsWindowX, 10);
    EXPECT_EQ(g_WorldMap->staticsWindowY, 10);
    auto here = StaticsAt(99, 100);
    ASSERT_EQ(here.size(), 1u);
    EXPECT_EQ(here[0]->graphic, 0x100);
    EXPECT_EQ(here[0]->hue, 0x21);
    EXPECT_EQ(here[0]->z, 5);
    ASSERT_EQ(StaticsAt(96, 96).size(), 1u);
    EXPECT_EQ(StaticsAt(96, 96)[0]->direction, 9);  // a light's id from its layer byte
    ASSERT_EQ(StaticsAt(97, 97).size(), 1u);
    EXPECT_EQ(StaticsAt(97, 97)[0]->graphic, 1);  // graphics from 0x4000 are taken as 1

    MovePlayer(300, 300);
    g_WorldMap->SetCenter(300, 300, 0, 0);
    EXPECT_TRUE(StaticsAt(99, 100).empty());
    for (CObject* o = g_ObjectLists.placedHead; o; o = o->listNext)
        EXPECT_FALSE(o->x == 99 && o->y == 100) << "released with its block";

    MovePlayer(100, 100);
    g_WorldMap->SetCenter(100, 100, 0, 0);
    EXPECT_EQ(StaticsAt(99, 100).size(), 1u);  // loaded again, once
    g_WorldMap->SetCenter(101, 100, 0, 0);     // the same window: nothing loads twice
    EXPECT_EQ(StaticsAt(99, 100).size(), 1u);

    // West of the seam the block across the wrap is shown.
    MovePlayer(2, 100);
    g_WorldMap->SetCenter(2, 100, 0, 0);
    ASSERT_EQ(StaticsAt(-1, 100).size(), 1u);
    EXPECT_EQ(StaticsAt(-1, 100)[0]->graphic, 0x100);
}

TEST_F(MapTest, SteppingAcrossTheSeamMovesEveryObjectBy5120) {
    map.Fill(5100, 90, 5125, 110, 3, 0);
    SetTileFlags(0x100, 0);
    Open({{639 * 512 + 12, {{0x100, 5, 4, 0, 0}}}});
    MovePlayer(5119, 100);
    g_WorldMap->SetCenter(5119, 100, 0, 0);
    Describe(0x200, 400, 5118, 100);
    CMobile* mobile = Mobile(0x200);
    ASSERT_NE(mobile, nullptr);
    ASSERT_EQ(StaticsAt(5117, 100).size(), 1u);
    mobile->steps[0].x = 5117;
    mobile->previousX = 5116;

    g_WorldMap->ShiftWindow(1, 0, 4);
    EXPECT_EQ(g_WorldMap->centreX, 0);
    EXPECT_EQ(g_WorldMap->centreZ, 4);
    EXPECT_EQ(StaticsAt(-3, 100).size(), 1u);  // moved, not loaded a second time
    EXPECT_TRUE(StaticsAt(5117, 100).empty());
    EXPECT_EQ(g_Player->x, 5119 - 5120);
    EXPECT_EQ(mobile->x, -2);
    EXPECT_EQ(mobile->steps[0].x, -3);
    EXPECT_EQ(mobile->previousX, -4);
    EXPECT_NE(LandAt(-1, 100), nullptr);
    EXPECT_EQ(LandAt(5119, 100), nullptr);
    EXPECT_TRUE(g_DirtyList.allDirty);
}

TEST_F(MapTest, CrossingTheSeamKeepsEveryCellListInItsOrder) {
    map.Fill(5100, 90, 5125, 110, 3, 0);
    SetTileFlags(0x100, 0);
    // A static at height -2 has the key of land at height 0 and, loaded before the land, comes
    // first in its list.
    Open({{639 * 512 + 12, {{0x100, 5, 4, -2, 0}}}});
    MovePlayer(5119, 100);
    g_WorldMap->SetCenter(5119, 100, 0, 0);
    ASSERT_EQ(StaticsAt(5117, 100).size(), 1u);
    CRenderObj* stat = StaticsAt(5117, 100)[0];
    CRenderObj* landBehind = LandAt(5117, 100);
    CRenderObj* landAlone = LandAt(5110, 100);
    ASSERT_NE(landBehind, nullptr);
    ASSERT_NE(landAlone, nullptr);
    ASSERT_EQ(g_WorldGrid->CellHead(5117, 100), stat);
    ASSERT_EQ(stat->next, landBehind);
    ASSERT_EQ(landAlone->prev, nullptr);
    ASSERT_EQ(landAlone->next, nullptr);
    const int32_t left = landAlone->left, top = landAlone->top;

    g_WorldMap->ShiftWindow(1, 0, 0);
    EXPECT_EQ(g_WorldGrid->CellHead(-3, 100), stat);
    EXPECT_EQ(stat->next, landBehind);
    EXPECT_EQ(landBehind->next, nullptr);
    EXPECT_EQ(g_WorldGrid->CellHead(-10, 100), landAlone);
    EXPECT_EQ(landAlone->next, nullptr);
    EXPECT_EQ(landAlone->x, -10);
    // 22 pixels a tile of x - y across and of x + y down: 5120 tiles less of each.
    EXPECT_EQ(landAlone->left, left - 22 * 5120);
    EXPECT_EQ(landAlone->top, top - 22 * 5120);
    EXPECT_EQ(landAlone->isoColumn, -10 - 100 + 6144);
    EXPECT_EQ(landAlone->isoRow, -10 + 100);
}

TEST_F(MapTest, TheCentreWrapsOnlyInTheWesternPart) {
    Open();
    struct Case {
        int32_t x, y, dx, dy;
        int32_t centreX, centreY;
        int32_t playerX, playerY;  // where the player's tile has been moved to
    };
    const Case cases[] = {
        {100, 100, 1, -1, 101, 99, 100, 100},
        {100, 0, 0, -1, 100, 4095, 100, 4096},    // north past y 0
        {0, 100, -1, 0, 5119, 100, 5120, 100},    // west past x 0
        {5200, 100, 1, 1, 5201, 101, 5200, 100},  // the eastern part just moves
        {5200, 4095, 0, 1, 5200, 4096, 5200, 4095},
    };
    for (const Case& c : cases) {
        MovePlayer(c.x, c.y);
        g_WorldMap->SetCenter(c.x, c.y, 0, 0);
        g_WorldMap->ShiftWindow(c.dx, c.dy, 0);
        EXPECT_EQ(g_WorldMap->centreX, c.centreX) << c.x << "," << c.y;
        EXPECT_EQ(g_WorldMap->centreY, c.centreY) << c.x << "," << c.y;
        EXPECT_EQ(g_Player->x, c.playerX) << c.x << "," << c.y;
        EXPECT_EQ(g_Player->y, c.playerY) << c.x << "," << c.y;
    }
}

TEST_F(MapTest, LineOfSightIsBlockedOnlyBetweenTheEnds) {
    Open();
    SetTileFlags(0x200, kTileFlagImpassable, 20);
    PlaceObject(CObject::Alloc(0x200), PackXY(105, 100), 0);
    struct Case {
        int32_t x0, y0, z0, x1, y1, z1;
        uint32_t mask;
        bool clear;
    };
    const Case cases[] = {
        {104, 100, 5, 106, 100, 5, kTileFlagImpassable, false},
        {103, 98, 5, 107, 102, 5, kTileFlagImpassable, false},    // diagonal through the wall
        {104, 100, 5, 105, 100, 5, kTileFlagImpassable, true},    // neighbours
        {105, 100, 5, 105, 100, 9, kTileFlagImpassable, true},    // the same tile
        {104, 100, 5, 106, 100, 5, kTileFlagSurface, true},       // flags outside the mask
        {104, 100, 25, 106, 100, 25, kTileFlagImpassable, true},  // over the top (0 to 19)
        {104, 100, 0, 106, 100, 30, kTileFlagImpassable, false},  // the middle at 15
        {104, 100, 10, 106, 100, 30, kTileFlagImpassable, true},  // the middle at 20, above
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineOfSight(c.x0, c.y0, c.z0, c.x1, c.y1, c.z1, c.mask), c.clear)
            << c.x0 << "," << c.y0 << "," << c.z0 << " to " << c.x1 << "," << c.y1 << "," << c.z1;
}

}  // namespace
