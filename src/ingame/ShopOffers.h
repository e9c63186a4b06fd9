#pragma once
// What a shop window offers to buy or sell: the shopping list of chosen goods with the bill's
// first row, the quantity steps of held arrows and repeated double clicks, and the vendor's
// goods of the buy form.
#include <cstdint>

#include "net/BuildSources.h"

class CContainer;
class CItem;
class CMobile;

// One good of a sell list, as the server sent it (in host order).
struct SellEntry {
    uint32_t serial = 0;
    uint16_t graphic = 0;
    uint16_t hue = 0;
    uint16_t amount = 0;  // how many the player has
    uint16_t price = 0;   // per piece
};

constexpr int32_t kMaxShopQuantity = 999;
constexpr uint8_t kShopStockLayer = 26;   // piles: as many as the pile holds
constexpr uint8_t kShopSingleLayer = 27;  // single pieces: at most one of each

// Raises the repeat count by 1 while it is below 100, then gives the step it stands for: 1
// below 10, 2 from 10, 5 from 20, 10 from 50.
int32_t QuantityStep(uint32_t& repeatCount);

// The chosen goods, in the order first chosen, and the entry that the bill shows first.
class ShoppingList {
public:
    ShoppingList() = default;
    ~ShoppingList();
    ShoppingList(const ShoppingList&) = delete;
    ShoppingList& operator=(const ShoppingList&) = delete;

    ShopListEntry* Find(uint32_t serial) const;
    // Adds delta to the quantity of the good with the serial, held to limit and 999; a new
    // entry is made only for a positive delta and a limit above 0, a quantity below 1 removes
    // the entry. False when nothing changed.
    bool Change(uint8_t layer, uint32_t serial, uint16_t sellIndex, int32_t delta, int32_t limit);
    // Unlinks and frees the entry; the first row moves to its next entry, or to the one before
    // it when it was the last.
    void Remove(ShopListEntry* entry);

    int32_t Count() const;
    // The position of the entry in the list, 0 for none.
    int32_t IndexOf(const ShopListEntry* entry) const;
    // The entry at a position; the last for positions past the end, null when empty.
    ShopListEntry* At(int32_t index) const;
    ShopListEntry* Before(const ShopListEntry* entry) const;

    ShopListEntry* head = nullptr;
    ShopListEntry* firstRow = nullptr;  // the bill's first row
};

// The vendor's goods of a buy form: the items of the containers worn on layers 26 and 27,
// walked as one list (the layer-26 items first).
struct ShopGood {
    CItem* item = nullptr;
    uint8_t layer = kShopStockLayer;
    explicit operator bool() const { return item != nullptr; }
};

class VendorGoods {
public:
    explicit VendorGoods(CMobile* vendor) : vendor_(vendor) {}

    // The vendor's container of the layer, when it wears one there.
    CContainer* Container(uint8_t layer) const;
    CItem* First(uint8_t layer) const;
    // The good after (or before) one, crossing from the layer-26 container into the layer-27
    // one only when crossing is set.
    ShopGood Next(const ShopGood& good, bool crossing) const;
    ShopGood Previous(const ShopGood& good) const;
    // The item with the serial in the container of the layer, or null when it is gone.
    CItem* Find(uint8_t layer, uint32_t serial) const;
    // The good with the serial in either container.
    ShopGood FindAny(uint32_t serial) const;
    // The most of a good that may be chosen: 1 for a single piece, the pile's amount (0 once
    // it is gone) for the others.
    int32_t Limit(uint8_t layer, uint32_t serial) const;
    int32_t Count() const;
    // The good at a position counting through both containers; IndexOf is 0 for none.
    ShopGood At(int32_t index) const;
    int32_t IndexOf(const ShopGood& good) const;

private:
    CMobile* vendor_;
};
