#pragma once
// A live gump manager over a display with the data files that the item windows read: gump art
// for containers, the trade, the stack picker, paperdolls and status gumps; item art and tile
// data for a handful of graphics; a world, the player and a connection whose sent bytes a test
// reads.
#include <map>
#include <string>
#include <vector>

#include "fixtures/TileDataFile.h"
#include "gump/SimpleGumpTestKit.h"
#include "net/CConnection.h"
#include "platform/headless/Headless.h"
#include "world/CContainer.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/TargetCursor.h"
#include "world/TileData.h"

// Item graphics, all in tile-data group 115 (3680 to 3711).
constexpr uint16_t kBackpackGraphic = 0x0E75;  // container art 60, worn in layer 21
constexpr uint16_t kChestGraphic = 0x0E76;     // container art 61
constexpr uint16_t kCoins = 3690;              // stackable, 10 x 8
constexpr uint16_t kRock = 3691;               // 30 x 20
constexpr uint16_t kPlank = 3692;              // 150 x 20
constexpr uint16_t kShirt = 3693;              // layer 5, animation 7
constexpr uint16_t kHair = 3694;               // layer 11
constexpr uint16_t kTunic = 3695;              // layer 13, animation 9
constexpr uint16_t kRobe = 3696;               // layer 22, animation 10
constexpr uint16_t kGreyShirt = 3697;          // layer 5, animation 7, only grey pixels hued
constexpr uint16_t kPants = 3698;              // layer 4, animation 12
constexpr uint16_t kCloak = 3699;              // layer 24, animation 13

// Colours of the item art and of the gump art.
constexpr uint16_t kCoinColour = 0x0011, kRockColour = 0x0022, kPlankColour = 0x0033;
constexpr uint16_t kChestColour = 0x0044, kBackColour = 0x0421;

constexpr uint32_t kPlayerSerial = 0x00000001;

inline PictureEntry SolidItemArt(uint16_t w, uint16_t h, uint16_t colour) {
    return PictureEntry{StaticArtFromPixels(w, h, std::vector<uint16_t>(size_t{w} * h, colour))};
}

