// Picking in the world view: land diamonds, art pixels of statics and items, body frames of
// mobiles and corpses, and the redraws that follow art changes, all on the object classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridTestSupport.h"
#include "fixtures/AnimFile.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/PictureEntries.h"
#include "world/AnimFrames.h"
#include "world/ArtPicture.h"
#include "world/CCorpse.h"
#include "world/CLandTile.h"
#include "world/MobileTestSupport.h"
#include "world/ObjectPlacement.h"
#include "world/ViewOffset.h"

namespace {

using fixtures::AnimFrameSpec;
using fixtures::AnimRun;

// Tile (110, 110) at z 0 has its centre column at world x 22 x 6144 and its top row at world
// y 22 x 220; the view offset puts them at back-buffer (320, 200). The player stands at
// (100, 100), well above what the tests pick.
constexpr int32_t kOffsetX = 22 * 6144 - 320, kOffsetY = 22 * 220 - 200;
constexpr int32_t kTile = 110;
constexpr uint16_t kTree = 300, kPlain = 0x200, kNeverDrawn = 0x201;
constexpr int32_t kSouth = 4;
// People lie in action 21, frame 5 of their death.
constexpr int32_t kDeathAction = 21, kDeathFrames = 6;

// A body frame solid from 40 rows above the anchor to 40 below, 30 columns each side, but for
// row 2, which only its 20 right-hand columns cover: there the land under the anchor (its
// diamond's point (22, 22)) shows through, while (22, 21) lies on the body.
AnimFrameSpec BodyFrame() {
    AnimFrameSpec f;
    f.centreX = 30;
    f.centreY = -41;
    f.width = 60;
    f.height = 81;
    for (int32_t y = -40; y <= 40; ++y)
        f.runs.push_back(y == 2 ? AnimRun{10, y, std::string(20, '\x01')}
                                : AnimRun{-30, y, std::string(60, '\x01')});
    return f;
}

class Picking : public MobileTest {
protected:
    void SetUp() override {
        MobileTest::SetUp();
        fixtures::WriteMinimalDataFiles(env_.ProgramFolder());
        SetTile(kNeverDrawn, 0x10000);
        g_WorldView->roofZ = kNoRoof;
        g_ViewOffset = {kOffsetX, kOffsetY};
    }
    void TearDown() override {
        for (CLandTile* tile : land_) tile->Release();
        g_ViewOffset = {};
        MobileTest::TearDown();
    }
    // Writes the art and the body frames of bodies 400 and 999 (standing and dead, facing
    // south) and of body 16 (standing), and opens the data files.
    void Open(const std::map<uint32_t, PictureEntry>& art = {}) {
        const std::string body = fixtures::AnimEntryBytes({0, 0x7FFF}, {BodyFrame()});
        const std::string death = fixtures::AnimEntryBytes(
            {0, 0x7FFF}, std::vector<AnimFrameSpec>(kDeathFrames, BodyFrame()));
        std::map<int32_t, std::string> entries;
        for (uint32_t b : {400u, 999u}) {
            entries[AnimEntryIndex(b, 0, kSouth)] = body;
            entries[AnimEntryIndex(b, kDeathAction, kSouth)] = death;
        }
        entries[AnimEntryIndex(16, 0, kSouth)] = body;
        fixtures::WriteAnimFiles(env_.ProgramFolder(), entries);
        WriteArtFiles(env_.ProgramFolder(), art);
        env_.Open();
    }

