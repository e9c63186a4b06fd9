// The shop messages: names and prices of a vendor's goods, the sell list that opens the sell
// form, and the server's answer to an offer.
#include <gtest/gtest.h>

#include "ingame/CBillGump.h"
#include "ingame/CShopGump.h"
#include "net/HandlerTestSupport.h"
#include "world/CContainer.h"
#include "world/CMobile.h"

namespace {

constexpr uint32_t kVendor = 0x00000055;

// Sets up a vendor who wears a container with two items in it. Both items start with the name
// "old", so a test can tell a name that was left alone from one that was set or cleared.
class ShopHandlersTest : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        vendor = new CMobile(kVendor, 400, 0);
        stock = new CContainer(0x40000026, kShopContainerGraphic, 0);
        stock->Equip(vendor, 26);
        for (uint32_t i = 0; i < 2; ++i) {
            goods[i] = CItem::Create(0x40000001 + i, 0x0EED, 0);
            goods[i]->priceText.Assign("old");
            // The price list names no items and goes by the order of the contents, so the tests
            // need goods[0] to come before goods[1].
            CContainer::AddItem(goods[i], stock, static_cast<int16_t>(i), 0, 0);
        }
    }
    void TearDown() override {
        // The shop gumps refer to the vendor, so they are closed before it is released.
        g_GumpManager->CloseAll();
        vendor->Release();
        HandlerTest::TearDown();
    }
    // A price-list entry: price, text length and the text's bytes.
    static void Entry(MsgBytes& msg, uint32_t price, const std::string& text) {
        msg.U32(price).U8(static_cast<uint32_t>(text.size()));
        for (char c : text) msg.U8(static_cast<uint8_t>(c));
    }
    // A missing text and an empty one both count as no name.
    static std::string NameOf(const CItem* item) {
        const char* name = item->priceText.GetText();
        return name && name[0] ? name : "<none>";
    }
    std::vector<CShopGump*> Shops() {
        std::vector<CShopGump*> shops;
        for (CGump* g = g_GumpManager->head; g; g = g->next)
            if (g->IsShopGump()) shops.push_back(static_cast<CShopGump*>(g));
        return shops;
    }

    CMobile* vendor = nullptr;
    CContainer* stock = nullptr;
    CItem* goods[2] = {};
};

TEST_F(ShopHandlersTest, PriceListEntriesGoToTheContentsInOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, std::string>> entries;
        uint32_t count;  // the count field
        uint32_t firstPrice, secondPrice;
        const char* firstName;
        const char* secondName;
    };
    // The length byte covers one byte more than the name, and that last byte is dropped whatever
    // it is: "ab!" with length 3 gives "ab". The texts with a real zero are built with an explicit
    // size, because a plain literal would end at the zero.
    const Case cases[] = {
        {"one per item",
         {{10, std::string("apple\0", 6)}, {20, std::string("pear\0", 5)}},
         2,
         10,
         20,
         "apple",
         "pear"},
        {"more entries than items", {{1, "ab!"}, {2, "cd!"}, {3, "ef!"}}, 3, 1, 2, "ab", "cd"},
        {"fewer entries than items", {{7, "xy!"}}, 1, 7, 0, "xy", "old"},
        {"length 1 and 0 leave no name", {{4, "!"}, {5, ""}}, 2, 4, 5, "<none>", "<none>"},
        {"a count past the message's end", {{8, "zz!"}}, 5, 8, 0, "zz", "old"},
    };
    for (const Case& c : cases) {
        // The same two items serve all the cases, so both are put back to price 0 and "old".
        for (CItem* item : goods) {
            item->price = 0;
            item->priceText.Assign("old");
        }
        MsgBytes msg(0x74, true);
        msg.U32(stock->serial).U8(c.count);
        // All the entries are written whatever the count field says, so the two can disagree.
        for (const auto& [price, text] : c.entries) Entry(msg, price, text);
        Feed(msg.Done());
        EXPECT_EQ(goods[0]->price, c.firstPrice) << c.what;
        EXPECT_EQ(goods[1]->price, c.secondPrice) << c.what;
        EXPECT_EQ(NameOf(goods[0]), c.firstName) << c.what;
        EXPECT_EQ(NameOf(goods[1]), c.secondName) << c.what;
    }
}

TEST_F(ShopHandlersTest, AnEntryCutByTheMessagesEndIsNotRead) {
    MsgBytes msg(0x74, true);
    msg.U32(stock->serial).U8(2);
    Entry(msg, 9, "ab!");
    Entry(msg, 3, "long name!");
    // Leaves off the last 4 bytes, so 6 of the 10 announced for "long name!" remain. The second
    // price is complete but is not taken either: an entry counts as a whole or not at all.
    Feed(msg.Done(4));
    EXPECT_EQ(NameOf(goods[0]), "ab");
    EXPECT_EQ(goods[1]->price, 0u);
    EXPECT_EQ(NameOf(goods[1]), "old");
}

TEST_F(ShopHandlersTest, APriceListForNoKnownContainerChangesNothing) {
    // No serial, an unknown one, and one that belongs to a mobile instead of a container.
    for (uint32_t serial : {0u, 0x40000999u, kVendor + 0u}) {
        MsgBytes msg(0x74, true);
        msg.U32(serial).U8(1);
        Entry(msg, 9, "ab!");
        Feed(msg.Done());
    }
    EXPECT_EQ(NameOf(goods[0]), "old");
}