class ItemWindowFixture : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        WriteArtFiles(ProgramFolder(), ItemArt());
        Open(GumpArt(), std::vector<std::optional<FixtureFont>>(4, TypedLineFont()));
        g_World.Construct();
        std::map<int, FixtureItem> items;  // ids 3680 to 3711
        auto item = [&](uint16_t graphic) -> FixtureItem& { return items[graphic - 3680]; };
        auto worn = [&](uint16_t graphic, uint32_t flags, uint8_t layer, uint16_t animation) {
            FixtureItem& record = item(graphic);
            record.flags = flags;
            record.layer = layer;
            record.animation = animation;
        };
        worn(kBackpackGraphic, kTileFlagContainer | kWearable, 21, 11);
        item(kChestGraphic).flags = kTileFlagContainer;
        item(kCoins).flags = kTileFlagStackable;
        worn(kShirt, kWearable, 5, 7);
        worn(kHair, kWearable, 11, 8);
        worn(kTunic, kWearable, 13, 9);
        worn(kRobe, kWearable, 22, 10);
        worn(kGreyShirt, kWearable | 0x40000, 5, 7);
        worn(kPants, kWearable, 4, 12);
        worn(kCloak, kWearable, 24, 13);
        const std::string group = ItemGroup(0, items);
        ASSERT_TRUE(g_TileData->ApplyGroup(kLandGroups + 115,
                                           reinterpret_cast<const uint8_t*>(group.data()),
                                           static_cast<uint32_t>(group.size())));
        g_App->connection = new CConnection;
        g_App->playerSerial = kPlayerSerial;
        player = new CPlayer(kPlayerSerial, 400, 0);
        player->x = player->y = 100;
        g_Player = player;
        StartSounds();
        g_TargetCursor = TargetCursor{};
        headless::SetTickCount(100000);
    }
    void TearDown() override {
        g_TargetCursor = TargetCursor{};
        while (Manager().head) delete Manager().head;
        g_Player = nullptr;
        delete player;
        delete g_App->connection;
        g_App->connection = nullptr;
        SimpleGumpFixture::TearDown();
        g_World.Destroy();
    }

    static std::map<uint32_t, PictureEntry> ItemArt() {
        return {{kFirstStaticArt + kCoins, SolidItemArt(10, 8, kCoinColour)},
                {kFirstStaticArt + kRock, SolidItemArt(30, 20, kRockColour)},
                {kFirstStaticArt + kPlank, SolidItemArt(150, 20, kPlankColour)},
                {kFirstStaticArt + kChestGraphic, SolidItemArt(20, 20, kChestColour)},
                {kFirstStaticArt + kBackpackGraphic, SolidItemArt(20, 20, kChestColour)},
                {kFirstStaticArt + kHair, SolidItemArt(20, 20, kChestColour)}};
    }
    // Gump art of the windows; the paperdoll's worn pictures are 40 x 60 from (0, 0) to
    // (39, 59), each of its own colour.
    static std::map<uint32_t, PictureEntry> GumpArt() {
        std::map<uint32_t, PictureEntry> art;
        art[60] = SolidArt(200, 180, kBackColour);
        art[61] = SolidArt(160, 140, kBackColour);
        art[66] = SolidArt(160, 180, kBackColour);
        art[80] = SolidArt(40, 20, 0x0055);
        art[82] = SolidArt(110, 62, kBackColour);
        art[2150] = SolidArt(300, 200, 0x0066);
        for (uint32_t id : {2151u, 2152u, 2153u, 2154u}) art[id] = SolidArt(12, 12, 0x0100 + id);
        art[2140] = SolidArt(150, 60, 0x0077);
        art[2117] = SolidArt(8, 8, 0x0088);
        for (uint32_t id : {2141u, 2142u, 2076u}) art[id] = SolidArt(20, 10, 0x0099);
        art[10] = SolidArt(262, 324, 1);
        art[11] = SolidArt(262, 324, 1);
        art[2000] = SolidArt(262, 324, 0x0200);
        art[2001] = SolidArt(262, 324, 0x0201);
        art[2002] = SolidArt(30, 20, 0x0202);
        for (uint32_t id = 2006; id <= 2033; ++id) art[id] = SolidArt(20, 20, 0x0300 + id - 2006);
        art[2030] = SolidArt(80, 20, 0x0203);
        art[12] = SolidArt(100, 200, 0x0400);
        art[13] = SolidArt(100, 200, 0x0401);
        for (uint32_t animation : {7u, 9u, 10u, 11u, 12u, 13u})
            art[50000 + animation] = SolidArt(40, 60, static_cast<uint16_t>(0x0500 + animation));
        art[60009] = SolidArt(40, 60, 0x0609);
        art[2050] = SolidArt(270, 140, 0x0700);
        art[2051] = SolidArt(160, 50, 0x0701);
        art[2052] = SolidArt(150, 50, 0x0702);
        art[2053] = SolidArt(109, 11, 0x0703);
        art[2054] = SolidArt(109, 11, 0x0704);
        art[2055] = SolidArt(160, 50, 0x0705);
        return art;
    }

    static Bytes Wire() {
        CConnection& c = *g_App->connection;
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
    static void ClearWire() { g_App->connection->sendFill = 0; }

    // A container at the player's feet, and an item put into a container at (x, y).
    static CContainer* NewContainer(uint32_t serial, uint16_t graphic) {
        auto* container = new CContainer(serial, graphic, 0);
        container->x = container->y = 100;
        return container;
    }
    static CItem* Put(CContainer* into, uint32_t serial, uint16_t graphic, int16_t x, int16_t y,
                      uint16_t amount = 1, uint16_t hue = 0) {
        CItem* item = CItem::Create(serial, graphic, 0);
        item->amount = amount;
        item->hue = hue;
        CContainer::AddItem(item, into, x, y, 0);
        return item;
    }

    static constexpr uint32_t kWearable = 0x400000;
    CPlayer* player = nullptr;
};
