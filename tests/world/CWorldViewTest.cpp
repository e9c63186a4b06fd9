#include <gtest/gtest.h>

#include "BlitterTestSupport.h"
#include "GridTestSupport.h"
#include "world/ArtPicture.h"
#include "world/CLandTile.h"
#include "world/ObjectPlacement.h"

namespace {

// Tile (10, 10) at z 0 has its centre column at world x 22 x 6144 and its top row at world
// y 440; the view offset puts them at back-buffer (320, 200).
constexpr int32_t kOffsetX = 22 * 6144 - 320, kOffsetY = 440 - 200;

struct Picking : PictureFilesTest, GridFixture {
    TestObj* player = nullptr;
    void SetUp() override {
        PictureFilesTest::SetUp();
        StartGrid();
        g_WorldGrid->ScrollTo(10, 10);  // tile (10, 10) at the middle of the window
        g_ViewOffset = {kOffsetX, kOffsetY};
        player = &Make(Kind::Player, 0, 0);  // objects are culled without a player
        g_TestPlayer = player;
    }
    void TearDown() override {
        StopGrid();
        PictureFilesTest::TearDown();
    }
    // The back-buffer point (u, v) pixels into obj's box.
    static CRenderObj* PickIn(const TestObj& obj, int32_t u, int32_t v, bool skipLand = false) {
        return g_WorldView->PickObject(obj.left + u - kOffsetX, obj.top + v - kOffsetY, skipLand);
    }
};

struct DiamondCase {
    int32_t u, v;
    bool hit;
};

TEST_F(Picking, LandIsHitInsideItsDiamond) {
    TestObj& land = Put(Kind::Land, 10, 10);
    // 20 < u + v < 66 and 20 < v - u + 43 < 66.
    const DiamondCase cases[] = {
        {22, 0, true},   {21, 0, true},   {23, 0, false},  {0, 20, false},  {0, 21, true},
        {0, 22, true},   {22, 43, true},  {23, 43, false}, {21, 43, true},  {43, 22, true},
        {43, 23, false}, {44, 22, false}, {43, 21, true},  {43, 20, false}, {0, 0, false},
    };
    for (const DiamondCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << "," << c.v);
        EXPECT_EQ(LandDiamondHit(c.u, c.v), c.hit);
        EXPECT_EQ(PickIn(land, c.u, c.v), c.hit && c.u < 44 ? &land : nullptr);
    }
}

TEST_F(Picking, SkipLandNeverReturnsLand) {
    TestObj& land = Put(Kind::Land, 10, 10);
    EXPECT_EQ(PickIn(land, 22, 22), &land);
    EXPECT_EQ(PickIn(land, 22, 22, true), nullptr);
}

TEST_F(Picking, LandAboveTheZCutIsNotPicked) {
    TestObj& low = Put(Kind::Land, 10, 10, 5);
    TestObj& high = Put(Kind::Land, 11, 11, 6);
    g_WorldView->zCutOn = 1;
    g_WorldView->cutZ = 5;
    EXPECT_EQ(PickIn(low, 22, 22), &low);
    EXPECT_EQ(PickIn(high, 22, 22), nullptr);
    g_WorldView->zCutOn = 0;
    EXPECT_EQ(PickIn(high, 22, 22), &high);
}

TEST_F(Picking, StaticInFrontWinsOnlyWhereItsArtIsOpaque) {
    // 44 x 44 art: the left 22 columns opaque, the rest transparent.
    std::vector<uint16_t> pixels(44 * 44, 0);
    for (int32_t row = 0; row < 44; ++row)
        for (int32_t col = 0; col < 22; ++col) pixels[row * 44 + col] = 0x7FFF;
    OpenArt({{0x4000 + 300, {StaticArtFromPixels(44, 44, pixels)}}});
    TestObj& mobile = Make(Kind::Mobile, 10, 10);
    mobile.graphic = 400;
    mobile.frameHit = true;
    mobile.boxAtTile = {-60, -100, 60, 100};
    mobile.InsertIntoCell();
    TestObj& tree = Make(Kind::Static, 11, 11);
    tree.graphic = 300;
    tree.artId = 0x4000 + 300;
    tree.InsertIntoCell();
    EXPECT_EQ(PickIn(tree, 5, 30), &tree);
    EXPECT_EQ(PickIn(tree, 30, 30), &mobile);
    // Without art the land diamond decides.
    tree.artId = 0;
    EXPECT_EQ(PickIn(tree, 30, 30), &tree);
    EXPECT_EQ(PickIn(tree, 1, 1), &mobile);
}

TEST_F(Picking, HiddenMobilesAreSkippedButNotThePlayer) {
    TestObj& land = Put(Kind::Land, 10, 10);
    TestObj& mobile = Make(Kind::Mobile, 10, 10);
    mobile.graphic = 400;
    mobile.frameHit = true;
    mobile.hidden = true;
    mobile.InsertIntoCell();
    EXPECT_EQ(PickIn(land, 22, 22), &land);
    player->x = player->y = 10;
    player->graphic = 400;
    player->frameHit = true;
    player->hidden = true;
    player->InsertIntoCell();
    EXPECT_EQ(PickIn(land, 22, 22), player);
}

struct NeverHitCase {
    Kind kind;
    uint16_t graphic;
    bool hit;
};

