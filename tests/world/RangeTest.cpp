// Whether an object is near enough to the player to stay, and to be reached.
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
    g_ObjectHooks.mapCentre = [](int32_t& x, int32_t& y) {
        x = 200;
        y = 200;
        return true;
    };
    CItem* item = CItem::Create(0x40000001, 0x0100, 0);
    PlaceAtTile(item, 202, 198, 0);
    EXPECT_TRUE(item->IsInRange(3));
    EXPECT_TRUE(g_Player->IsInRange(0));  // the player always is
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

TEST_F(RangeTest, ReachNeedsRange3AndASightFrom12AboveThePlayersFeet) {
    PlaceAtTile(g_Player, 100, 100, 5);
    auto* chest = new CContainer(0x40000001, 0x0E76, 0);
    CItem* gem = CItem::Create(0x40000002, 0x0F10, 0);
    PlaceAtTile(chest, 102, 99, 7);
    CContainer::AddItem(gem, chest, 40, 50, 0);
    EXPECT_TRUE(gem->CanReach());
    ASSERT_EQ(log.sights.size(), 1u);
    const HookLog::Sight& s = log.sights[0];
    EXPECT_EQ(s.x0, 102);
    EXPECT_EQ(s.y0, 99);
    EXPECT_EQ(s.z0, 7);
    EXPECT_EQ(s.x1, 100);
    EXPECT_EQ(s.y1, 100);
    EXPECT_EQ(s.z1, 17);
    EXPECT_EQ(s.mask, 0x40u);

    log.sightAnswer = false;
    EXPECT_FALSE(gem->CanReach());
    log.sightAnswer = true;
    log.sights.clear();
    PlaceAtTile(chest, 104, 100, 7);
    EXPECT_FALSE(gem->CanReach());
    EXPECT_TRUE(log.sights.empty());  // out of range: no sight is asked for
    chest->Release();
}

}  // namespace