// A sell list of the entries (serial, amount, price), all of graphic 0x0EED and hue 3.
Bytes SellList(uint32_t vendorSerial, uint32_t count,
               std::vector<std::tuple<uint32_t, uint16_t, uint16_t>> entries, size_t cut = 0) {
    // An entry is 12 bytes: 4 of serial and 2 each of graphic, hue, amount and price. The count is
    // passed separately so that it can differ from the entries, and cut takes bytes off the end.
    MsgBytes msg(0x9E, true);
    msg.U32(vendorSerial).U16(count);
    for (auto [serial, amount, price] : entries)
        msg.U32(serial).U16(0x0EED).U16(3).U16(amount).U16(price);
    return msg.Done(cut);
}

TEST_F(ShopHandlersTest, ASellListReplacesTheVendorsShopWithASellForm) {
    // Placed at 150, 5, so the position 100, 0 found below shows that the sell form is a new gump.
    // The message closes this one, and the pointer is not used afterwards.
    auto* buy = new CShopGump(150, 5, vendor);
    buy->AddToParent(nullptr);
    Feed(SellList(kVendor, 2, {{0x40000011, 4, 7}, {0x40000012, 9, 2}}));
    const std::vector<CShopGump*> shops = Shops();
    ASSERT_EQ(shops.size(), 1u);
    CShopGump* sell = shops[0];
    EXPECT_EQ(sell->sellForm, 1u);
    EXPECT_EQ(sell->x, 100);
    EXPECT_EQ(sell->y, 0);
    ASSERT_EQ(sell->sellEntries.size(), 2u);
    // The second entry is the one checked, because it comes out right only if the reading has
    // moved on by the full size of the first.
    EXPECT_EQ(sell->sellEntries[1].serial, 0x40000012u);
    EXPECT_EQ(sell->sellEntries[1].graphic, 0x0EED);
    EXPECT_EQ(sell->sellEntries[1].hue, 3);
    EXPECT_EQ(sell->sellEntries[1].amount, 9);
    EXPECT_EQ(sell->sellEntries[1].price, 2);
    // Brought to the front, the bill in front of it.
    EXPECT_EQ(g_GumpManager->head, static_cast<CGump*>(sell->bill));
    EXPECT_EQ(g_GumpManager->head->next, sell);
}

TEST_F(ShopHandlersTest, ASellListOpensNothingWithoutEntriesOrAKnownVendor) {
    auto* buy = new CShopGump(150, 5, vendor);
    buy->AddToParent(nullptr);
    const Bytes cases[] = {
        SellList(kVendor, 0, {}),
        SellList(kVendor, 0, {{0x40000011, 4, 7}}),
        SellList(0, 1, {{0x40000011, 4, 7}}),
        SellList(0x777, 1, {{0x40000011, 4, 7}}),
        SellList(stock->serial, 1, {{0x40000011, 4, 7}}),  // a known object, not a mobile
        SellList(kVendor, 1, {{0x40000011, 4, 7}}, 1),     // the one entry is cut short
    };
    for (const Bytes& msg : cases) {
        Feed(msg);
        // The open shop must survive each of these, so it may be closed only once the message has
        // proved to hold a known vendor and at least one entry.
        ASSERT_EQ(Shops().size(), 1u);
        EXPECT_EQ(Shops()[0], buy);
    }
}

TEST_F(ShopHandlersTest, ASellListTakesOnlyTheEntriesItHolds) {
    // The count says 300, but only 24 bytes of entries follow, which is two.
    Feed(SellList(kVendor, 300, {{0x40000011, 4, 7}, {0x40000012, 9, 2}}));
    ASSERT_EQ(Shops().size(), 1u);
    EXPECT_EQ(Shops()[0]->sellEntries.size(), 2u);
}

TEST_F(ShopHandlersTest, TheAnswerLetsThePlayerGoOnClosesTheShopOrChangesNothing) {
    struct Case {
        uint8_t result;
        bool open, frozen;
    };
    // Result 1 frees the shop for further input, 2 leaves it open and frozen, and 0 closes it.
    for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{0, false, true}}) {
        auto* shop = new CShopGump(150, 5, vendor);
        shop->AddToParent(nullptr);
        shop->frozen = 1;
        // The shop of another vendor, to show that the answer reaches only the shop of the vendor
        // it names.
        auto* other = new CShopGump(150, 5, new CMobile(0x66, 400, 0));
        other->AddToParent(nullptr);
        other->frozen = 1;
        Feed(MsgBytes(0x3B, true).U32(kVendor).U8(c.result).Done());
        const std::vector<CShopGump*> shops = Shops();
        EXPECT_EQ(shops.size(), c.open ? 2u : 1u) << int(c.result);
        // With result 0 the shop is gone, so its pointer may be read only when it should still be
        // open.
        if (c.open) {
            EXPECT_EQ(shop->frozen, c.frozen ? 1u : 0u) << int(c.result);
        }
        EXPECT_EQ(other->frozen, 1u) << int(c.result);
        EXPECT_FALSE(g_GumpManager->teardown);
        int32_t bills = 0;
        for (CGump* g = g_GumpManager->head; g; g = g->next) bills += g->IsBillGump();
        // Each shop has its own bill in the manager's list, and closing a shop takes its bill
        // along: 2 become 1.
        EXPECT_EQ(bills, c.open ? 2 : 1) << int(c.result);
        // Clears the gumps that are left, so the next case counts from none.
        g_GumpManager->CloseAll();
    }
}

}  // namespace
