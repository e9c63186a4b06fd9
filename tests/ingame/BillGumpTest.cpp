// The bill: its rows' arrow buttons, held arrows, the totals, clearing, and the signature that
// sends the offer once, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "ShopTestKit.h"

namespace {

class BillGumpTest : public ShopFixture {
protected:
    // count piles of 10 at 7 gold, serials 1 to count, each chosen once.
    CShopGump* ShopWithChosen(int32_t count) {
        for (int32_t i = 1; i <= count; ++i)
            Good(stock, 0x40000000u + static_cast<uint32_t>(i), 10, 7, "pear",
                 static_cast<int16_t>(i));
        CShopGump* shop = OpenShop();
        for (int32_t i = 1; i <= count; ++i)
            shop->ChangeOffer(kShopStockLayer, 0x40000000u + static_cast<uint32_t>(i), 1);
        return shop;
    }
    static void Press(CBillGump* bill, void (*arrow)(CGump*), uint32_t serial) {
        bill->value = serial;
        arrow(bill);
    }
};

TEST_F(BillGumpTest, OnlyTheFirstThreeRowsGetArrowButtons) {
    struct Case {
        int32_t entries, firstRow;
        std::vector<std::string> buttons;  // front first: the newest row's pair first
    };
    const Case cases[] = {
        {0, 0, {}},
        {1, 0, {"206,76,17 1", "186,76,17 1"}},
        {5,
         0,
         {"206,132,17 3", "186,132,17 3", "206,104,17 2", "186,104,17 2", "206,76,17 1",
          "186,76,17 1"}},
        {5, 3, {"206,104,17 5", "186,104,17 5", "206,76,17 4", "186,76,17 4"}},
    };
    for (const Case& c : cases) {
        CShopGump* shop = ShopWithChosen(c.entries);
        CBillGump* bill = shop->bill;
        if (c.firstRow) {
            bill->OnThumbMove(c.firstRow, c.entries, bill->thumb);
        }
        EXPECT_EQ(RowButtons(bill), c.buttons) << c.entries << " from " << c.firstRow;
        delete shop;
    }
}

TEST_F(BillGumpTest, ScrollingKeepsAndMovesTheButtonsOfARow) {
    CShopGump* shop = ShopWithChosen(4);
    CBillGump* bill = shop->bill;
    CGump* secondRowButton = nullptr;
    for (CGump* g = bill->firstChild; g; g = g->next)
        if (g->IsButtonGump() && static_cast<CButtonGump*>(g)->buttonValue == 0x40000002)
            secondRowButton = g;
    ASSERT_NE(secondRowButton, nullptr);
    GumpRef<> kept(secondRowButton);
    CBillGump::ScrollDown(bill);
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_EQ(kept->y, 76);
    EXPECT_EQ(RowButtons(bill).size(), 6u);  // rows 2 to 4; row 1's went
    CBillGump::ScrollUp(bill);
    EXPECT_EQ(kept->y, 104);
    EXPECT_EQ(shop->list.firstRow, shop->list.head);
}

TEST_F(BillGumpTest, AHeldArrowStepsByTheScheduleUpToThePileOr999) {
    struct Case {
        uint16_t pile;
        int32_t calls;  // the press and its repeats
        int32_t quantity;
    };
    // From 1: the first nine calls add 1, the next ten 2, then 5 up to the 49th, then 10.
    const Case cases[] = {{5000, 1, 2},    {5000, 9, 10},  {5000, 10, 12},
                          {5000, 19, 30},  {5000, 20, 35}, {5000, 49, 180},
                          {5000, 50, 190}, {100, 50, 100}, {5000, 132, 999}};
    for (const Case& c : cases) {
        Good(stock, 0x40000001, c.pile, 1, "pear", 1);
        CShopGump* shop = OpenShop();
        shop->ChangeOffer(kShopStockLayer, 0x40000001, 1);
        CBillGump* bill = shop->bill;
        bill->repeatCount = 0;  // what pressing the row's button does
        for (int32_t i = 0; i < c.calls; ++i) Press(bill, CBillGump::More, 0x40000001);
        ASSERT_NE(shop->list.head, nullptr);
        EXPECT_EQ(shop->list.head->quantity, c.quantity) << c.pile << " " << c.calls;
        delete shop;
    }
}

TEST_F(BillGumpTest, PressingARowsArrowStepsItsOwnEntry) {
    CShopGump* shop = ShopWithChosen(2);
    CBillGump* bill = shop->bill;
    bill->repeatCount = 40;
    for (CGump* g = bill->firstChild; g; g = g->next) {
        if (!g->IsButtonGump()) continue;
        auto* button = static_cast<CButtonGump*>(g);
        if (button->buttonValue != 0x40000002 || button->x != 186) continue;
        button->OnLButtonDown(2, 2);
        button->OnLButtonUp(2, 2);
        break;
    }
    EXPECT_EQ(Chosen(shop), "1:1 2:2");
    EXPECT_EQ(bill->repeatCount, 1u);
}

TEST_F(BillGumpTest, LessByMoreThanTheQuantityRemovesTheRowAndMovesTheFirstRow) {
    CShopGump* shop = ShopWithChosen(3);
    CBillGump* bill = shop->bill;
    shop->ChangeOffer(kShopStockLayer, 0x40000003, 2);  // 3 of the last
    bill->OnThumbMove(2, 3, bill->thumb);
    ASSERT_EQ(shop->list.firstRow->serial, 0x40000003u);
    bill->repeatCount = 19;  // the next step is 5
    Press(bill, CBillGump::Less, 0x40000003);
    EXPECT_EQ(Chosen(shop), "1:1 2:1");
    EXPECT_EQ(shop->list.firstRow->serial, 0x40000002u);  // the one before the last
    EXPECT_EQ(RowButtons(bill), (std::vector<std::string>{"206,76,17 2", "186,76,17 2"}));
}

TEST_F(BillGumpTest, TheTotalIsSummedIn64BitsAndSkipsGoodsThatWent) {
    CItem* dear = Good(stock, 0x40000001, 999, 5000000, "crown", 1);
    Good(stock, 0x40000002, 10, 3, "pear", 2);
    CShopGump* shop = OpenShop();
    shop->ChangeOffer(kShopStockLayer, 0x40000001, 10);
    shop->list.head->quantity = 999;
    shop->ChangeOffer(kShopStockLayer, 0x40000002, 4);
    EXPECT_EQ(shop->bill->total, 4995000012u);
    // The crown leaves while an offer is out: it adds nothing.
    shop->frozen = 1;
    dear->Detach();
    shop->bill->UpdateTotal();
    EXPECT_EQ(shop->bill->total, 12u);
    dear->Release();
}

TEST_F(BillGumpTest, ClearingEmptiesTheListEvenWhileSigning) {
    CShopGump* shop = ShopWithChosen(3);
    CBillGump* bill = shop->bill;
    CBillGump::Sign(bill);
    // While signing, the arrows, the scroll hot spots and the shop's double clicks do nothing.
    Press(bill, CBillGump::More, 0x40000001);
    CBillGump::ScrollDown(bill);
    CShopGump::AddClicked(shop);
    EXPECT_EQ(Chosen(shop), "1:1 2:1 3:1");
    EXPECT_EQ(shop->list.firstRow, shop->list.head);
    CBillGump::Clear(bill);
    EXPECT_EQ(shop->list.head, nullptr);
    EXPECT_EQ(bill->total, 0u);
    EXPECT_TRUE(RowButtons(bill).empty());
}

TEST_F(BillGumpTest, AGoodWithoutANameShowsItsPriceAndAnEmptyName) {
    CItem* plain = Good(stock, 0x40000001, 10, 5, nullptr, 1);
    ASSERT_EQ(plain->priceText.GetText(), nullptr);
    CShopGump* shop = OpenShop();
    shop->ChangeOffer(kShopStockLayer, plain->serial, 1);
    // The shop's line " at 5gp" from x 82: its blank leaves the picture, the "a" is drawn.
    const Bitmap16* list = shop->frames[0].picture.get();
    EXPECT_NE(PixelOf(list, 82, 70), kInk);
    EXPECT_EQ(PixelOf(list, 86, 70), kInk);
    // The bill's first row: the quantity at x 34, no name at x 64, "at 5 g.p." below it.
    const Bitmap16* bill = shop->bill->frames[0].picture.get();
    EXPECT_EQ(PixelOf(bill, 34, 70), kInk);
    EXPECT_NE(PixelOf(bill, 64, 70), kInk);
    EXPECT_EQ(PixelOf(bill, 64, 83), kInk);
}

// The buy offer: vendor serial, flag 2, and per entry its layer, serial and quantity.
Bytes BuyItems(std::vector<std::tuple<uint8_t, uint32_t, uint16_t>> entries) {
    Bytes msg{0x3B, 0, 0, 0, 0, 0, 0x55, 2};
    for (auto [layer, serial, quantity] : entries) {
        msg.push_back(layer);
        for (int shift = 24; shift >= 0; shift -= 8) msg.push_back(uint8_t(serial >> shift));
        msg.push_back(uint8_t(quantity >> 8));
        msg.push_back(uint8_t(quantity));
    }
    msg[2] = static_cast<uint8_t>(msg.size());
    return msg;
}

TEST_F(BillGumpTest, TheSignatureIsWrittenSixColumnsAFrameAndSendsTheOfferOnce) {
    Good(stock, 0x40000001, 10, 7, "pear", 1);
    Good(singles, 0x40000002, 1, 90, "sword", 1);
    CShopGump* shop = OpenShop();
    shop->ChangeOffer(kShopStockLayer, 0x40000001, 3);
    shop->ChangeOffer(kShopSingleLayer, 0x40000002, 1);
    CBillGump* bill = shop->bill;
    std::snprintf(g_App->playerName, sizeof g_App->playerName, "%s", "Ab");
    bill->Tick();  // not signing: nothing
    CBillGump::Sign(bill);
    // "Ab" is 8 columns wide: the signature is 10; the first frame shows 6 of them.
    bill->Tick();
    const Bitmap16* face = bill->frames[0].picture.get();
    for (int32_t x = 72; x < 78; ++x) EXPECT_EQ(PixelOf(face, x, 194), kInk) << x;
    EXPECT_NE(PixelOf(face, 78, 194), kInk);
    EXPECT_TRUE(Sent().empty());
    bill->Tick();
    EXPECT_EQ(PixelOf(face, 79, 194), kInk);
    EXPECT_EQ(bill->signing, 0u);
    EXPECT_EQ(shop->frozen, 1u);
    EXPECT_EQ(Sent(), BuyItems({{26, 0x40000001, 3}, {27, 0x40000002, 1}}));
    bill->Tick();
    EXPECT_TRUE(Sent().empty());
    // The list stays for the player to change and sign again.
    EXPECT_EQ(Chosen(shop), "1:3 2:1");
}

TEST_F(BillGumpTest, AnEmptyNameSignsAsNoNameAndAnEmptyListSendsAnEmptyOffer) {
    CShopGump* shop = OpenShop();
    g_App->playerName[0] = 0;
    CBillGump::Sign(shop->bill);
    for (int i = 0; i < 10; ++i) shop->bill->Tick();
    EXPECT_STREQ(g_App->playerName, "NoName");
    EXPECT_EQ(Sent(), BuyItems({}));
}

TEST_F(BillGumpTest, TheSignatureStaysInsideASmallBill) {
    CShopGump* shop = ShopWithChosen(1);
    CBillGump* bill = shop->bill;
    bill->frames[0].picture = std::make_unique<Bitmap16>(80, 196);
    Bitmap16* face = bill->frames[0].picture.get();
    std::fill_n(face->Pixels(), face->PixelCount(), uint16_t{0});
    std::snprintf(g_App->playerName, sizeof g_App->playerName, "%s", "WWWWWWWWWW");
    CBillGump::Sign(bill);
    for (int i = 0; i < 30 && bill->signing; ++i) bill->Tick();
    EXPECT_EQ(bill->signing, 0u);
    // Two rows and eight columns of the signature fit; nothing is written past them.
    EXPECT_EQ(PixelOf(face, 79, 195), kInk);
    EXPECT_EQ(PixelOf(face, 71, 195), 0);
    EXPECT_FALSE(Sent().empty());
}

TEST_F(BillGumpTest, TheSellOfferCarriesTheCountAndEachSerialWithItsQuantity) {
    CShopGump* shop =
        OpenSellForm({{0x40000011, kGoodsGraphic, 0, 4, 7}, {0x40000012, kGoodsGraphic, 0, 9, 2}});
    shop->ChangeSellOffer(1, 5);
    shop->ChangeSellOffer(0, 9);
    EXPECT_EQ(Chosen(shop), "18:5 17:4");
    EXPECT_EQ(shop->bill->total, 5u * 2 + 4u * 7);
    CShopGump::SendOffer(shop);
    EXPECT_EQ(Sent(), (Bytes{0x9F, 0,    21, 0, 0,    0, 0x55, 0,    2, 0x40, 0,
                             0,    0x12, 0,  5, 0x40, 0, 0,    0x11, 0, 4}));
}

}  // namespace
