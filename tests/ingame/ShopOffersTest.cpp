// The shopping list's arithmetic: the quantity steps, the limits of a change, the bill's first
// row when an entry goes, and the vendor's goods walked through both containers.
#include <gtest/gtest.h>

#include <string>

#include "ShopTestKit.h"
#include "ingame/ShopOffers.h"

namespace {

// Runs the quantity steps, the shopping list and the walk over a vendor's goods directly, without
// opening a shop window. The step test feeds one counter through repeated calls. The list tests
// build a fresh list, change or remove entries, and compare the order and quantities as text or
// look at the first row pointer. The vendor test takes its vendor and two containers from
// ShopFixture and reads them through VendorGoods, which lists the stock before the single pieces.
TEST(QuantityStepTest, TheStepGrowsWithTheRepeatCount) {
    struct Case {
        int32_t call;  // the n-th call since the count was 0
        int32_t step;
    };
    const Case cases[] = {{1, 1},  {9, 1},   {10, 2},   {19, 2},  {20, 5},
                          {49, 5}, {50, 10}, {100, 10}, {150, 10}};
    for (const Case& c : cases) {
        uint32_t count = 0;
        int32_t step = 0;
        for (int32_t i = 0; i < c.call; ++i) step = QuantityStep(count);
        EXPECT_EQ(step, c.step) << c.call;
        EXPECT_EQ(count, static_cast<uint32_t>(std::min(c.call, 100))) << c.call;
    }
}

// A list of serials 1, 2, 3 with quantities 3, 5 and 995.
void FillList(ShoppingList& list) {
    // The last two arguments are the change and its limit. The limits lie above the quantities, so
    // nothing is cut here, and 995 leaves just 4 below 999. A failed ASSERT leaves only this
    // helper; the calling test still goes on.
    ASSERT_TRUE(list.Change(26, 1, 0, 3, 10));
    ASSERT_TRUE(list.Change(26, 2, 0, 5, 10));
    ASSERT_TRUE(list.Change(26, 3, 0, 995, 5000));
}

// Follows the next pointers from the head, so a comparison proves the order and the linking as
// well as the quantities.
std::string Quantities(const ShoppingList& list) {
    std::string out;
    for (const ShopListEntry* e = list.head; e; e = e->next)
        out += (out.empty() ? "" : " ") + std::to_string(e->serial) + ":" +
               std::to_string(e->quantity);
    return out;
}

TEST(ShoppingListTest, AChangeIsHeldToItsLimitAnd999AndRemovesBelowOne) {
    struct Case {
        const char* what;
        uint32_t serial;
        int32_t delta, limit;
        bool changed;
        const char* after;
    };
    const Case cases[] = {
        {"a new good", 4, 2, 7, true, "1:3 2:5 3:995 4:2"},
        {"a new good cut to its pile", 4, 10, 4, true, "1:3 2:5 3:995 4:4"},
        {"a new single piece", 4, 5, 1, true, "1:3 2:5 3:995 4:1"},
        {"a new good that is gone", 4, 1, 0, false, "1:3 2:5 3:995"},
        {"a new good taken away", 4, -1, 7, false, "1:3 2:5 3:995"},
        {"more of a good", 1, 5, 10, true, "1:8 2:5 3:995"},
        {"more than the pile", 1, 10, 10, true, "1:10 2:5 3:995"},
        {"more than 999", 3, 10, 5000, true, "1:3 2:5 3:999"},
        {"less of a good", 2, -2, 10, true, "1:3 2:3 3:995"},
        {"less than one", 1, -5, 10, true, "2:5 3:995"},
        {"a good that went", 2, 1, 0, true, "1:3 3:995"},
    };
    for (const Case& c : cases) {
        ShoppingList list;
        FillList(list);
        // The result tells whether the list was altered, so a removal counts as true. 995 + 10 is
        // held to 999 although the limit is 5000, and 3 - 5 falls below one and removes the entry.
        // With a limit of 0 even +1 removes it: 5 + 1 is cut to 0.
        EXPECT_EQ(list.Change(26, c.serial, 0, c.delta, c.limit), c.changed) << c.what;
        EXPECT_EQ(Quantities(list), c.after) << c.what;
    }
}

TEST(ShoppingListTest, TheFirstRowMovesToTheNextEntryOrBackFromTheLast) {
    struct Case {
        uint32_t firstRow, removed;
        int32_t expected;  // serial of the first row afterwards, 0 for none
    };
    for (const Case& c : {Case{2, 2, 3}, Case{3, 3, 2}, Case{1, 1, 2}, Case{1, 3, 1}}) {
        ShoppingList list;
        FillList(list);
        list.firstRow = list.Find(c.firstRow);
        list.Remove(list.Find(c.removed));
        ASSERT_NE(list.firstRow, nullptr);
        EXPECT_EQ(list.firstRow->serial, static_cast<uint32_t>(c.expected))
            << c.firstRow << " " << c.removed;
    }
    ShoppingList single;
    single.Change(27, 9, 0, 1, 1);
    EXPECT_EQ(single.firstRow, single.head);
    single.Remove(single.head);
    EXPECT_EQ(single.head, nullptr);
    // With no neighbour on either side the first row must become null, or it would point at an
    // entry that has left the list.
    EXPECT_EQ(single.firstRow, nullptr);
}

TEST(ShoppingListTest, PositionsCountFromTheHead) {
    ShoppingList list;
    EXPECT_EQ(list.At(0), nullptr);
    FillList(list);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(1)->serial, 2u);
    EXPECT_EQ(list.At(7)->serial, 3u);  // past the end: the last
    EXPECT_EQ(list.IndexOf(list.Find(3)), 2);
    // Null gives 0, the same as the head, so a result of 0 does not prove that an entry was found.
    EXPECT_EQ(list.IndexOf(nullptr), 0);
}

using VendorGoodsTest = ShopFixture;

TEST_F(VendorGoodsTest, TheGoodsRunThroughThePilesThenTheSinglePieces) {
    CItem* a = Good(stock, 0x40000001, 5, 10, "a", 1);
    CItem* b = Good(stock, 0x40000002, 7, 10, "b", 2);
    CItem* c = Good(singles, 0x40000003, 1, 10, "c", 1);
    const VendorGoods goods(vendor);
    EXPECT_EQ(goods.Count(), 3);
    EXPECT_EQ(goods.At(0).item, a);
    EXPECT_EQ(goods.At(2).item, c);
    EXPECT_EQ(goods.At(2).layer, kShopSingleLayer);
    EXPECT_EQ(goods.IndexOf({b, kShopStockLayer}), 1);
    EXPECT_EQ(goods.Next({b, kShopStockLayer}, true).item, c);
    // b is the last pile: with true the walk goes on into the single pieces, with false it ends
    // there.
    EXPECT_FALSE(goods.Next({b, kShopStockLayer}, false));
    // The most that may be chosen: the pile, one single piece, nothing of what is gone.
    EXPECT_EQ(goods.Limit(kShopStockLayer, b->serial), 7);
    EXPECT_EQ(goods.Limit(kShopSingleLayer, c->serial), 1);
    // The serial exists, but in the other container: the limit is looked up within the given
    // layer.
    EXPECT_EQ(goods.Limit(kShopStockLayer, c->serial), 0);
    b->Release();
    EXPECT_EQ(goods.Limit(kShopStockLayer, 0x40000002), 0);
    // A vendor without the containers, or none at all, has no goods.
    EXPECT_EQ(VendorGoods(new CMobile(0x66, 400, 0)).Count(), 0);
    EXPECT_EQ(VendorGoods(nullptr).Count(), 0);
}

}  // namespace
