// Items going into containers and onto mobiles, and leaving them again.
#include <vector>

#include "ingame/CContainerGump.h"
#include "ingame/CShopGump.h"
#include "world/CCorpse.h"
#include "world/ObjectTestSupport.h"

namespace {

// Holders are created with new, items through NewItem, which draws on the item pool. Releasing a
// holder also releases what it holds, so a test that ends with bag->Release() has no contents left
// to free.
class ContainerTest : public ObjectTest {
protected:
    static std::vector<CItem*> Contents(CContainer* container) {
        std::vector<CItem*> items;
        for (CObject* c = container->contents; c; c = c->listNext)
            items.push_back(static_cast<CItem*>(c));
        return items;
    }
    static bool InObjectList(CItem* item) {
        for (CItem* i = g_ObjectLists.newestObject; i; i = i->older)
            if (i == item) return true;
        return false;
    }
    // Starts above the serials 0x40000001 and 0x40000002 that tests give their containers by hand,
    // so the two do not collide.
    uint32_t nextSerial_ = 0x40000100;
    CItem* NewItem(uint16_t graphic = 0x0100) { return CItem::Create(nextSerial_++, graphic, 0); }
};

TEST_F(ContainerTest, AnOrdinaryContainerTakesTheNewItemAtTheHead) {
    auto* bag = new CContainer(0x40000001, 0x0E76, 0);
    CItem* a = NewItem();
    CItem* b = NewItem();
    ASSERT_TRUE(CContainer::AddItem(a, bag, 10, 20, 0));
    ASSERT_TRUE(CContainer::AddItem(b, bag, 5, 5, 0));
    EXPECT_EQ(Contents(bag), (std::vector<CItem*>{b, a}));
    EXPECT_EQ(a->parent, bag);
    EXPECT_EQ(a->unplaced, 0);
    EXPECT_EQ(a->x, 10);
    EXPECT_EQ(a->y, 20);
    bag->Release();
}

TEST_F(ContainerTest, AShopContainerKeepsItsItemsInAscendingXAndAnEqualXGoesFirst) {
    auto* shop = new CContainer(0x40000001, kShopContainerGraphic, 0);
    CItem* at30 = NewItem();
    CItem* at10 = NewItem();
    CItem* at20 = NewItem();
    CItem* another20 = NewItem();
    CContainer::AddItem(at30, shop, 30, 0, 0);
    CContainer::AddItem(at10, shop, 10, 0, 0);
    CContainer::AddItem(at20, shop, 20, 0, 0);
    CContainer::AddItem(another20, shop, 20, 0, 0);
    // A new item goes in front of the first one whose x is not smaller. The second 20 therefore
    // lands before the first: 10, new 20, old 20, 30.
    EXPECT_EQ(Contents(shop), (std::vector<CItem*>{at10, another20, at20, at30}));
    shop->Release();
}

TEST_F(ContainerTest, ASpellbookKeepsItsScrollsInAscendingAmount) {
    auto* book = new CContainer(0x40000001, kSpellbookGraphic, 0);
    std::vector<CItem*> added;
    for (uint16_t spell : {7, 2, 9, 2}) {
        CItem* scroll = NewItem();
        scroll->amount = spell;
        CContainer::AddItem(scroll, book, 0, 0, 0);
        added.push_back(scroll);
    }
    // In amounts this is 2, 2, 7, 9; added[3], the later 2, comes ahead of added[1].
    EXPECT_EQ(Contents(book), (std::vector<CItem*>{added[3], added[1], added[0], added[2]}));
    book->Release();
}

TEST_F(ContainerTest, TheOpenGumpAndTheVendorsShopsHearOfANewItem) {
    auto* vendor = new CMobile(0x00000002, 400, 0);
    auto* stock = new CContainer(0x40000001, kShopContainerGraphic, 0);
    stock->Equip(vendor, kShopStockLayer);
    CItem* item = NewItem();
    item->amount = 5;
    CContainer::AddItem(item, stock, 0, 0, 0);
    auto* open = new CContainerGump(0, 0, nullptr, stock, 1, 1, 1, 9);
    open->AddToParent(nullptr);
    EXPECT_EQ(stock->openGump.Get(), open);
    auto* shop = new CShopGump(0, 0, vendor);
    shop->AddToParent(nullptr);
    // Of the 5 in stock, 4 are on offer. The shop is frozen just while the pile is detached; when
    // the pile returns with 2, the offer has to drop from 4 to 2.
    shop->ChangeOffer(kShopStockLayer, item->serial, 4);
    // The pile leaves while an offer is out, and comes back smaller.
    shop->frozen = 1;
    item->Detach();
    shop->frozen = 0;
    item->amount = 2;
    CContainer::AddItem(item, stock, 0, 0, 0);
    ASSERT_NE(shop->list.head, nullptr);
    EXPECT_EQ(shop->list.head->quantity, 2);
    // The shop was built on the vendor, so it goes first.
    delete shop;
    vendor->Release();
}

TEST_F(ContainerTest, AnItemNeverGoesIntoItselfOrIntoWhatItHolds) {
    auto* outer = new CContainer(0x40000001, 0x0E76, 0);
    auto* inner = new CContainer(0x40000002, 0x0E76, 0);
    ASSERT_TRUE(CContainer::AddItem(inner, outer, 0, 0, 0));
    EXPECT_FALSE(CContainer::AddItem(outer, outer, 0, 0, 0));
    // The outer container already holds the inner one, so this would make each the other's parent,
    // and a release that walks down the contents would not end. A refusal leaves both as they
    // were.
    EXPECT_FALSE(CContainer::AddItem(outer, inner, 0, 0, 0));
    EXPECT_EQ(outer->parent, nullptr);
    EXPECT_EQ(Contents(inner), std::vector<CItem*>{});
    outer->Release();
}

TEST_F(ContainerTest, ReleasingAContainerReleasesItsContentDepthFirstIntoThePool) {
    auto* outer = new CContainer(0x40000001, 0x0E76, 0);
    auto* bag = new CContainer(0x40000002, 0x0E76, 0);
    CItem* a = NewItem();
    CItem* b = NewItem();
    CItem* c = NewItem();
    CContainer::AddItem(a, outer, 0, 0, 0);
    CContainer::AddItem(bag, outer, 0, 0, 0);  // contents: bag, a
    CContainer::AddItem(b, bag, 0, 0, 0);
    CContainer::AddItem(c, bag, 0, 0, 0);  // contents: c, b
    PlaceAtTile(outer, 101, 101, 0);
    // The pool hands out the item released last, so new items show the release order backwards: c,
    // b, a released means a, b, c returned. The bag is at the head of the contents, hence its
    // items go before a.
    outer->Release();
    // Released c, b (inside the bag), then a: each went to the head of the free list.
    EXPECT_EQ(NewItem(), a);
    EXPECT_EQ(NewItem(), b);
    EXPECT_EQ(NewItem(), c);
    EXPECT_EQ(a->parent, nullptr);
    // The outer container stood on a tile; with it gone, the fixture's player is again the only
    // placed object.
    EXPECT_EQ(g_ObjectLists.placedHead, g_Player);
    EXPECT_EQ(g_ObjectLists.placedTail, g_Player);
}

TEST_F(ContainerTest, ReleasedItemsLeaveTheObjectList) {
    auto* outer = new CContainer(0x40000001, 0x0E76, 0);
    CItem* a = NewItem();
    CContainer::AddItem(a, outer, 0, 0, 0);
    outer->Release();
    EXPECT_FALSE(InObjectList(a));
    EXPECT_EQ(g_ObjectLists.newestObject, static_cast<CItem*>(g_Player));
    EXPECT_EQ(g_ObjectLists.oldestObject, static_cast<CItem*>(g_Player));
}

TEST_F(ContainerTest, ReleasingAMobileReleasesItsThirtyLayerItems) {
    auto* mobile = new CMobile(2, 400, 0);
    std::vector<CItem*> worn;
    for (int32_t layer = 0; layer < kLayerCount; ++layer) {
        worn.push_back(NewItem());
        worn.back()->Equip(mobile, layer);
    }
    mobile->Release();
    // The items are released by now; their pointers are compared with the list's entries and not
    // followed.
    for (CItem* item : worn) EXPECT_FALSE(InObjectList(item));
    EXPECT_EQ(g_ObjectLists.mobileHead, static_cast<CMobile*>(g_Player));
}

TEST_F(ContainerTest, EquipWearsInLayers0To29AndIgnoresOthers) {
    auto* mobile = new CMobile(2, 400, 0);
    CItem* item = NewItem();
    // Values just past the last layer, far past it and below zero must leave the item without a
    // holder and must not be used as an index into the layers.
    for (int32_t layer : {30, 31, 255, -1}) {
        item->Equip(mobile, layer);
        EXPECT_EQ(item->parent, nullptr) << layer;
    }
    item->Equip(mobile, 29);
    EXPECT_EQ(mobile->layers[29], item);
    EXPECT_EQ(item->layer, 29);
    EXPECT_EQ(item->parent, mobile);
    EXPECT_EQ(item->unplaced, 0);
    EXPECT_TRUE(item->IsWorn());
    mobile->Release();
}

// The item that wore the layer before leaves the mobile: it must not keep a holder that will
// be released without it (the sanitizers see any use after the release).
TEST_F(ContainerTest, EquipIntoAWornLayerTakesTheOldItemOff) {
    auto* mobile = new CMobile(2, 400, 0);
    CItem* first = NewItem();
    CItem* second = NewItem();
    first->Equip(mobile, 5);
    second->Equip(mobile, 5);
    EXPECT_EQ(mobile->layers[5], second);
    EXPECT_EQ(first->parent, nullptr);
    EXPECT_EQ(first->unplaced, 1);
    // The first item has no parent any more, so the mobile's release does not reach it and it
    // needs its own.
    mobile->Release();
    EXPECT_TRUE(InObjectList(first));
    first->Release();
}

TEST_F(ContainerTest, EquipInLayer0NeitherGivesLightNorRepaintsPaperdolls) {
    SetTile(0x0A00, kTileFlagLightSource);
    auto* mobile = new CMobile(2, 400, 0);
    WatchedPaperdoll paperdoll(mobile);
    CItem* lamp = NewItem(0x0A00);
    // Lamp and torch share a graphic with the light flag, so the layer alone makes the difference:
    // 0 has no effect on either, 2 repaints the paperdoll and puts the item in the light list.
    lamp->Equip(mobile, 0);
    EXPECT_FALSE(paperdoll.Repainted());
    EXPECT_EQ(lamp->inLightList, 0);
    CItem* torch = NewItem(0x0A00);
    torch->Equip(mobile, 2);
    EXPECT_TRUE(paperdoll.Repainted());
    EXPECT_EQ(g_ObjectLists.lightHead, torch);
    mobile->Release();
    EXPECT_EQ(g_ObjectLists.lightHead, nullptr);
}

TEST_F(ContainerTest, DetachingAWornItemClearsItsSlotAndRepaintsThePaperdoll) {
    auto* mobile = new CMobile(2, 400, 0);
    CItem* hat = NewItem();
    hat->Equip(mobile, 6);
    // Watching starts after the Equip, whose own repaint would otherwise hide a missing one in
    // Detach.
    WatchedPaperdoll paperdoll(mobile);
    hat->Detach();
    EXPECT_EQ(mobile->layers[6], nullptr);
    EXPECT_EQ(hat->parent, nullptr);
    EXPECT_EQ(hat->unplaced, 1);
    EXPECT_TRUE(paperdoll.Repainted());
    mobile->Release();
}

TEST_F(ContainerTest, DetachingTheHeadOfTheContentsMovesTheHeadOn) {
    auto* bag = new CContainer(0x40000001, 0x0E76, 0);
    CItem* a = NewItem();
    CItem* b = NewItem();
    CItem* c = NewItem();
    for (CItem* item : {a, b, c}) CContainer::AddItem(item, bag, 0, 0, 0);  // c, b, a
    c->Detach();
    b->Detach();
    EXPECT_EQ(Contents(bag), std::vector<CItem*>{a});
    // The new head keeps no link back to b, which has left the list.
    EXPECT_EQ(a->listPrev, nullptr);
    bag->Release();
}

TEST_F(ContainerTest, EquipRefusesToPutAMobileOntoItself) {
    auto* mobile = new CMobile(2, 400, 0);
    // A mobile can be passed here because it is an item as well; as its own parent, it would be
    // reached again from its own release.
    mobile->Equip(mobile, 5);
    EXPECT_EQ(mobile->layers[5], nullptr);
    EXPECT_EQ(mobile->parent, nullptr);
    mobile->Release();
}

}  // namespace

