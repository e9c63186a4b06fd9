#pragma once
// A vendor with its two shop containers and goods, the shop and bill art, block fonts, tile-data
// names, and a connection whose sent bytes a test reads.
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/TileDataFile.h"
#include "gump/CButtonGump.h"
#include "gump/CThumbGump.h"
#include "gump/SimpleGumpTestKit.h"
#include "ingame/CBillGump.h"
#include "ingame/CJournal.h"
#include "ingame/CShopGump.h"
#include "net/CConnection.h"
#include "world/CContainer.h"
#include "world/CMobile.h"
#include "world/TileData.h"

constexpr uint32_t kVendorSerial = 0x00000055;
constexpr uint16_t kGoodsGraphic = 0x0EED;  // tile-data name "coin"

class ShopFixture : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        std::map<uint32_t, PictureEntry> art;
        // The shop's pictures are big enough for the whole list, the bills for the signature.
        art[2160] = art[2162] = SolidArt(260, 250, 1);
        art[2161] = art[2163] = SolidArt(260, 240, 2);
        art[55] = art[56] = SolidArt(16, 20, 3);
        art[2088] = SolidArt(12, 16, 4);
        std::vector<std::optional<FixtureFont>> fonts(10, BlockFont());
        Open(art, fonts);
        g_TileData.Construct();
        FixtureItem coin;
        coin.name = "coin";
        const std::string group = ItemGroup(0, {{kGoodsGraphic % 32, coin}});
        ASSERT_TRUE(g_TileData->ApplyGroup(512 + kGoodsGraphic / 32,
                                           reinterpret_cast<const uint8_t*>(group.data()),
                                           static_cast<uint32_t>(group.size())));
        g_Journal.Clear();
        g_App->connection = new CConnection;
        vendor = new CMobile(kVendorSerial, 400, 0);
        stock = new CContainer(0x40000026, kShopContainerGraphic, 0);
        stock->Equip(vendor, kShopStockLayer);
        singles = new CContainer(0x40000027, kShopContainerGraphic, 0);
        singles->Equip(vendor, kShopSingleLayer);
    }
    void TearDown() override {
        delete g_App->connection;
        g_App->connection = nullptr;
        g_Journal.Clear();
        SimpleGumpFixture::TearDown();
        g_TileData.Destroy();
    }

    // A good of the container at x (the contents stay in ascending x), with its price and name.
    CItem* Good(CContainer* container, uint32_t serial, uint16_t amount, uint32_t price,
                const char* name, int16_t x) {
        CItem* item = CItem::Create(serial, kGoodsGraphic, 0);
        item->amount = amount;
        item->price = price;
        item->priceText.Assign(name);
        CContainer::AddItem(item, container, x, 0, 0);
        return item;
    }
    CShopGump* OpenShop() {
        auto* shop = new CShopGump(150, 5, vendor);
        shop->AddToParent(nullptr);
        return shop;
    }
    CShopGump* OpenSellForm(const std::vector<SellEntry>& entries) {
        auto* shop =
            new CShopGump(100, 0, vendor, static_cast<int32_t>(entries.size()), entries.data());
        shop->AddToParent(nullptr);
        return shop;
    }
    // The chosen quantities in list order, "serial:quantity".
    static std::string Chosen(const CShopGump* shop) {
        std::string out;
        for (const ShopListEntry* e = shop->list.head; e; e = e->next)
            out += (out.empty() ? "" : " ") + std::to_string(e->serial & 0xFF) + ":" +
                   std::to_string(e->quantity);
        return out;
    }
    // What went out on the connection since the last call.
    static Bytes Sent() {
        CConnection& c = *g_App->connection;
        Bytes sent(c.sendBuffer, c.sendBuffer + c.sendFill);
        c.sendFill = 0;
        return sent;
    }
    static std::string LastJournalLine() {
        return g_Journal.tail ? g_Journal.tail->text : "<none>";
    }
    // The bill's row buttons, front first: "x,y,h serial" each.
    static std::vector<std::string> RowButtons(const CBillGump* bill) {
        std::vector<std::string> out;
        for (CGump* g = bill->firstChild; g; g = g->next) {
            if (!g->IsButtonGump()) continue;
            auto* b = static_cast<CButtonGump*>(g);
            if (!b->hasValue) continue;
            out.push_back(std::to_string(b->x) + "," + std::to_string(b->y) + "," +
                          std::to_string(b->height) + " " + std::to_string(b->buttonValue & 0xFF));
        }
        return out;
    }

    CMobile* vendor = nullptr;
    CContainer* stock = nullptr;
    CContainer* singles = nullptr;
};
