#pragma once
// The bill of a shop window: the shopping list with quantities, prices, the total and (when
// buying) the player's money, two arrow buttons per row and the place for the signature. Signing
// writes the character's name out from left to right, and when it is complete the offer goes
// to the server.
#include <cstdint>
#include <memory>

#include "gump/CGump.h"
#include "gump/GumpRef.h"
#include "ingame/ShopWindowParts.h"

class CShopGump;
class CThumbGump;
struct ShopListEntry;

class CBillGump : public CGump {
public:
    // The bill of the shop, not linked.
    CBillGump(int32_t x, int32_t y, CShopGump* shop, bool sellForm);
    // Deletes the shop.
    ~CBillGump() override;

    // Repaints the rows and the totals, then places the rows' arrow buttons.
    void RedrawList();
    void UpdateTotal();
    // The arrow buttons of the rows shown: kept with their entry, moved, made or deleted.
    void PlaceRowButtons();

    // Button callbacks, each with the bill.
    static void ScrollUp(CGump* gump);
    static void ScrollDown(CGump* gump);
    static void More(CGump* gump);
    static void Less(CGump* gump);
    static void Sign(CGump* gump);
    static void Clear(CGump* gump);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    // Writes the next 6 columns of the signature; the complete signature sends the offer.
    void Tick() override;
    bool AcceptsDrop() override { return true; }
    bool IsBillGump() override { return true; }

    // The entry shown in the first row.
    ShopListEntry* CurrentEntry() const;

    static constexpr int32_t listLeft = 32, listTop = 66, listRight = 228, listBottom = 156;
    uint32_t sellForm = 0;
    uint32_t signing = 0;
    GumpRef<CShopGump> shop;
    // Summed in 64 bits: 999 pieces at a large price overflow 32.
    uint64_t total = 0;
    int32_t signatureShown = 0;
    CThumbGump* thumb = nullptr;
    ShopClick click;

private:
    // BillMore and BillLess: the pressed row's entry by the value its button wrote.
    void StepPressedRow(int32_t sign);
    void PlaceThumb();
    void MoveShopAlong();
    // The character's name in the signature's font ("NoName" when it has none).
    void DrawSignature();

    uint32_t doubleClickTime_ = 0;
    std::unique_ptr<Bitmap16> signature_;  // while signing
};