    CLandTile* Land(int32_t x, int32_t y, int32_t z = 0) {
        CLandTile* tile = CLandTile::Alloc();
        tile->Init(3, PackXY(x, y), z);
        tile->InsertIntoCell();
        land_.push_back(tile);
        return tile;
    }
    static CObject* Static(uint16_t graphic, int32_t x, int32_t y, int32_t z = 0) {
        CObject* o = CObject::Alloc(graphic);
        PlaceAtTile(o, x, y, z);
        return o;
    }
    static CItem* Item(uint32_t serial, uint16_t graphic, int32_t x, int32_t y) {
        CItem* item = CItem::Create(serial, graphic, 0);
        PlaceAtTile(item, x, y, 0);
        return item;
    }
    static CMobile* Mobile(uint32_t serial, uint16_t body, int32_t x = kTile, int32_t y = kTile) {
        auto* m = new CMobile(serial, body, 0);
        m->direction = kSouth;
        PlaceAtTile(m, x, y, 0);
        return m;
    }
    static CCorpse* Corpse(uint32_t serial, uint16_t body, int32_t x = kTile, int32_t y = kTile) {
        auto* c = new CCorpse(serial, 0x2006);
        c->amount = body;
        c->direction = kSouth;
        PlaceAtTile(c, x, y, 0);
        return c;
    }
    static void MovePlayerTo(int32_t x, int32_t y) {
        g_Player->Detach();
        g_Player->direction = kSouth;
        PlaceAtTile(g_Player, x, y, 0);
    }
    // The back-buffer point (u, v) pixels into obj's box.
    static CRenderObj* PickIn(const CRenderObj& obj, int32_t u, int32_t v, bool skipLand = false) {
        return g_WorldView->PickObject(obj.left + u - kOffsetX, obj.top + v - kOffsetY, skipLand);
    }
    static Rect BoxOnScreen(const CRenderObj& o) {
        return {o.left - kOffsetX, o.top - kOffsetY, o.right - kOffsetX, o.bottom - kOffsetY};
    }
    static bool Dirtied(const CRenderObj& o) {
        for (const Rect& r : GridFixture::Dirty())
            if (r == BoxOnScreen(o)) return true;
        return false;
    }

    fixtures::DataFilesEnvironment env_;

private:
    std::vector<CLandTile*> land_;
};

struct DiamondCase {
    int32_t u, v;
    bool hit;
};

TEST_F(Picking, LandIsHitInsideItsDiamond) {
    Open();
    CLandTile* land = Land(kTile, kTile);
    // 20 < u + v < 66 and 20 < v - u + 43 < 66.
    const DiamondCase cases[] = {
        {22, 0, true},   {21, 0, true},   {23, 0, false},  {0, 20, false},  {0, 21, true},
        {0, 22, true},   {22, 43, true},  {23, 43, false}, {21, 43, true},  {43, 22, true},
        {43, 23, false}, {44, 22, false}, {43, 21, true},  {43, 20, false}, {0, 0, false},
    };
    for (const DiamondCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << "," << c.v);
        EXPECT_EQ(LandDiamondHit(c.u, c.v), c.hit);
        EXPECT_EQ(PickIn(*land, c.u, c.v), c.hit && c.u < 44 ? land : nullptr);
    }
}

TEST_F(Picking, SkipLandNeverReturnsLand) {
    Open();
    CLandTile* land = Land(kTile, kTile);
    EXPECT_EQ(PickIn(*land, 22, 22), land);
    EXPECT_EQ(PickIn(*land, 22, 22, true), nullptr);
}

TEST_F(Picking, LandAboveTheZCutIsNotPicked) {
    Open();
    CLandTile* low = Land(kTile, kTile, 5);
    CLandTile* high = Land(kTile + 1, kTile + 1, 6);
    g_WorldView->zCutOn = 1;
    g_WorldView->cutZ = 5;
    EXPECT_EQ(PickIn(*low, 22, 22), low);
    EXPECT_EQ(PickIn(*high, 22, 22), nullptr);
    g_WorldView->zCutOn = 0;
    EXPECT_EQ(PickIn(*high, 22, 22), high);
}

