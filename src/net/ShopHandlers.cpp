/*
 * Handles three shop messages: one puts prices and names on the items in a container, one opens
 * the sell form, and one unfreezes or closes a vendor's shop windows. The price list names no
 * items, so its entries are matched to the contents by position; the contents must already be
 * there, in the order of the entries.
 */
#include "net/ShopHandlers.h"

#include <vector>

#include "gump/CGumpManager.h"
#include "gump/GumpWalk.h"
#include "ingame/CBillGump.h"
#include "ingame/CShopGump.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "world/CContainer.h"
#include "world/CMobile.h"

namespace {

constexpr uint32_t kSellEntrySize = 12;
constexpr int32_t kSellFormX = 100, kSellFormY = 0;
constexpr uint8_t kGoOn = 1, kClose = 0;

}  // namespace

void OnMsgBuyPriceList(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint32_t serial = f.U32();
    const uint8_t count = f.U8();
    if (!f.Ok() || serial == 0) return;
    CItem* object = FindAnyObject(serial);
    if (!object || !object->IsContainer()) return;
    auto* item = static_cast<CContainer*>(object)->contents;
    for (uint32_t i = 0; i < count && item; ++i, item = static_cast<CItem*>(item->listNext)) {
        const uint32_t price = f.U32();
        const uint8_t length = f.U8();
        // The text's last byte stands for its end: a name of at most length - 1 characters.
        char name[256];
        // A length of 6 gives at most 5 characters. A length of 0 still needs size 1 for the
        // terminator, and 255, the largest, fits in name.
        f.Text(length, name, length ? length : 1);
        // Items priced before a failed read keep their new values.
        if (!f.Ok()) return;
        item->price = price;
        item->priceText.Assign(name[0] ? name : nullptr);
    }
}

void OnMsgSellList(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint32_t serial = f.U32();
    uint32_t count = f.U16();
    if (!f.Ok() || serial == 0) return;
    // Only the entries that the message holds.
    if (count > f.Left() / kSellEntrySize) count = f.Left() / kSellEntrySize;
    if (count == 0 || !g_GumpManager.Exists()) return;
    // Sized by what arrived: with 30 bytes left, a stated count of 5 has been cut to 2.
    std::vector<SellEntry> entries(count);
    for (SellEntry& e : entries) {
        e.serial = f.U32();
        e.graphic = f.U16();
        e.hue = f.U16();
        e.amount = f.U16();
        e.price = f.U16();
    }
    CMobile* vendor = FindMobile(serial);
    if (!f.Ok() || !vendor) return;
    CGumpManager& manager = *g_GumpManager;
    for (CGump* g = manager.head; g; g = g->next) {
        if (g->IsShopGump() && g->owner == vendor) {
            delete g;
            // g is gone, so the loop must end before it reads g->next.
            break;
        }
    }
    auto* shop =
        new CShopGump(kSellFormX, kSellFormY, vendor, static_cast<int32_t>(count), entries.data());
    shop->AddToParent(nullptr);
    shop->BringToFront(false);
}

void OnMsgBuyItems(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint32_t serial = f.U32();
    const uint8_t result = f.U8();
    if (!f.Ok() || !g_GumpManager.Exists()) return;
    CItem* vendor = FindAnyObject(serial);
    if (!vendor || (result != kGoOn && result != kClose)) return;
    CGumpManager& manager = *g_GumpManager;
    // The body may delete g, so the walk does not step through g->next here.
    for (GumpWalk walk(manager.head); CGump* g = walk.Next();) {
        if (!g->IsShopGump() || g->owner != vendor) continue;
        auto* shop = static_cast<CShopGump*>(g);
        if (result == kGoOn) {
            shop->frozen = 0;
            shop->RedrawList();
            if (CBillGump* bill = shop->bill) bill->RedrawList();
        } else {
            // The flag is raised just for this delete, then gets its earlier value back instead of
            // false, so that a teardown already under way stays marked.
            const bool wasTearingDown = manager.teardown;
            manager.teardown = true;
            delete shop;
            manager.teardown = wasTearingDown;
        }
    }
}
