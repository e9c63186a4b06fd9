#pragma once
// A vendor's shop window: a scrolling list of the goods on offer with their pictures, prices
// and the amounts still to be had, in its buy form (the items of the vendor's layer-26 and
// layer-27 containers) or its sell form (the player's goods of a sell list). Double-clicking a
// good puts it on the bill; the shop and its bill always live and die together.
#include <cstdint>
#include <vector>

#include "gump/CGump.h"
#include "gump/GumpRef.h"
#include "ingame/ShopOffers.h"
#include "ingame/ShopWindowParts.h"

class CBillGump;
class CMobile;
class CThumbGump;

class CShopGump : public CGump {
public:
    static constexpr int32_t kBillOffsetX = 170, kBillOffsetY = 214;

    // The buy form of the vendor's goods, with its bill linked at top level.
    CShopGump(int32_t x, int32_t y, CMobile* vendor);
    // The sell form of count entries (copied), with its bill linked at top level.
    CShopGump(int32_t x, int32_t y, CMobile* vendor, int32_t count, const SellEntry* entries);
    // Frees the list, releases the vendor's goods and deletes the bill.
    ~CShopGump() override;

    // The gump as a shop that follows its vendor's containers (not frozen), else null.
    static CShopGump* Following(CGump* gump);

    void RedrawList();
    // Adds delta to the chosen quantity of the buy form's item, or of the sell entry.
    void ChangeOffer(uint8_t layer, uint32_t serial, int32_t delta);
    void ChangeSellOffer(int32_t index, int32_t delta);
    // The vendor's containers changed: an entry for the serial is lowered to its pile or taken
    // off the list, with a system line saying so.
    void DropQuantity(uint32_t serial);
    // The server answered the offer: 1 lets the player go on, 0 closes the shop.
    void TakeAnswer(uint8_t result);
    // The player's money from the status record, shown on the buy bill.
    void SetPlayerMoney(uint32_t money);

    // Button callbacks, each with the shop.
    static void ScrollUp(CGump* gump);
    static void ScrollDown(CGump* gump);
    static void AddClicked(CGump* gump);
    // Sends the shopping list: MsgBuyItems or MsgSellItems.
    static void SendOffer(CGump* gump);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    bool AcceptsDrop() override { return true; }
    bool IsShopGump() override { return true; }

    CMobile* Vendor() const;
    VendorGoods Goods() const { return VendorGoods(Vendor()); }
    // The price of an entry's good, 0 when its item is gone.
    uint32_t PriceOf(const ShopListEntry& entry) const;
    // The name shown for an entry's good: the vendor's name of the item or the tile-data name
    // of the sell entry's graphic; empty when there is none.
    void NameOf(const ShopListEntry& entry, char* out, int32_t size) const;
    bool Signing() const;

    static constexpr int32_t listLeft = 30, listTop = 58, listRight = 228, listBottom = 236;
    // Goods are kept by serial: an item may leave the world while the window shows it.
    uint32_t topSerial = 0;        // buy form: the good shown first, 0 for the first one
    uint32_t highlightSerial = 0;  // buy form: the good last clicked
    uint8_t highlightLayer = kShopStockLayer;
    uint32_t sellForm = 0;
    uint32_t inLayer27 = 0;
    uint32_t itemClicked = 0;
    uint32_t frozen = 0;
    int32_t sellTop = 0, sellHighlight = 0;
    std::vector<SellEntry> sellEntries;
    ShoppingList list;
    uint32_t playerMoney = 0;
    CThumbGump* thumb = nullptr;
    GumpRef<CBillGump> bill;
    ShopClick click;

private:
    CShopGump(int32_t x, int32_t y, CMobile* vendor, bool sellForm);
    // The good shown first: the one of topSerial, or the first of the form's containers.
    ShopGood TopGood() const;
    // Calls visit(good or sell index, line height) for each line from the top.
    template <class Visit>
    void ForEachLine(Visit visit) const;
    // The line under a local point: a good, or a sell entry's index; false for none.
    bool LineAt(int32_t x, int32_t y, ShopGood& good, int32_t& sellIndex) const;
    void PlaceThumb();
    int32_t AvailableAmount(const ShopGood& good) const;
    void SetTop(const ShopGood& good);

    uint32_t doubleClickTime_ = 0;
};

// A horizontal rule of gump arts art, art + 1 (repeated) and art + 2 across the clip's width,
// limited to the clip; nothing when any of the three has no width.
void DrawShopSeparator(int32_t art, Bitmap16& picture, int32_t x, int32_t y, const Rect& clip);
