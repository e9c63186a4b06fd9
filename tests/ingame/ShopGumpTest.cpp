// The shop window: choosing goods by double clicks, the vendor's containers changing under the
// list, scrolling, dragging with the bill, and the two windows living and dying together.
#include <gtest/gtest.h>

#include <string>

#include "ShopTestKit.h"

namespace {

// Drives a shop over the fixture's vendor, whose piles lie in stock and whose single pieces lie in
// singles. In the strings from Chosen, the number before the colon follows the good's serial and
// the one after it is the amount: the sword 0x40000002 taken once reads "2:1".
class ShopGumpTest : public ShopFixture {
protected:
    // A double click at a local point of the shop, the pointer not moving.
    static void DoubleClick(CShopGump* shop, int32_t x, int32_t y) {
        // Both press and release pairs hit the same point, and the clock is not moved on between
        // them.
        for (int i = 0; i < 2; ++i) {
            shop->OnLButtonDown(x, y);
            shop->OnLButtonUp(x, y);
        }
    }
};

TEST_F(ShopGumpTest, TheShopOpensWithItsBillAndShowsTheFirstPile) {
    CItem* first = Good(stock, 0x40000001, 5, 10, "apple", 1);
    Good(singles, 0x40000002, 1, 50, "sword", 1);
    CShopGump* shop = OpenShop();
    ASSERT_NE(shop->bill.Get(), nullptr);
    // The bill opens at a fixed offset from the shop: with the shop at (150, 5), it stands 170 to
    // the right and 214 down, at (320, 219).
    EXPECT_EQ(shop->bill->x, 320);
    EXPECT_EQ(shop->bill->y, 219);
    EXPECT_EQ(shop->bill->shop.Get(), shop);
    EXPECT_EQ(shop->highlightSerial, first->serial);
    EXPECT_EQ(shop->width, 260);
    EXPECT_EQ(vendor->viewGump.Get(), shop);
    EXPECT_EQ(TopOrder(), "shop gump bill gump");
}

TEST_F(ShopGumpTest, DoubleClicksCountUpUntilAScrollArrowIsPressed) {
    CItem* pile = Good(stock, 0x40000001, 100, 10, "apple", 1);
    CShopGump* shop = OpenShop();
    // The first line starts 66 rows down; a press at 80 hits it.
    for (int i = 0; i < 9; ++i) DoubleClick(shop, 100, 80);
    EXPECT_EQ(Chosen(shop), "1:9");
    // The first nine double clicks added 1 each. The tenth in the unbroken run adds 2, so 9
    // becomes 11.
    DoubleClick(shop, 100, 80);
    EXPECT_EQ(Chosen(shop), "1:11");
    // The up arrow's hot spot sets the count back.
    ClickAt(150 + 240, 5 + 55);
    // The arrow resets only the run of clicks, not the amount already chosen. This double click
    // therefore adds 1 again, giving 12 where an unbroken run would have reached at least 13.
    DoubleClick(shop, 100, 80);
    EXPECT_EQ(Chosen(shop), "1:12");
    EXPECT_EQ(shop->highlightSerial, pile->serial);
}

TEST_F(ShopGumpTest, ASinglePieceStaysAtOneAndAGoneGoodIsNotChosen) {
    Good(stock, 0x40000001, 100, 10, "apple", 1);
    CItem* sword = Good(singles, 0x40000002, 1, 50, "sword", 1);
    CShopGump* shop = OpenShop();
    // Three requests for 5 would make 15 of a pile, but a single piece is held to one however
    // often it is asked for.
    for (int i = 0; i < 3; ++i) shop->ChangeOffer(kShopSingleLayer, sword->serial, 5);
    EXPECT_EQ(Chosen(shop), "2:1");
    // No container holds this serial, so the request must leave the existing choice as it was.
    shop->ChangeOffer(kShopStockLayer, 0x40000077, 3);
    EXPECT_EQ(Chosen(shop), "2:1");
}

TEST_F(ShopGumpTest, TheClickedLineIsHighlightedThroughBothContainers) {
    // Each line is 44 rows (the tallest of no picture and one text line) and 18 of rule: the
    // press regions are 62 rows from row 64.
    Good(stock, 0x40000001, 5, 10, "apple", 1);
    CItem* pear = Good(stock, 0x40000002, 5, 10, "pear", 2);
    CItem* sword = Good(singles, 0x40000003, 1, 50, "sword", 1);
    CShopGump* shop = OpenShop();
    struct Case {
        int32_t y;
        uint32_t serial;
        uint8_t layer;
    };
    // Each press lands one row into its region: 127 lies in the second (126 to 187) and 189 in the
    // third (188 to 249). The third line comes from the other container, so the layer has to
    // change along with the serial.
    for (const Case& c : {Case{64 + 62 + 1, pear->serial, kShopStockLayer},
                          Case{64 + 124 + 1, sword->serial, kShopSingleLayer}}) {
        shop->OnLButtonDown(100, c.y);
        shop->OnLButtonUp(100, c.y);
        EXPECT_EQ(shop->itemClicked, 1u) << c.y;
        EXPECT_EQ(shop->highlightSerial, c.serial) << c.y;
        EXPECT_EQ(shop->highlightLayer, c.layer) << c.y;
    }
    // Outside the list's columns nothing is hit.
    shop->OnLButtonDown(10, 80);
    // Row 80 belongs to the first line, so it is column 10 alone that misses. The press must also
    // clear the flag which the earlier hits left at 1.
    EXPECT_EQ(shop->itemClicked, 0u);
}

TEST_F(ShopGumpTest, TheVendorsChangesLowerOrRemoveTheChosenGoodsWithALine) {
    struct Case {
        const char* what;
        uint8_t layer;
        uint16_t amountAfter;  // 0: the item leaves its container
        bool sellForm, frozen;
        const char* chosenAfter;
        const char* line;  // the journal's last line afterwards
    };
    // Every case begins with 5 of a good at price 10 and a request for 3, which a single piece
    // cuts to 1. A pile of exactly 3 still covers the choice, so it brings no journal line; a pile
    // of 2 does not.
    const Case cases[] = {
        {"a smaller pile", kShopStockLayer, 2, false, false, "1:2",
         "coin dropped to quantity (2)."},
        {"a pile still big enough", kShopStockLayer, 3, false, false, "1:3", "<none>"},
        {"a pile that left", kShopStockLayer, 0, false, false, "",
         "Item removed from shopping list."},
        {"a single piece still there", kShopSingleLayer, 1, false, false, "1:1", "<none>"},
        {"a single piece that left", kShopSingleLayer, 0, false, false, "",
         "Item removed from shopping list."},
        {"while an offer is out", kShopStockLayer, 0, false, true, "1:3", "<none>"},
    };
    for (const Case& c : cases) {
        CItem* good =
            Good(c.layer == kShopStockLayer ? stock : singles, 0x40000001, 5, 10, "apple", 1);
        CShopGump* shop = OpenShop();
        shop->ChangeOffer(c.layer, good->serial, 3);
        // Set after the goods are chosen, so this case also starts with 3 on the list. While it is
        // set, even a good that has left keeps its place there.
        shop->frozen = c.frozen;
        g_Journal.Clear();
        if (c.amountAfter) {
            good->amount = c.amountAfter;
            // Only the serial is passed, so the item must already carry its new amount when this
            // is called.
            shop->DropQuantity(good->serial);
        } else {
            good->Detach();  // the world tells every shop of the vendor that follows it
        }
        EXPECT_EQ(Chosen(shop), c.chosenAfter) << c.what;
        EXPECT_EQ(LastJournalLine(), c.line) << c.what;
        // The digit after the colon is the amount: "1:2" gives 10 * 2 = 20, and an empty string
        // gives 0. This works only while the serial part and the amount have one digit each.
        EXPECT_EQ(shop->bill->total, 10u * (c.chosenAfter[0] ? c.chosenAfter[2] - '0' : 0))
            << c.what;
        delete shop;
        // A detached good no longer belongs to a container, so the test has to release it itself.
        if (!c.amountAfter) good->Release();
    }
}

TEST_F(ShopGumpTest, ASinglePieceThatComesBackWithAmountZeroStaysChosen) {
    // A single piece is one piece whatever amount the server gives it; only a pile of 0 is gone.
    CItem* sword = Good(singles, 0x40000002, 1, 50, "sword", 1);
    CShopGump* shop = OpenShop();
    shop->ChangeOffer(kShopSingleLayer, sword->serial, 1);
    g_Journal.Clear();
    sword->amount = 0;
    shop->DropQuantity(sword->serial);
    EXPECT_EQ(Chosen(shop), "2:1");
    EXPECT_EQ(LastJournalLine(), "<none>");
    // The total counts the one chosen piece at price 50, not the item's amount, which would give
    // 0.
    EXPECT_EQ(shop->bill->total, 50u);
}

TEST_F(ShopGumpTest, TheSellFormIgnoresTheVendorsContainers) {
    CShopGump* shop = OpenSellForm({{0x40000001, kGoodsGraphic, 0, 4, 7}});
    // A sell offer is addressed by the line's index in the form, here 0, and not by serial or
    // layer.
    shop->ChangeSellOffer(0, 2);
    // The vendor's stock has no item with this serial. A shop that looked there would take the
    // good as gone and drop it from the list.
    shop->DropQuantity(0x40000001);
    EXPECT_EQ(Chosen(shop), "1:2");
    EXPECT_EQ(LastJournalLine(), "<none>");
}

TEST_F(ShopGumpTest, ScrollingWalksIntoTheSinglePiecesAndBackAndPlacesTheThumb) {
    CItem* a = Good(stock, 0x40000001, 5, 10, "a", 1);
    CItem* b = Good(stock, 0x40000002, 5, 10, "b", 2);
    CItem* c = Good(singles, 0x40000003, 1, 10, "c", 1);
    CShopGump* shop = OpenShop();
    const int32_t trackTop = shop->thumb->minY;
    // The repeated last step in each direction checks that scrolling stops at the final and the
    // first good instead of running off the list or wrapping round.
    const std::vector<std::pair<void (*)(CGump*), CItem*>> steps = {
        {CShopGump::ScrollDown, b}, {CShopGump::ScrollDown, c}, {CShopGump::ScrollDown, c},
        {CShopGump::ScrollUp, b},   {CShopGump::ScrollUp, a},   {CShopGump::ScrollUp, a}};
    for (const auto& [scroll, top] : steps) {
        scroll(shop);
        EXPECT_EQ(shop->topSerial, top->serial);
        // The flag tells which container the top good comes from, so it must be set on entering
        // the single pieces and cleared on the way back.
        EXPECT_EQ(shop->inLayer27, top == c ? 1u : 0u);
    }
    CShopGump::ScrollDown(shop);
    // Index 1 of 3 goods along a track of 188 - 16 rows: 57 rows down.
    EXPECT_EQ(shop->thumb->y, trackTop + (188 - 16 + 1) * 1 / 3);
}

TEST_F(ShopGumpTest, TheThumbPicksTheGoodAtItsShareAndNeverDividesByZero) {
    Good(stock, 0x40000001, 5, 10, "a", 1);
    Good(stock, 0x40000002, 5, 10, "b", 2);
    CItem* c = Good(singles, 0x40000003, 1, 10, "c", 1);
    CShopGump* shop = OpenShop();
    struct Case {
        int32_t position, range;
        uint32_t top;
    };
    // The share is cut down to a whole index among three goods: 70 of 100 is 2.1, index 2, and 60
    // of 100 is 1.8, index 1. A full share would give index 3 and is held to the last good; a
    // range of 0 gives the first.
    for (const Case& k : {Case{100, 100, c->serial}, Case{70, 100, c->serial},
                          Case{60, 100, 0x40000002}, Case{5, 0, 0x40000001}}) {
        shop->OnThumbMove(k.position, k.range, shop->thumb);
        EXPECT_EQ(shop->topSerial, k.top) << k.position << "/" << k.range;
    }
    // With no lines at all, neither an empty range nor a normal one may move the top away from 0.
    CShopGump* sell = OpenSellForm({});
    sell->OnThumbMove(3, 0, sell->thumb);
    sell->OnThumbMove(3, 10, sell->thumb);
    EXPECT_EQ(sell->sellTop, 0);
}

TEST_F(ShopGumpTest, DraggingTheShopMovesTheBillAndTheOtherWayRound) {
    CShopGump* shop = OpenShop();
    shop->OnLButtonDown(5, 5);  // above the list: no line
    shop->OnMouseMove(25, 15);
    shop->OnLButtonUp(25, 15);
    // The pointer went from (5, 5) to (25, 15), so both windows move by 20 and 10: the shop from
    // 150 to 170 across, the bill from 320 to 340.
    EXPECT_EQ(shop->x, 170);
    EXPECT_EQ(shop->y, 15);
    CBillGump* bill = shop->bill;
    EXPECT_EQ(bill->x, 340);
    EXPECT_EQ(bill->y, 229);
    bill->OnLButtonDown(10, 10);
    // Moving from (10, 10) to (0, 0) takes 10 off both coordinates of each window, this time with
    // the bill leading.
    bill->OnMouseMove(0, 0);
    bill->OnLButtonUp(0, 0);
    EXPECT_EQ(bill->x, 330);
    EXPECT_EQ(shop->x, 160);
    EXPECT_EQ(shop->y, 5);
}

TEST_F(ShopGumpTest, ClosingEitherWindowClosesBothAndReleasesTheGoods) {
    for (bool closeBill : {false, true}) {
        Good(stock, 0x40000001, 5, 10, "a", 1);
        Good(singles, 0x40000002, 1, 10, "b", 1);
        CShopGump* shop = OpenShop();
        // Taken before closing, because the shop's own link cannot be followed once the shop is
        // gone.
        CBillGump* bill = shop->bill;
        if (closeBill)
            bill->OnRButtonUp(0, 0);
        else
            shop->OnRButtonUp(0, 0);
        // Both pointers are stale by now, so the windows are looked up by name. The containers
        // must be empty too, as the second pass puts goods with the same serials into them.
        EXPECT_TRUE(Named("shop gump").empty()) << closeBill;
        EXPECT_TRUE(Named("bill gump").empty()) << closeBill;
        EXPECT_EQ(stock->contents, nullptr) << closeBill;
        EXPECT_EQ(singles->contents, nullptr) << closeBill;
        EXPECT_EQ(vendor->viewGump.Get(), nullptr) << closeBill;
    }
}

TEST_F(ShopGumpTest, EscapeClosesTheShopAndItsBillTogether) {
    Good(stock, 0x40000001, 5, 10, "a", 1);
    OpenShop();
    Top("other");
    // Closing the shop takes its bill along, so two windows can leave the list in one step. The
    // pass must still get through the rest and leave nothing open.
    Manager().CloseEscapableGumps();
    EXPECT_EQ(Manager().head, nullptr);
    EXPECT_EQ(stock->contents, nullptr);
}

TEST_F(ShopGumpTest, AShopWhoseVendorWentStaysSafe) {
    CItem* a = Good(stock, 0x40000001, 5, 10, "a", 1);
    CShopGump* shop = OpenShop();
    // Two pieces are chosen first, so the bill has something to lose when the vendor goes.
    shop->ChangeOffer(kShopStockLayer, a->serial, 2);
    vendor->Release();
    EXPECT_EQ(shop->owner, nullptr);
    // No goods any more: the list, the bill and the offer work on nothing.
    shop->RedrawList();
    CShopGump::AddClicked(shop);
    shop->bill->UpdateTotal();
    // The choice of 2 at price 10 would have made 20, but without the vendor there is no good to
    // take a price from.
    EXPECT_EQ(shop->bill->total, 0u);
    CShopGump::SendOffer(shop);
    EXPECT_TRUE(Sent().empty());
    // The shop outlives its vendor, so the test still has to delete it.
    delete shop;
}

}  // namespace