namespace {

TEST_F(ContainerTest, AnItemMovedWithoutADetachLeavesItsOldPlaceFirst) {
    auto* bag = new CContainer(0x40000001, 0x0E76, 0);
    auto* mobile = new CMobile(2, 400, 0);
    CItem* ring = NewItem();
    // The ring goes from tile to bag to mobile to bag with no Detach between, so AddItem and Equip
    // have to unlink it from the old place first. Otherwise it would stand in two places, and
    // releasing the old holder would take it away from the new one.
    PlaceAtTile(ring, 101, 100, 0);
    CContainer::AddItem(ring, bag, 0, 0, 0);
    EXPECT_EQ(g_ObjectLists.placedTail, g_Player);
    EXPECT_EQ(g_WorldGrid->CellHead(101, 100), nullptr);
    ring->Equip(mobile, 8);
    EXPECT_EQ(bag->contents, nullptr);
    EXPECT_EQ(ring->parent, mobile);
    CContainer::AddItem(ring, bag, 0, 0, 0);
    EXPECT_EQ(mobile->layers[8], nullptr);
    EXPECT_EQ(Contents(bag), std::vector<CItem*>{ring});
    // The ring is back in the bag, so this release must not reach it.
    mobile->Release();
    bag->Release();
}

}  // namespace
