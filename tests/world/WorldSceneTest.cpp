#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MapTestSupport.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/LightFile.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"
#include "world/CMobile.h"
#include "world/CWorldView.h"
#include "world/LightFiles.h"
#include "world/ObjectDraw.h"
#include "world/PixelFormat.h"
#include "world/RedrawDirtyRects.h"
#include "world/RoofCut.h"
#include "world/ShadeTables.h"
#include "world/SpriteBlitter.h"
#include "world/WorldLight.h"

namespace {

TEST(StretchedLandTile, BoxSplitAndBackFacingFollowTheCorners) {
    struct Case {
        LandCorners corners;
        int32_t top, bottom;  // less 22 x the iso row
        bool backFacing;
        uint32_t triangles[2][3];
        uint32_t highest[2];
    };
    const Case cases[] = {
        // |z0 - z2| = 3 <= |z1 - z3| = 4: split north to south.
        {{2, 0, -1, 4}, -8, 48, false, {{0, 1, 2}, {2, 3, 0}}, {0, 3}},
        {{0, 0, 11, 0}, 0, 22, true, {{0, 1, 3}, {1, 2, 3}}, {0, 2}},
        {{0, 0, 10, 0}, 0, 22, false, {{0, 1, 3}, {1, 2, 3}}, {0, 2}},
        {{10, 0, 0, 0}, -40, 44, false, {{0, 1, 3}, {1, 2, 3}}, {0, 1}},
    };
    for (const Case& c : cases) {
        CStretchedLandTile tile;
        tile.Init(5, PackXY(10, 10), c.corners, {0, 0, 0, 0});
        tile.isoColumn = 6144;
        tile.isoRow = 20;
        tile.CalcScreenBox();
        EXPECT_EQ(tile.left, 22 * 6144 - 22);
        EXPECT_EQ(tile.right, 22 * 6144 + 22);
        EXPECT_EQ(tile.top, 440 + c.top);
        EXPECT_EQ(tile.bottom, 440 + c.bottom);
        EXPECT_EQ(tile.backFacing != 0, c.backFacing);
        for (int32_t t = 0; t < 2; ++t) {
            EXPECT_EQ(tile.highestCorner[t], c.highest[t]);
            for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(tile.triangles[t][i], c.triangles[t][i]);
        }
    }
}

TEST(StretchedLandTile, CornerLightComesFromTheSlopesAround) {
    // Flat land: the vector (0, 0, 968) scaled to 256 gives 23 * 256 / 1000 = 5.
    // Rising 1 a tile eastwards: (-88, -88, 968) scaled to (-23, -23, 253) gives 4.
    // Rising 2 a tile southwards: (176, -176, 968) scaled to (45, -45, 247) gives 11.
    struct Case {
        int32_t base, eastRise, southRise;
        uint32_t level;
    };
    const Case cases[] = {{0, 0, 0, 5}, {8, 1, 0, 4}, {16, 0, 2, 11}};
    for (const Case& c : cases) {
        int8_t heights[4][4];
        for (int32_t dy = 0; dy < 4; ++dy)
            for (int32_t dx = 0; dx < 4; ++dx)
                heights[dy][dx] = static_cast<int8_t>(c.base + c.eastRise * dx + c.southRise * dy);
        const bool inside[4] = {true, true, true, true};
        const LandNeighbourhood around{3, &heights[0][0], 4, inside, inside};
        uint32_t light[4];
        StretchedCornerLight(around, light);
        for (uint32_t level : light) EXPECT_EQ(level, c.level) << c.eastRise << "," << c.southRise;
    }
}

TEST(ObjectPainter, EachOfTheSixteenModesHasItsPainter) {
    struct Case {
        uint32_t mode;
        const RowPainter* painter;
    };
    const Case cases[] = {
        {0, &BlitRowCopy},
        {0x20000, &BlitRowCopy},
        {0x40000, &BlitRowCopy},
        {0x60000, &BlitRowCopy},
        {0x2000A, &BlitRowCopy},
        {0x6000A, &BlitRowCopy},
        {2, &BlitRowHuedOpaque},
        {0x20002, &BlitRowHuedOpaque},
        {0x40002, &BlitRowHueGreyOpaque},
        {0x60002, &BlitRowHueGreyOpaque},
        {8, &BlitRowBlendOpaque},
        {0x40008, &BlitRowBlendOpaque},
        {0xA, &BlitRowHuedBlendOpaque},
        {0x4000A, &BlitRowHueGreyBlendOpaque},
        {0x20008, &BlitRowBlendBehind},
        {0x60008, &BlitRowBlendBehind},
    };
    for (const Case& c : cases) EXPECT_EQ(&ObjectPainter(c.mode), c.painter) << std::hex << c.mode;
}

// A scene drawn into a frame of the test's own: land art 3 numbered, a 2 x 2 static picture.
class SceneTest : public MapTest {
public:
    static constexpr uint16_t kBackground = 0x7FFF;
    void SetUp() override {
        MapTest::SetUp();
        std::vector<uint16_t> land(kLandArtPixels);
        for (int32_t i = 0; i < kLandArtPixels; ++i) land[i] = static_cast<uint16_t>(i + 1);
        WriteArtFiles(files->ProgramFolder(),
                      {{3, {LandArtEntry(land)}},
                       {0x4000 + 0x300, {StaticArtFromPixels(2, 2, {0x0401, 0x0402, 0, 0x0404})}}});
        g_BackBufferPixels = frame.data();
        SetBlitTarget(frame.data(), kViewWidth);
        g_RingOffset = 0;
    }
    void TearDown() override {
        g_BackBufferPixels = nullptr;
        SetBlitTarget(nullptr, kViewWidth);
        MapTest::TearDown();
    }
    // The view offset that puts tile (x, y, z)'s box left-top at back-buffer (px, py).
    static void ShowTileAt(int32_t x, int32_t y, int32_t z, int32_t px, int32_t py) {
        g_ViewOffset = {22 * (x - y + 6144) - 22 - px, 22 * (x + y) - 4 * z - py};
    }
    uint16_t At(int32_t x, int32_t y) const { return frame[y * kViewWidth + x]; }
    // The files opened, the player away, a flat tile of land 3 at (100, 100) shown with its
    // box at back-buffer (200, 100), and the dirty list empty.
    void OpenWithLand() {
        Open();
        MovePlayer(140, 140);
        CentreMapOnPlayer();
        CLandTile* land = CLandTile::Alloc();
        land->Init(3, PackXY(100, 100), 0);
        land->InsertIntoCell();
        ShowTileAt(100, 100, 0, 200, 100);
        ClearDirtyRects();
    }
    std::vector<uint16_t> frame = std::vector<uint16_t>(kRingSize, kBackground);
};

TEST_F(SceneTest, DrawRectPaintsLandAndStaticsWhereTheirBoxesPutThem) {
    Open();
    MovePlayer(140, 140);  // the player's own picture is elsewhere
    SetTileFlags(0x300, 0);
    CLandTile* land = CLandTile::Alloc();
    land->Init(3, PackXY(100, 100), 0);
    land->InsertIntoCell();
    CObject* stone = CObject::Alloc(0x300);
    PlaceObject(stone, PackXY(100, 100), 0);
    ShowTileAt(100, 100, 0, 200, 100);
    g_WorldView->DrawRect({0, 0, 640, 480});
    // Row 0 of the diamond: columns 21 and 22 show art pixels 1 and 2.
    EXPECT_EQ(At(221, 100), 1);
    EXPECT_EQ(At(222, 100), 2);
    EXPECT_EQ(At(220, 100), kBackground);
    // Row 22 starts one pixel in: column 1 shows art pixel 1 + 506 + 1.
    EXPECT_EQ(At(201, 122), 508);
    EXPECT_EQ(At(200, 122), kBackground);
    // The static's 2 x 2 picture: bottom at the tile's top + 43, centred on the column.
    EXPECT_EQ(At(221, 141), 0x0401);
    EXPECT_EQ(At(222, 141), 0x0402);
    // Transparent there: the land's row 42 shows, from one pixel into art row 42 (which
    // starts at 1012 - 2 - 4), so art pixel 1007, numbered 1008.
    EXPECT_EQ(At(221, 142), 1008);
    EXPECT_EQ(At(222, 142), 0x0404);

    // Clipped: only the rectangle is touched.
    std::fill(frame.begin(), frame.end(), kBackground);
    g_WorldView->DrawRect({222, 0, 640, 480});
    EXPECT_EQ(At(221, 100), kBackground);
    EXPECT_EQ(At(222, 100), 2);
}

TEST_F(SceneTest, NeverDrawnObjectsAndHuesAbove60000AreLeftOut) {
    Open();
    MovePlayer(140, 140);
    struct Case {
        uint16_t graphic;
        uint32_t flags;
        uint16_t hue;
        bool drawn;
    };
    const Case cases[] = {
        {0x300, 0, 0, true},
        {0x300, 0, 60000, true},
        {0x300, 0, 60001, false},
        {0x300, kTileFlagNeverDrawn, 0, false},
    };
    for (const Case& c : cases) {
        SetTileFlags(c.graphic, c.flags);
        CObject* stone = CObject::Alloc(c.graphic);
        stone->hue = c.hue;
        PlaceObject(stone, PackXY(100, 100), 0);
        ShowTileAt(100, 100, 0, 200, 100);
        std::fill(frame.begin(), frame.end(), kBackground);
        stone->Draw({0, 0, 640, 480});
        EXPECT_EQ(At(222, 141) != kBackground, c.drawn) << c.hue << " " << c.flags;
        stone->Release();
    }
    // A static of graphic 0x2198 (8600) is never drawn, even without its art.
    CObject* marker = CObject::Alloc(8600);
    PlaceObject(marker, PackXY(100, 100), 0);
    std::fill(frame.begin(), frame.end(), kBackground);
    marker->Draw({0, 0, 640, 480});
    EXPECT_EQ(std::count(frame.begin(), frame.end(), kBackground), kRingSize);
    marker->Release();
}

TEST_F(SceneTest, TheRedrawLightsEachDirtyRectangleAndEmptiesTheList) {
    OpenWithLand();
    g_WorldLight = {16, 0};  // each channel halved
    AddDirtyRect({200, 100, 244, 144});
    EXPECT_EQ(RedrawDirtyRects(), 1);
    EXPECT_EQ(g_DirtyList.count, 0);
    // Art pixel 2 is blue 2, halved to 1; outside the rectangle nothing changed.
    EXPECT_EQ(At(222, 100), 1);
    EXPECT_EQ(At(199, 100), kBackground);
    g_WorldLight = {};
}

// The player's own light takes from the server's darkness: the redraw shades less.
TEST_F(SceneTest, ThePlayersLightBrightensTheRedraw) {
    OpenWithLand();
    g_WorldLight = {24, 0};
    g_Player->SetPersonalLight(8);  // 24 - 8: each channel halved
    RedrawDirtyRects();
    EXPECT_EQ(At(222, 100), 1);      // art pixel 2
    g_Player->SetPersonalLight(24);  // full light
    RedrawDirtyRects();
    EXPECT_EQ(At(222, 100), 2);
    g_Player->SetPersonalLight(0);
    g_WorldLight = {};
}

TEST_F(SceneTest, TheRedrawFindsTheRingPieceOfEachRectangle) {
    OpenWithLand();
    g_RingOffset = 640 * 50;  // view row 430 is ring row 0
    AddDirtyRect({200, 100, 244, 144});
    RedrawDirtyRects();
    EXPECT_EQ(frame[(100 + 50) * kViewWidth + 222], 2);
    g_RingOffset = 0;
}

TEST_F(MapTest, TheZCutGoesOnBelowTheLandAndOffAgain) {
    Open();
    CLandTile* land = CLandTile::Alloc();
    land->Init(3, PackXY(100, 100), 40);
    land->InsertIntoCell();
    struct Step {
        int32_t centreZ;
        bool cutOn;
        int32_t cutZ;
        bool redrawn;
    };
    const Step steps[] = {
        {30, false, 0, false},  // 40 <= 46: no cut
        {20, true, 36, true},   // 40 > 36: on
        {10, true, 26, true},   // still under: the cut follows
        {10, true, 26, false},  // nothing changed
        {24, false, 26, true},  // 40 <= 40: off
    };
    for (const Step& s : steps) {
        ClearDirtyRects();
        UpdateZCut(100, 100, s.centreZ);
        EXPECT_EQ(g_WorldView->zCutOn != 0, s.cutOn) << s.centreZ;
        if (s.cutOn) {
            EXPECT_EQ(g_WorldView->cutZ, s.cutZ) << s.centreZ;
        }
        EXPECT_EQ(g_DirtyList.allDirty, s.redrawn) << s.centreZ;
    }
}

TEST_F(MapTest, TheRoofCutJoinsRoofPiecesWithinSixOfEachOther) {
    Open();
    SetTileFlags(0x500, kTileFlagRoof);
    struct Case {
        int16_t playerZ;
        int16_t firstZ;   // the roof piece south-east of the player
        int32_t secondZ;  // the one east of it
        int32_t roofZ;
    };
    const Case cases[] = {
        {-10, 20, 14, 14},  // joined: 6 apart
        {-10, 20, 13, 20},  // 7 apart: not joined
        {-10, 20, 26, 20},
        {0, 15, 10, 16},  // the lowest joined piece, raised to the player's z + 16
    };
    for (const Case& c : cases) {
        g_Player->RemoveFromCell();
        g_Player->z = c.playerZ;
        g_Player->InsertIntoCell();
        CObject* first = CObject::Alloc(0x500);
        PlaceObject(first, PackXY(101, 101), c.firstZ);
        CObject* second = CObject::Alloc(0x500);
        PlaceObject(second, PackXY(102, 101), static_cast<int16_t>(c.secondZ));
        ClearDirtyRects();
        g_WorldView->UpdateRoofCut();
        EXPECT_EQ(g_WorldView->roofZ, c.roofZ) << c.secondZ;
        EXPECT_TRUE(g_DirtyList.allDirty);
        first->Release();
        second->Release();
        g_WorldView->UpdateRoofCut();  // out from under the roof: none, redrawn
        EXPECT_EQ(g_WorldView->roofZ, kNoRoof);
    }
}

TEST_F(SceneTest, OnlyWhatTheTranslucencyRuleHidesIsSeenThrough) {
    OpenWithLand();
    SetTileFlags(0x300, kTileFlagTranslucent);
    g_WorldView->roofZ = 20;
    // The land's row 42, column 22: art pixel 1008, numbered 1009.
    constexpr uint16_t kLandPixel = 1009;
    struct Case {
        uint32_t cachedAnswer;  // the translucency rule's answer
        int16_t z;              // at the roof z the static is hidden for good
        uint16_t pixel;         // the static's lower right pixel
    };
    const Case cases[] = {
        // Seen through with flags 0x20000 and 0x8: mode 0x20008, the land keeps three quarters.
        {0, 0, 0x0404},                                         // drawn as it is
        {1, 0, Blend3To1(kLandPixel, 0x0404, kBlendMasks555)},  // seen through
        {1, 20, kBackground},                                   // above the roof: hidden
    };
    for (const Case& c : cases) {
        CObject* tree = CObject::Alloc(0x300);
        PlaceObject(tree, PackXY(100, 100), c.z);
        tree->cullCache = c.cachedAnswer;
        std::fill(frame.begin(), frame.end(), kBackground);
        g_WorldView->DrawRect({0, 0, 640, 480});
        EXPECT_EQ(At(222, 142 - 4 * c.z), c.pixel) << c.cachedAnswer << " " << c.z;
        tree->Release();
    }
}

TEST_F(SceneTest, AStretchedTileIsTexturedAndShadedByItsCornerLight) {
    map.Fill(95, 95, 105, 105, 3, 0);
    SetLandTexture(3, 1);
    fixtures::TextureFixture texture;
    texture.pixels.assign(64 * 64, 0x7FFF);
    fixtures::WriteTextures(files->ProgramFolder(), {{1, texture}});
    Open();
    MovePlayer(140, 140);
    struct Case {
        LandCorners corners;
        bool drawn;
    };
    // Every corner has the light level of flat land around, 5: 31 * 27 / 32 = 26.
    const uint16_t shaded = 26 << 10 | 26 << 5 | 26;
    const Case cases[] = {{{0, 0, 1, 0}, true}, {{0, 0, 11, 0}, false}};
    for (const Case& c : cases) {
        CStretchedLandTile* tile = CStretchedLandTile::Alloc();
        tile->Init(3, PackXY(100, 100), c.corners, {5, 5, 5, 5});
        tile->InsertIntoCell();
        ShowTileAt(100, 100, 0, 200, 100);
        std::fill(frame.begin(), frame.end(), kBackground);
        tile->Draw({0, 0, 640, 480});
        // The middle of the diamond: L + 22, R + 20.
        EXPECT_EQ(At(222, 120), c.drawn ? shaded : kBackground);
        tile->Release();
    }
}

TEST_F(SceneTest, TheDeadSeeGreyLandAndNoBlending) {
    OpenWithLand();
    g_Display.Construct();
    SetTileFlags(0x300, kTileFlagBlended);
    CObject* ghostly = CObject::Alloc(0x300);
    PlaceObject(ghostly, PackXY(100, 100), 0);
    g_Player->graphic = 402;
    g_WorldView->DrawRect({0, 0, 640, 480});
    // Land through the display's grey table; the blended static copied as it is (there is no
    // hue table here, so the ghost hue leaves its colours).
    EXPECT_EQ(At(222, 100), 0);  // blue 2: grey (160 x 2) / 800 = 0
    EXPECT_EQ(At(222, 142), 0x0404);
    g_Player->graphic = 400;
    std::fill(frame.begin(), frame.end(), kBackground);
    g_WorldView->DrawRect({0, 0, 640, 480});
    EXPECT_EQ(At(222, 100), 2);
    EXPECT_EQ(At(222, 142), Blend3To1(0x0404, 1009, kBlendMasks555));  // flag 0x8: blended
    ghostly->Release();
    g_Display.Destroy();
}

class LightSourceTest : public SceneTest {
public:
    void SetUp() override {
        SceneTest::SetUp();
        fixtures::WriteIndexedPair(files->ProgramFolder(), "lightidx.mul", "light.mul",
                                   {fixtures::LightEntry(20, 10, std::vector<int8_t>(200, 4))});
    }
    void TearDown() override {
        UnloadLight();
        SceneTest::TearDown();
    }
};

TEST_F(LightSourceTest, ALightBehindSomethingTallerAtTheTileSouthEastGivesNone) {
    OpenWithLand();
    LoadLight();
    FixtureItem lamp;
    lamp.flags = kTileFlagLightSource;
    SetTile(0x301, lamp);
    SetTileFlags(0x302, 0);
    SetTileFlags(0x303, 0x4);
    CObject* torch = CObject::Alloc(0x301);
    PlaceObject(torch, PackXY(100, 100), 0);
    ShowTileAt(100, 100, 0, 200, 100);
    struct Case {
        uint16_t graphic;  // at (101, 101); 0 for nothing
        int16_t z;
        int32_t spots;
    };
    const Case cases[] = {
        {0, 0, 1},
        {0x302, 5, 0},  // above the torch's z + 4
        {0x302, 4, 1},
        {0x303, 9, 1},  // flag 0x4: the light passes
    };
    for (const Case& c : cases) {
        CObject* wall = nullptr;
        if (c.graphic) {
            wall = CObject::Alloc(c.graphic);
            PlaceObject(wall, PackXY(101, 101), c.z);
        }
        LightSpot spots[kMaxLightSpots];
        ASSERT_EQ(GatherLightSpots(spots), c.spots) << c.graphic << " " << c.z;
        if (c.spots) {
            // Centre (222, 100 + 43); the 20 x 10 light from 10 left and 5 + 22 up.
            EXPECT_EQ(spots[0].left, 212);
            EXPECT_EQ(spots[0].top, 116);
        }
        if (wall) wall->Release();
    }
    ClearDirtyRects();
    InvalidateLightArea(torch);
    ASSERT_EQ(g_DirtyList.count, 1);
    EXPECT_EQ(g_DirtyList.rects[0], (Rect{212, 116, 232, 126}));
}

// Lights whose area lies off the view never crowd out one that shines on it.
TEST_F(LightSourceTest, OnlyLightsThatMeetTheViewAreGathered) {
    OpenWithLand();
    LoadLight();
    FixtureItem lamp;
    lamp.flags = kTileFlagLightSource;
    SetTile(0x301, lamp);
    std::vector<CObject*> torches;
    struct Case {
        int32_t x, y;  // the 20 x 10 light from (212 + 22 (x - y), 116 + 22 (x + y - 200))
        int32_t count;
    };
    const Case cases[] = {
        {100, 100, 1},
        {130, 100, kMaxLightSpots + 44},  // left at 872
        {100, 70, kMaxLightSpots + 44},   // right at -428
        {114, 100, 2},                    // left 520: inside
    };
    for (const Case& c : cases)
        for (int32_t i = 0; i < c.count; ++i) {
            torches.push_back(CObject::Alloc(0x301));
            PlaceObject(torches.back(), PackXY(c.x, c.y), 0);
        }
    static LightSpot spots[kMaxLightSpots];
    ASSERT_EQ(GatherLightSpots(spots), 3);
    // The newest light is the list's head.
    EXPECT_EQ(spots[0].left, 520);
    EXPECT_EQ(spots[1].left, 520);
    EXPECT_EQ(spots[2].left, 212);
    EXPECT_EQ(spots[2].top, 116);
    for (CObject* torch : torches) torch->Release();
}

TEST_F(LightSourceTest, AWornLightShinesFromItsWearer) {
    OpenWithLand();
    LoadLight();
    FixtureItem lamp;
    lamp.flags = kTileFlagLightSource;
    SetTile(0x301, lamp);
    Describe(0x200, 400, 140, 141);
    Describe(0x40000300, 0x301, 140, 141);
    CMobile* wearer = Mobile(0x200);
    CItem* torch = g_World->FindObject(0x40000300);
    ASSERT_NE(wearer, nullptr);
    ASSERT_NE(torch, nullptr);
    ShowTileAt(140, 141, 0, 200, 100);
    torch->Equip(wearer, 1);
    // A second light, new to the light list, shines from the wearer at once: its area is redrawn.
    CItem* lantern = CItem::Create(0x40000301, 0x301, 0);
    ClearDirtyRects();
    lantern->Equip(wearer, 2);
    const Rect worn = {213, 93, 233, 103};
    EXPECT_NE(std::find(g_DirtyList.rects, g_DirtyList.rects + g_DirtyList.count, worn),
              g_DirtyList.rects + g_DirtyList.count);
    struct Case {
        int32_t stepX, stepY, drawnZ;
        Rect area;
    };
    // Centre (222 + 1 - step x, 100 + 4 * (5 - drawn z) - step y); the 20 x 10 light from 10
    // left and 5 + 22 up.
    const Case cases[] = {
        {0, 0, 0, {213, 93, 233, 103}},
        {4, -2, 2, {209, 87, 229, 97}},
    };
    for (const Case& c : cases) {
        wearer->stepOffsetX = c.stepX;
        wearer->stepOffsetY = c.stepY;
        wearer->drawnZ = c.drawnZ;
        ClearDirtyRects();
        InvalidateLightArea(torch);
        ASSERT_EQ(g_DirtyList.count, 1);
        EXPECT_EQ(g_DirtyList.rects[0], c.area);
    }
}

}  // namespace