TEST_F(Picking, StaticInFrontWinsOnlyWhereItsArtIsOpaque) {
    // 44 x 44 art: the left 22 columns opaque, the rest transparent.
    std::vector<uint16_t> pixels(44 * 44, 0);
    for (int32_t row = 0; row < 44; ++row)
        for (int32_t col = 0; col < 22; ++col) pixels[row * 44 + col] = 0x7FFF;
    Open({{0x4000 + kTree, {StaticArtFromPixels(44, 44, pixels)}}});
    CMobile* mobile = Mobile(2, 400);
    CObject* tree = Static(kTree, kTile + 1, kTile + 1);
    // (30, 5) of the tree is (7, 28) from the mobile's anchor, on its body.
    EXPECT_EQ(PickIn(*tree, 5, 5), tree);
    EXPECT_EQ(PickIn(*tree, 30, 5), mobile);
    // Without art the land diamond decides.
    CObject* bare = Static(kPlain, kTile + 1, kTile + 1);
    tree->Release();
    EXPECT_EQ(PickIn(*bare, 30, 30), bare);
    EXPECT_EQ(PickIn(*bare, 1, 1), mobile);
    mobile->Release();
}

TEST_F(Picking, HiddenMobilesAreSkippedButNotThePlayer) {
    Open();
    CLandTile* land = Land(kTile, kTile);
    CMobile* mobile = Mobile(2, 400);
    mobile->statusFlags = kStatusHidden;
    EXPECT_EQ(PickIn(*land, 22, 21), land);
    mobile->Release();
    MovePlayerTo(kTile, kTile);
    g_Player->statusFlags = kStatusHidden;
    EXPECT_EQ(PickIn(*land, 22, 21), g_Player);
}

TEST_F(Picking, NeverHitGraphicsAndBodies) {
    enum What { kStatic, kItem, kMobile, kCorpse, kPlayer };
    struct NeverHitCase {
        What what;
        uint16_t graphic;
        bool hit;
    };
    const NeverHitCase cases[] = {
        {kStatic, 1, false},    {kStatic, 2, true},     {kItem, 8599, true},
        {kItem, 8600, false},   {kStatic, 8610, false}, {kStatic, 8611, true},
        {kMobile, 999, true},   {kMobile, 1000, false}, {kCorpse, 999, true},
        {kCorpse, 1000, false}, {kPlayer, 1000, false},
    };
    Open();
    // Without art a static's box starts at its tile's centre column: its own diamond is
    // tried, and nothing lies behind it there.
    CLandTile* land = Land(kTile, kTile);
    for (const NeverHitCase& c : cases) {
        SCOPED_TRACE(c.graphic);
        CRenderObj* obj = nullptr;
        switch (c.what) {
            case kStatic:
                obj = Static(c.graphic, kTile, kTile);
                break;
            case kItem:
                obj = Item(0x40000001, c.graphic, kTile, kTile);
                break;
            case kMobile:
                obj = Mobile(2, c.graphic);
                break;
            case kCorpse:
                obj = Corpse(0x40000002, c.graphic);
                break;
            case kPlayer:
                g_Player->graphic = c.graphic;
                MovePlayerTo(kTile, kTile);
                obj = g_Player;
                break;
        }
        if (c.what == kStatic || c.what == kItem)
            EXPECT_EQ(PickIn(*obj, 22, 22), c.hit ? obj : nullptr);
        else
            EXPECT_EQ(PickIn(*land, 22, 21), c.hit ? obj : land);
        if (c.what == kPlayer)
            g_Player->Detach();
        else
            obj->Release();
    }
}

TEST_F(Picking, MobileFrameMissFallsThroughToWhatIsBehind) {
    Open();
    CLandTile* land = Land(kTile, kTile);
    CMobile* mobile = Mobile(2, 400);
    EXPECT_EQ(PickIn(*land, 22, 22), land);
    EXPECT_EQ(PickIn(*land, 22, 21), mobile);
    mobile->Release();
}

TEST_F(Picking, CulledObjectsSlicesAndEffectPicturesAreSkipped) {
    Open();
    CLandTile* land = Land(kTile, kTile);
    CObject* never = Static(kNeverDrawn, kTile, kTile);
    TestObj effect(Kind::Effect, kTile, kTile, 0);
    effect.InsertIntoCell();
    EXPECT_EQ(PickIn(*land, 22, 22), land);
    // The corpse's body reaches 61 rows below its tile's top, over the tile (111, 111), whose
    // land is then found.
    CCorpse* corpse = Corpse(0x40000002, 400);
    CLandTile* south = Land(kTile + 1, kTile + 1);
    EXPECT_EQ(PickIn(*south, 22, 10), south);
    effect.RemoveFromCell();
    corpse->Release();
    never->Release();
}

