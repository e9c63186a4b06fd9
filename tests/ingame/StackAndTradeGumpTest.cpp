/*
 * Tests two item windows, one that splits a pile and one that trades with another mobile, by
 * calling their handlers and comparing fields, drawn pixels and bytes sent. The split window keeps
 * its amount within the pile whether it is typed or set by the slider, and confirming turns it
 * into a pick-up request. The trade window asks the server for changes and shows them only once
 * they come back through SetAcceptStates. Both are tied to world objects by links that must be
 * empty after the window closes, and opening either one clears the recorded bytes, so each check
 * sees only what the test caused.
 */
#include "ItemWindowsKit.h"
#include "gump/CThumbGump.h"
#include "gump/CToggleControlGump.h"
#include "ingame/CStackGump.h"
#include "ingame/CTradeGump.h"

namespace {

constexpr uint32_t kPack = 0x40000100;
constexpr uint32_t kPile = 0x40000200;

class StackGumps : public ItemWindowFixture {
protected:
    // The pile lies in a backpack, and its amount is the upper limit for everything chosen in the
    // gump.
    CStackGump* Open(uint16_t amount) {
        pack = NewContainer(kPack, kBackpackGraphic);
        pile = Put(pack, kPile, kCoins, 20, 20, amount);
        auto* gump = new CStackGump(10, 10, pile);
        gump->AddToParent(nullptr);
        ClearWire();
        return gump;
    }
    // Return closes the gump, so it may only be the last key; a further one would reach a deleted
    // object.
    static void Type(CStackGump* gump, const std::string& keys) {
        for (char c : keys) gump->OnKey(static_cast<uint8_t>(c));
    }
    CContainer* pack = nullptr;
    CItem* pile = nullptr;
};

TEST_F(StackGumps, TypedDigitsReplaceTheAmountAndNeverPassThePile) {
    struct Case {
        const char* keys;
        const char* text;
        int32_t amount;
    };
    const Case cases[] = {
        {"3", "3", 3},       {"300", "30", 30},  // 300 is more than 250: the last digit is refused
        {"0", "", 0},                            // no leading zero
        {"25\b", "2", 2},    {"\b", "", 0},      // the first key empties the text, even Backspace
        {"250", "250", 250}, {"2x5", "25", 25},  // other keys do nothing
    };
    // A new gump for each case, because only the first key after opening replaces the text; later
    // keys add to it. So 25 and Backspace leave 2, while Backspace alone leaves nothing.
    for (const Case& c : cases) {
        CStackGump* gump = Open(250);
        Type(gump, c.keys);
        EXPECT_STREQ(gump->amountText, c.text) << c.keys;
        EXPECT_EQ(gump->amount, c.amount) << c.keys;
        delete gump;
    }
}

TEST_F(StackGumps, TheSliderChoosesItsShareOfThePile) {
    CStackGump* gump = Open(250);
    EXPECT_STREQ(gump->amountText, "250");
    // Position 50 on a track of 100 gives 250 * 50 / 100 = 125.
    gump->OnThumbMove(50, 100, gump->thumb);
    EXPECT_EQ(gump->amount, 125);
    EXPECT_STREQ(gump->amountText, "125");
    // The length is the divisor, so 0 needs its own answer: an amount of 0.
    gump->OnThumbMove(0, 0, gump->thumb);  // a track without length
    EXPECT_EQ(gump->amount, 0);
}

TEST_F(StackGumps, TheAmountTextHoldsTheLargestPile) {
    // 65535 is the largest 16-bit amount and needs five digits and a terminator in the text.
    CStackGump* gump = Open(65535);
    EXPECT_STREQ(gump->amountText, "65535");
    Type(gump, "65535");
    EXPECT_EQ(gump->amount, 65535);
}

TEST_F(StackGumps, EnterPicksTheChosenAmountUpAndClosesTheGump) {
    // Held by reference because Return deletes the gump, and the test has to ask afterwards
    // whether it is gone.
    GumpRef<> gump(Open(250));
    Type(static_cast<CStackGump*>(gump.Get()), "30\r");
    EXPECT_FALSE(gump);
    // The pile's serial and then the amount, high byte first: 0x001E is 30.
    EXPECT_EQ(Wire(), (Bytes{0x07, 0x40, 0x00, 0x02, 0x00, 0x00, 0x1E}));
    EXPECT_EQ(g_World->pickUpPending, 1u);
}

TEST_F(StackGumps, AnAmountOfNothingClosesTheGumpWithoutAPickUp) {
    GumpRef<> gump(Open(250));
    // Backspace as the first key empties the text, so the amount is 0 when the gump is confirmed.
    Type(static_cast<CStackGump*>(gump.Get()), "\b");
    StackGumpOk(gump);
    EXPECT_FALSE(gump);
    EXPECT_TRUE(Wire().empty());
    EXPECT_EQ(pile->stackGump.Get(), nullptr);
}

TEST_F(StackGumps, TheGumpHoldsTheFocusAndFollowsThePointerWhileHeld) {
    CStackGump* gump = Open(250);
    EXPECT_EQ(Manager().focus.Get(), gump);
    EXPECT_EQ(pile->stackGump.Get(), gump);
    gump->HoldOnPointer();
    EXPECT_EQ(Captured(), gump);
    // The gump hangs on the pointer by its centre. Moving 7 right and 3 down of that point takes
    // it from 10, 10 to 17, 13.
    gump->OnMouseMove(gump->width / 2 + 7, gump->height / 2 + 3);
    EXPECT_EQ(gump->x, 17);
    EXPECT_EQ(gump->y, 13);
    gump->OnLButtonUp(0, 0);
    EXPECT_EQ(Captured(), nullptr);
}

TEST_F(StackGumps, TheCaretShowsOnlyWhileTheGumpHoldsTheFocus) {
    CStackGump* gump = Open(250);
    // Fetched once and read after each change of focus, so redrawing has to paint into this same
    // picture and not replace it.
    const Bitmap16* face = gump->frames[0].picture.get();
    // "250" from x 29 is 12 wide; the caret stands at 12 + 30.
    EXPECT_EQ(PixelOf(face, 29, 42), kInk);
    EXPECT_EQ(PixelOf(face, 42, 42), kInk);
    Manager().ReleaseFocus();
    // Losing the focus repaints the face: the caret's column shows the background again while the
    // digits stay.
    EXPECT_EQ(PixelOf(face, 42, 42), 0x0077);
    EXPECT_EQ(PixelOf(face, 29, 42), kInk);
    gump->OnLButtonDown(5, 5);
    EXPECT_EQ(Manager().focus.Get(), gump);
    EXPECT_EQ(PixelOf(face, 42, 42), kInk);
}

class TradeGumps : public ItemWindowFixture {
protected:
    void SetUp() override {
        ItemWindowFixture::SetUp();
        partner = new CMobile(0x00000055, 400, 0);
        NewContainer(kOwnOffer, kChestGraphic);
        NewContainer(kTheirOffer, kChestGraphic);
    }
    // The trade windows were built on the partner, so they are deleted before it is released.
    void TearDown() override {
        while (Manager().head) delete Manager().head;
        partner->Release();
        ItemWindowFixture::TearDown();
    }
    CTradeGump* Open(uint32_t own = kOwnOffer, const char* name = "Bob") {
        auto* trade = new CTradeGump(partner, own, kTheirOffer, name);
        trade->AddToParent(nullptr);
        ClearWire();
        return trade;
    }
    // A message of 17 bytes (0x11): the action, the serial of the own offer and the accept flag.
    // The serial is written out, so the result only fits a trade opened with kOwnOffer.
    static Bytes TradeBytes(uint8_t action, uint8_t accept) {
        return {0x6F, 0x00, 0x11, action, 0x40, 0x00, 0x03, 0x01, 0, 0, 0, accept, 0, 0, 0, 0, 0};
    }
    static constexpr uint32_t kOwnOffer = 0x40000301, kTheirOffer = 0x40000302;
    CMobile* partner = nullptr;
};

TEST_F(TradeGumps, TheTwoOffersSitSideBySideWithTheirBoxes) {
    CTradeGump* trade = Open();
    ASSERT_NE(trade->ownContainer.Get(), nullptr);
    ASSERT_NE(trade->partnerContainer.Get(), nullptr);
    EXPECT_EQ(trade->ownContainer->x, 46);
    EXPECT_EQ(trade->ownContainer->y, 88);
    EXPECT_EQ(trade->partnerContainer->x, 192);
    EXPECT_EQ(trade->partnerContainer->y, 71);
    EXPECT_EQ(trade->ownContainer->width, 110);  // art 82
    EXPECT_EQ(trade->ownAccept->x, 52);
    EXPECT_EQ(trade->partnerAccept->x, 266);
    EXPECT_EQ(trade->partnerAccept->disabled, 1u);
    EXPECT_EQ(partner->tradeGump.Get(), trade);
    EXPECT_STREQ(trade->partnerName, "Bob");
    EXPECT_FALSE(trade->ClosesOnEscape());
}

TEST_F(TradeGumps, TheOwnBoxAsksTheServerAndKeepsShowingItsStateUntilTheAnswer) {
    CTradeGump* trade = Open();
    CToggleControlGump* box = trade->ownAccept;
    box->OnLButtonDown(1, 1);
    box->OnLButtonUp(1, 1);
    // Action 2 carries the state asked for, the opposite of the one shown: 1 while the box is
    // clear, 0 once it is set.
    EXPECT_EQ(Wire(), TradeBytes(2, 1));
    EXPECT_EQ(box->state, 0u);
    trade->SetAcceptStates(true, true);
    EXPECT_EQ(box->state, 1u);
    EXPECT_EQ(trade->partnerAccept->state, 1u);
    ClearWire();
    box->OnLButtonDown(1, 1);
    box->OnLButtonUp(1, 1);
    EXPECT_EQ(Wire(), TradeBytes(2, 0));
    EXPECT_EQ(box->state, 1u);
    // The partner's box takes no clicks.
    ClearWire();
    trade->partnerAccept->OnLButtonDown(1, 1);
    trade->partnerAccept->OnLButtonUp(1, 1);
    EXPECT_TRUE(Wire().empty());
}

TEST_F(TradeGumps, ARightClickAsksToCancelAndTheWindowStays) {
    GumpRef<> trade(Open());
    trade->OnRButtonUp(5, 5);
    EXPECT_TRUE(trade);
    // Action 1 asks to cancel; the click itself must not close the window.
    EXPECT_EQ(Wire(), TradeBytes(1, 0));
}

TEST_F(TradeGumps, WithoutTheOwnOfferNothingIsAskedAndARightClickCloses) {
    // Also covers a null name, which has to become an empty text.
    GumpRef<CTradeGump> trade(Open(0x40000999, nullptr));  // no such container; no name
    EXPECT_EQ(trade->ownContainer.Get(), nullptr);
    EXPECT_STREQ(trade->partnerName, "");
    trade->ownAccept->OnLButtonDown(1, 1);
    trade->ownAccept->OnLButtonUp(1, 1);
    trade->OnRButtonUp(5, 5);
    EXPECT_FALSE(trade);
    EXPECT_TRUE(Wire().empty());
}

TEST_F(TradeGumps, ALongNameIsCutToTheField) {
    CTradeGump* trade = Open(kOwnOffer, "A name of well over thirty-one characters");
    // 31 characters are kept, the last being the blank after "one", and the terminator follows.
    EXPECT_STREQ(trade->partnerName, "A name of well over thirty-one ");
}

TEST_F(TradeGumps, ClosingReleasesBothOffersAfterTheirWindows) {
    CItem* coin =
        Put(static_cast<CContainer*>(g_World->FindObject(kOwnOffer)), 0x40000400, kCoins, 5, 5);
    (void)coin;
    // Deleting the window must also take both containers out of the world, along with the coin
    // inside one of them.
    delete Open();
    EXPECT_EQ(g_World->FindObject(kOwnOffer), nullptr);
    EXPECT_EQ(g_World->FindObject(kTheirOffer), nullptr);
    EXPECT_EQ(g_World->FindObject(0x40000400), nullptr);
    EXPECT_EQ(partner->tradeGump.Get(), nullptr);
}

TEST_F(TradeGumps, TheMobilesOwnBodyIsNoOffer) {
    // This serial does belong to a world object. Taken as an offer, the player would be released
    // when the window closes, so the link has to stay empty.
    CTradeGump* trade = Open(kPlayerSerial);
    EXPECT_EQ(trade->ownContainer.Get(), nullptr);
    delete trade;
    EXPECT_EQ(g_Player, player);
}

}  // namespace