TEST_F(Picking, NeverHitGraphicsAndBodies) {
    const NeverHitCase cases[] = {
        {Kind::Static, 1, false},    {Kind::Static, 2, true},     {Kind::Item, 8599, true},
        {Kind::Item, 8600, false},   {Kind::Static, 8610, false}, {Kind::Static, 8611, true},
        {Kind::Mobile, 999, true},   {Kind::Mobile, 1000, false}, {Kind::Corpse, 999, true},
        {Kind::Corpse, 1000, false}, {Kind::Player, 1200, false},
    };
    for (const NeverHitCase& c : cases) {
        SCOPED_TRACE(c.graphic);
        objects.clear();
        player = &Make(Kind::Player, 0, 0);
        g_TestPlayer = player;
        TestObj& obj = Make(c.kind, 10, 10);
        obj.graphic = c.graphic;
        obj.frameHit = true;
        obj.InsertIntoCell();
        EXPECT_EQ(PickIn(obj, 22, 22), c.hit ? &obj : nullptr);
    }
}

TEST_F(Picking, MobileFrameMissFallsThroughToWhatIsBehind) {
    TestObj& land = Put(Kind::Land, 10, 10);
    TestObj& mobile = Make(Kind::Mobile, 10, 10);
    mobile.graphic = 400;
    mobile.InsertIntoCell();
    EXPECT_EQ(PickIn(land, 22, 22), &land);
    mobile.frameHit = true;
    EXPECT_EQ(PickIn(land, 22, 22), &mobile);
}

TEST_F(Picking, CulledObjectsSlicesAndEffectPicturesAreSkipped) {
    TestObj& land = Put(Kind::Land, 10, 10);
    TestObj& never = Make(Kind::Static, 10, 10);
    never.tileFlags = 0x10000;
    never.InsertIntoCell();
    Put(Kind::Effect, 10, 10);
    EXPECT_EQ(PickIn(land, 22, 22), &land);
    // A corpse's slice lies over the tile (11, 11), whose land is then found.
    TestObj& corpse = Make(Kind::Corpse, 10, 10);
    corpse.boxAtTile = {-22, 0, 22, 44 + 44};
    corpse.InsertIntoCell();
    TestObj& south = Put(Kind::Land, 11, 11);
    EXPECT_EQ(PickIn(south, 22, 10), &south);
    g_TestPlayer = nullptr;
    EXPECT_EQ(PickIn(land, 22, 22), &land);
}

TEST_F(Picking, FrontmostCellFirstAndTailOfEachList) {
    TestObj& back = Put(Kind::Static, 10, 10);
    TestObj& top = Put(Kind::Static, 10, 10);
    EXPECT_EQ(PickIn(back, 22, 22), &top);
    TestObj& front = Put(Kind::Static, 11, 11, 11);  // the same box as (10, 10) at z 0
    EXPECT_EQ(PickIn(back, 22, 22), &front);
}

TEST_F(Picking, FindLandTileAtTakesTheNearestBoxCentre) {
    TestObj& a = Put(Kind::Land, 10, 10);
    TestObj& b = Put(Kind::Land, 11, 10);  // 22 right and 22 down of a
    auto at = [](const TestObj& o, int32_t u, int32_t v) {
        return FindLandTileAt(o.left + u - kOffsetX, o.top + v - kOffsetY);
    };
    EXPECT_EQ(at(a, 24, 30), &a);  // 2 + 8 from a's centre
    EXPECT_EQ(at(a, 43, 43), &b);  // 1 + 1 from b's centre
    // Equally near both: the first found front to back is kept.
    EXPECT_EQ(at(a, 33, 33), &b);
    EXPECT_EQ(at(a, -1, 22), nullptr);
    // No cull test.
    g_WorldView->zCutOn = 1;
    g_WorldView->cutZ = -100;
    EXPECT_EQ(at(a, 22, 10), &a);
}

TEST_F(Picking, InvalidateLandArtMarksTheTilesOfTheLandId) {
    // Two tiles apart, so that their boxes do not overlap in the dirty list.
    auto land = [](uint32_t id, int32_t x) {
        CLandTile* tile = CLandTile::Alloc();
        tile->Init(id, PackXY(x, 10), 0);
        tile->InsertIntoCell();
        return tile;
    };
    CLandTile* seven = land(7, 10);
    CLandTile* marked = land(0x8007, 12);
    CLandTile* other = land(8, 14);
    TestObj& statik = Put(Kind::Static, 16, 10);
    statik.graphic = 7;
    ClearDirtyRects();
    InvalidateLandArt(7);
    const std::vector<Rect> dirty = Dirty();
    ASSERT_EQ(dirty.size(), 2u);
    EXPECT_EQ(dirty[0].left + kOffsetX, seven->left);
    EXPECT_EQ(dirty[1].left + kOffsetX, marked->left);
    for (CLandTile* tile : {seven, marked, other}) tile->Release();
}

TEST_F(Picking, ReinsertStaticsWithArtFollowsGraphicPlusFrameOffset) {
    TestObj& statik = Put(Kind::Static, 10, 10);
    statik.graphic = 0x10;
    TestObj& animated = Put(Kind::Item, 11, 10);
    animated.graphic = 0x0F;
    animated.frameOffset = 1;
    TestObj& mobile = Put(Kind::Mobile, 12, 10);
    mobile.graphic = 0x10;
    TestObj& away = Make(Kind::Static, 13, 10);
    away.graphic = 0x10;
    TestObj& other = Put(Kind::Static, 14, 10);
    other.graphic = 0x11;
    ReinsertStaticsWithArt(0x10);
    EXPECT_EQ(statik.boxesComputed, 2);
    EXPECT_EQ(animated.boxesComputed, 2);
    EXPECT_EQ(mobile.boxesComputed, 1);
    EXPECT_EQ(away.boxesComputed, 0);
    EXPECT_EQ(other.boxesComputed, 1);
    EXPECT_TRUE(statik.inCell);
}

}  // namespace
