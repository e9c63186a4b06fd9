// Whether an object is near enough to the player to stay, and to be reached.
#include "world/CWorld.h"
#include "world/CWorldMap.h"
#include "world/MultiComponents.h"
#include "world/ObjectTestSupport.h"

namespace {

class RangeTest : public ObjectTest {};

TEST_F(RangeTest, AnObjectIsInRangeWithinRangeTilesOfTheCentreInXAndY) {
    struct Case {
        int16_t x, y;
        bool in3;
    } cases[] = {{103, 103, true}, {97, 97, true}, {104, 100, false}, {100, 96, false}};
    for (const Case& c : cases) {
        CItem* item = CItem::Create(0x40000001, 0x0100, 0);
        PlaceAtTile(item, c.x, c.y, 0);
        EXPECT_EQ(item->IsInRange(3), c.in3) << c.x << "," << c.y;
        item->Release();
    }
}

TEST_F(RangeTest, TheCentreIsTheTerrainMapsWhenThereIsOne) {
    g_WorldMap.Construct();
    g_WorldMap->centreX = 200;
    g_WorldMap->centreY = 200;
    CItem* item = CItem::Create(0x40000001, 0x0100, 0);
    PlaceAtTile(item, 202, 198, 0);
    EXPECT_TRUE(item->IsInRange(3));
    EXPECT_TRUE(g_Player->IsInRange(0));  // the player always is
    item->Release();
    g_WorldMap.Destroy();
}

TEST_F(RangeTest, AMobileCountsAtItsLastQueuedStep) {
    auto* mobile = new CMobile(2, 400, 0);
    PlaceAtTile(mobile, 101, 100, 0);
    mobile->steps[0] = {102, 100, 0, 400, 2, 0};
    mobile->steps[1] = {105, 100, 0, 400, 2, 0};
    mobile->stepCount = 2;
    EXPECT_FALSE(mobile->IsInRange(3));
    mobile->stepCount = 1;
    EXPECT_TRUE(mobile->IsInRange(3));
    mobile->Release();
}

TEST_F(RangeTest, AHeldItemCountsAtItsOutermostHolder) {
    auto* far = new CContainer(0x40000001, 0x0E76, 0);
    auto* bag = new CContainer(0x40000002, 0x0E76, 0);
    CItem* coin = CItem::Create(0x40000003, 0x0EED, 0);
    PlaceAtTile(far, 110, 100, 0);
    CContainer::AddItem(bag, far, 0, 0, 0);
    CContainer::AddItem(coin, bag, 100, 100, 0);  // its own x and y are in the container
    EXPECT_FALSE(coin->IsInRange(3));
    EXPECT_TRUE(coin->IsInRange(10));
    far->Release();
}

TEST_F(RangeTest, AMultiCountsWithTheRadiusOfItsComponents) {
    CItem* house = CItem::Create(0x40000001, 0x0100, 0);
    PlaceAtTile(house, 120, 100, 0);
    house->componentList = new MultiComponentList;
    house->componentList->radius = 2;
    EXPECT_FALSE(house->IsInRange(17));
    EXPECT_TRUE(house->IsInRange(18));
}

// The sight runs from the outermost holder to 12 above the player's feet; only a surface with
// flag 0x40 on the way blocks it. From (102, 99, 7) to (100, 100, 17) the one tile between is
// (101, 99) at height 12.
TEST_F(RangeTest, ReachNeedsRange3AndASightFrom12AboveThePlayersFeet) {
    g_World.Construct();
    PlaceAtTile(g_Player, 100, 100, 5);
    auto* chest = new CContainer(0x40000001, 0x0E76, 0);
    CItem* gem = CItem::Create(0x40000002, 0x0F10, 0);
    PlaceAtTile(chest, 102, 99, 7);
    CContainer::AddItem(gem, chest, 40, 50, 0);
    EXPECT_TRUE(gem->CanReach());

    const struct Case {
        uint32_t flags;
        int16_t z;
        bool reach;
    } cases[] = {
        {0x40, 0, false},  // from 0 to 20: holds 12
        {0x40, 13, true},  // starts above the line
        {0x20, 0, true},   // not a sight blocker
    };
    for (const Case& c : cases) {
        SetTile(0x0080, c.flags, 0, 20);
        CObject* wall = CObject::Alloc(0x0080);
        PlaceAtTile(wall, 101, 99, c.z);
        EXPECT_EQ(gem->CanReach(), c.reach) << c.flags << " " << c.z;
        wall->Release();
    }

    PlaceAtTile(chest, 104, 100, 7);
    EXPECT_FALSE(gem->CanReach());  // out of range
    chest->Release();
    g_World.Destroy();
}

}  // namespace

namespace {

TEST_F(RangeTest, ABrokenParentChainIsNotFollowedForever) {
    auto* a = new CContainer(0x40000001, 0x0E76, 0);
    auto* b = new CContainer(0x40000002, 0x0E76, 0);
    a->parent = b;  // a cycle no AddItem makes
    b->parent = a;
    EXPECT_FALSE(a->IsInRange(3));  // both still at -1, -1
    EXPECT_TRUE(a->IsHeldBy(b));
    EXPECT_FALSE(a->IsHeldBy(CItem::Create(0x40000003, 0x0100, 0)));
    a->parent = b->parent = nullptr;
    a->Release();
    b->Release();
}

}  // namespace
