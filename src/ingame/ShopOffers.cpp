/*
 * Keeps the goods chosen in a shop and walks the goods a vendor wears for sale. ShoppingList owns
 * a singly linked list of entries and keeps firstRow on a live entry as entries go. VendorGoods
 * owns nothing: it reads the vendor's two containers afresh at each call, so goods that have gone
 * simply stop being found. The two meet through the serial and through Limit, whose result has the
 * form Change expects.
 */
#include "ingame/ShopOffers.h"

#include <algorithm>

#include "world/CContainer.h"
#include "world/CMobile.h"

namespace {

constexpr uint32_t kMostRepeats = 100;

}  // namespace

int32_t QuantityStep(uint32_t& repeatCount) {
    // Raised before the step is chosen, so from 0 the first nine calls give 1 and the tenth gives
    // 2. The cap keeps a long hold from counting on without end.
    if (repeatCount < kMostRepeats) ++repeatCount;
    if (repeatCount < 10) return 1;
    if (repeatCount < 20) return 2;
    if (repeatCount < 50) return 5;
    return 10;
}

ShoppingList::~ShoppingList() {
    while (ShopListEntry* entry = head) {
        // Steps on before the delete, since the entry's next pointer is gone afterwards.
        head = entry->next;
        delete entry;
    }
}

ShopListEntry* ShoppingList::Find(uint32_t serial) const {
    for (ShopListEntry* e = head; e; e = e->next)
        if (e->serial == serial) return e;
    return nullptr;
}

// Null for the head and for an entry not in the list. Asked for null, it gives the last entry,
// whose next is null.
ShopListEntry* ShoppingList::Before(const ShopListEntry* entry) const {
    for (ShopListEntry* e = head; e; e = e->next)
        if (e->next == entry) return e;
    return nullptr;
}

bool ShoppingList::Change(uint8_t layer, uint32_t serial, uint16_t sellIndex, int32_t delta,
                          int32_t limit) {
    const int32_t most = std::min(limit, kMaxShopQuantity);
    ShopListEntry* entry = Find(serial);
    if (!entry) {
        if (delta <= 0 || most <= 0) return false;
        auto* added = new ShopListEntry{layer, serial, sellIndex,
                                        static_cast<uint16_t>(std::min(delta, most)), nullptr};
        if (!head) {
            head = firstRow = added;
        } else {
            ShopListEntry* last = head;
            while (last->next) last = last->next;
            last->next = added;
        }
        return true;
    }
    // With quantity 5, delta 10 and limit 12 the result is 12. A limit of 0 gives a quantity below
    // 1, so it removes the entry even for a positive delta.
    const int32_t quantity = std::min(int32_t{entry->quantity} + delta, most);
    if (quantity < 1)
        Remove(entry);
    else
        entry->quantity = static_cast<uint16_t>(quantity);
    return true;
}

void ShoppingList::Remove(ShopListEntry* entry) {
    ShopListEntry* before = Before(entry);
    // Done while the entry is still linked. In a list A, B, C with C as first row, removing C
    // moves the row to B; removing a sole entry leaves both firstRow and head null.
    if (firstRow == entry) firstRow = entry->next ? entry->next : before;
    if (before)
        before->next = entry->next;
    else if (head == entry)
        head = entry->next;
    delete entry;
}

int32_t ShoppingList::Count() const {
    int32_t count = 0;
    for (const ShopListEntry* e = head; e; e = e->next) ++count;
    return count;
}

// 0 stands for the first entry and for a missing one alike, so a caller that must tell them apart
// needs Find.
int32_t ShoppingList::IndexOf(const ShopListEntry* entry) const {
    int32_t index = 0;
    for (const ShopListEntry* e = head; e; e = e->next, ++index)
        if (e == entry) return index;
    return 0;
}

ShopListEntry* ShoppingList::At(int32_t index) const {
    ShopListEntry* e = head;
    // Stops on the last entry instead of running off the end; a negative index gives the head.
    for (; e && e->next && index > 0; --index) e = e->next;
    return e;
}

CContainer* VendorGoods::Container(uint8_t layer) const {
    // The range check comes before the layer is used as an array index.
    if (!vendor_ || layer >= kLayerCount) return nullptr;
    CItem* worn = vendor_->layers[layer];
    return worn && worn->IsContainer() ? static_cast<CContainer*>(worn) : nullptr;
}

CItem* VendorGoods::First(uint8_t layer) const {
    CContainer* container = Container(layer);
    return container ? container->contents : nullptr;
}

ShopGood VendorGoods::Next(const ShopGood& good, bool crossing) const {
    if (!good) return {};
    if (auto* next = static_cast<CItem*>(good.item->listNext)) return {next, good.layer};
    // Crosses only from the end of the stock container. If the single-piece container is empty the
    // result holds no item and tests false, which ends the caller's loop.
    if (crossing && good.layer == kShopStockLayer)
        return {First(kShopSingleLayer), kShopSingleLayer};
    return {};
}

// Never crosses back: before the first single piece it gives an empty good, not the last stock
// item.
ShopGood VendorGoods::Previous(const ShopGood& good) const {
    if (!good) return {};
    return {static_cast<CItem*>(good.item->listPrev), good.layer};
}

CItem* VendorGoods::Find(uint8_t layer, uint32_t serial) const {
    for (CItem* item = First(layer); item; item = static_cast<CItem*>(item->listNext))
        if (item->serial == serial) return item;
    return nullptr;
}

ShopGood VendorGoods::FindAny(uint32_t serial) const {
    for (uint8_t layer : {kShopStockLayer, kShopSingleLayer})
        if (CItem* item = Find(layer, serial)) return {item, layer};
    return {};
}

int32_t VendorGoods::Limit(uint8_t layer, uint32_t serial) const {
    const CItem* item = Find(layer, serial);
    if (!item) return 0;
    return layer == kShopSingleLayer ? 1 : item->amount;
}

int32_t VendorGoods::Count() const {
    int32_t count = 0;
    // Each container is walked without crossing; crossing here would count the single pieces
    // twice.
    for (ShopGood g{First(kShopStockLayer), kShopStockLayer}; g; g = Next(g, false)) ++count;
    for (ShopGood g{First(kShopSingleLayer), kShopSingleLayer}; g; g = Next(g, false)) ++count;
    return count;
}

ShopGood VendorGoods::At(int32_t index) const {
    ShopGood good{First(kShopStockLayer), kShopStockLayer};
    // Next crosses only from an existing stock item, so an empty stock container has to be skipped
    // here.
    if (!good) good = {First(kShopSingleLayer), kShopSingleLayer};
    // With 3 stock items and 2 single pieces, index 3 is the first single piece and index 5 gives
    // an empty good, unlike ShoppingList::At, which holds to the last entry.
    for (; good && index > 0; --index) good = Next(good, true);
    return good;
}

int32_t VendorGoods::IndexOf(const ShopGood& wanted) const {
    int32_t index = 0;
    ShopGood good{First(kShopStockLayer), kShopStockLayer};
    if (!good) good = {First(kShopSingleLayer), kShopSingleLayer};
    for (; good; good = Next(good, true), ++index)
        if (good.item == wanted.item) return index;
    return 0;
}