TEST_F(Picking, FrontmostCellFirstAndTailOfEachList) {
    Open();
    CObject* back = Static(kPlain, kTile, kTile);
    CObject* top = Static(kPlain, kTile, kTile);
    EXPECT_EQ(PickIn(*back, 22, 22), top);
    CObject* front = Static(kPlain, kTile + 1, kTile + 1, 11);  // the same box as (110, 110)
    EXPECT_EQ(PickIn(*back, 22, 22), front);
    for (CObject* o : {back, top, front}) o->Release();
}

TEST_F(Picking, FindLandTileAtTakesTheNearestBoxCentre) {
    Open();
    CLandTile* a = Land(kTile, kTile);
    CLandTile* b = Land(kTile + 1, kTile);  // 22 right and 22 down of a
    auto at = [](const CRenderObj& o, int32_t u, int32_t v) {
        return FindLandTileAt(o.left + u - kOffsetX, o.top + v - kOffsetY);
    };
    EXPECT_EQ(at(*a, 24, 30), a);  // 2 + 8 from a's centre
    EXPECT_EQ(at(*a, 43, 43), b);  // 1 + 1 from b's centre
    // Equally near both: the first found front to back is kept.
    EXPECT_EQ(at(*a, 33, 33), b);
    EXPECT_EQ(at(*a, -1, 22), nullptr);
    // No cull test.
    g_WorldView->zCutOn = 1;
    g_WorldView->cutZ = -100;
    EXPECT_EQ(at(*a, 22, 10), a);
}

TEST_F(Picking, InvalidateLandArtMarksTheTilesOfTheLandId) {
    Open();
    // Two tiles apart, so that their boxes do not overlap in the dirty list.
    auto land = [](uint32_t id, int32_t x) {
        CLandTile* tile = CLandTile::Alloc();
        tile->Init(id, PackXY(x, kTile), 0);
        tile->InsertIntoCell();
        return tile;
    };
    CLandTile* seven = land(7, kTile);
    CLandTile* marked = land(0x8007, kTile + 2);
    CLandTile* other = land(8, kTile + 4);
    CObject* statik = Static(7, kTile + 6, kTile);
    ClearDirtyRects();
    InvalidateLandArt(7);
    const std::vector<Rect> dirty = GridFixture::Dirty();
    ASSERT_EQ(dirty.size(), 2u);
    EXPECT_EQ(dirty[0].left + kOffsetX, seven->left);
    EXPECT_EQ(dirty[1].left + kOffsetX, marked->left);
    for (CLandTile* tile : {seven, marked, other}) tile->Release();
    statik->Release();
}

TEST_F(Picking, ReinsertStaticsWithArtFollowsGraphicPlusFrameOffset) {
    // Every picture is 44 x 44, so that each object's box is its tile's.
    const PictureEntry square{StaticArtFromPixels(44, 44, std::vector<uint16_t>(44 * 44, 1))};
    Open({{0x4000 + 0x10, square}, {0x4000 + 0x11, square}});
    // Two tiles apart, so that their boxes do not overlap in the dirty list.
    CObject* statik = Static(0x10, kTile, kTile);
    CItem* animated = CItem::Create(0x40000001, 0x0F, 1);
    PlaceAtTile(animated, kTile + 2, kTile, 0);
    CObject* other = Static(0x11, kTile + 4, kTile);
    CMobile* mobile = Mobile(2, 0x10, kTile + 6, kTile);
    CObject* away = CObject::Alloc(0x10);
    ClearDirtyRects();
    ReinsertStaticsWithArt(0x10);
    EXPECT_TRUE(Dirtied(*statik));
    EXPECT_TRUE(Dirtied(*animated));
    EXPECT_FALSE(Dirtied(*other));
    EXPECT_FALSE(Dirtied(*mobile));
    EXPECT_TRUE(statik->inCell);
    EXPECT_FALSE(away->inCell);
    for (CObject* o : {statik, other, away}) o->Release();
    mobile->Release();
}

}  // namespace
