#pragma once
// A small world for the world object manager: the application with an unconnected,
// unscrambled connection (what the world sends stays in its send buffer), tile and animation
// data set by the test, the cell grid and view, the player placed at a known tile, barks that
// stand in for the real ones, and hooks that record what the world asks of later parts.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fixtures/TileDataFile.h"
#include "gump/CGump.h"
#include "gump/GumpHooks.h"
#include "net/CConnection.h"
#include "platform/headless/Headless.h"
#include "shell/AppHooks.h"
#include "shell/CApp.h"
#include "shell/MainWndProc.h"
#include "support/TempFolder.h"
#include "world/CAnimData.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/ObjectHooks.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"
#include "world/TileData.h"
#include "world/WorldHooks.h"

using Bytes = std::vector<uint8_t>;

// A bark that links itself as the newest of its owner's chain and unlinks when deleted, with the
// fields the world reads and writes.
class WorldTestBark : public CGump {
public:
    WorldTestBark(CObject* barkOwner, const char* barkText, uint16_t barkHue, uint16_t barkFont)
        : CGump(0, 0, nullptr, barkOwner, 1, 1, 1), text(barkText), hue(barkHue), font(barkFont) {
        older = barkOwner->overheadTexts.Get();
        barkOwner->overheadTexts = this;
    }
    ~WorldTestBark() override {
        auto* object = static_cast<CObject*>(owner);
        if (object->overheadTexts == this) object->overheadTexts = older;
        for (CGump* b = object->overheadTexts; b; b = static_cast<WorldTestBark*>(b)->older)
            if (static_cast<WorldTestBark*>(b)->older == this)
                static_cast<WorldTestBark*>(b)->older = older;
    }
    bool IsBarkGump() override { return true; }

    std::string text;
    uint16_t hue, font;
    uint32_t creationTick = 0, lifetime = 0;
    CGump* older = nullptr;
};

class WorldTest : public ::testing::Test {
public:
    static constexpr uint32_t kPlayerSerial = 0x00000100;
    static inline WorldTest* self_ = nullptr;

    void SetUp() override {
        self_ = this;
        headless::Reset();
        g_ClosingFlag = 0;
        g_ObjectLists = ObjectLists{};
        g_ObjectHooks = ObjectHooks{};
        g_WorldHooks = WorldHooks{};
        g_GumpHooks = GumpHooks{};
        g_FrameTickCount = 100000;
        g_FrameTime = 5000;
        g_ObjectHooks.newBark = [](CObject* owner, const char* text, uint16_t hue, uint16_t font,
                                   CGump*) -> CGump* {
            return new WorldTestBark(owner, text, hue, font);
        };
        g_ObjectHooks.olderBark = [](CGump* bark) -> CGump* {
            return static_cast<WorldTestBark*>(bark)->older;
        };
        g_WorldHooks.barkText = [](const CGump* bark, const char*& text, uint16_t& hue,
                                   uint16_t& font) {
            const auto* b = static_cast<const WorldTestBark*>(bark);
            text = b->text.c_str();
            hue = b->hue;
            font = b->font;
            return true;
        };
        g_WorldHooks.setBarkTimes = [](CGump* bark, uint32_t tick, uint32_t lifetime) {
            static_cast<WorldTestBark*>(bark)->creationTick = tick;
            static_cast<WorldTestBark*>(bark)->lifetime = lifetime;
        };
        g_GumpHooks.barkCreationTick = [](const CGump* bark) {
            return static_cast<const WorldTestBark*>(bark)->creationTick;
        };
        g_GumpHooks.barkLifetime = [](const CGump* bark) {
            return static_cast<const WorldTestBark*>(bark)->lifetime;
        };

        g_App.Construct();
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                      folder.Path().c_str());
        g_App->playerSerial = kPlayerSerial;
        g_App->connection = new CConnection;
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_WorldView->roofZ = kNoRoof;
        g_AnimData.Construct();
        g_World.Construct();
        g_Player = new CPlayer(kPlayerSerial, 400, 0);
        PlaceObject(g_Player, PackXY(100, 100), 0);
    }

    void TearDown() override {
        for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 100000; ++guard)
            g_ObjectLists.newestObject->Release();
        for (int32_t guard = 0; g_ObjectLists.placedHead && guard < 100000; ++guard)
            g_ObjectLists.placedHead->Release();
        g_World.Destroy();
        g_AnimData.Destroy();
        g_WorldView.Destroy();
        g_WorldGrid.Destroy();
        delete g_App->connection;
        g_App.Destroy();
        g_ObjectHooks = ObjectHooks{};
        g_WorldHooks = WorldHooks{};
        g_GumpHooks = GumpHooks{};
        g_ObjectLists = ObjectLists{};
        self_ = nullptr;
    }

    // Sets the tile data of an item graphic (the other records of its group keep theirs).
    void SetTile(int32_t id, const FixtureItem& item) {
        const int32_t group = id / kTileGroupRecords;
        items_[group][id % kTileGroupRecords] = item;
        const std::string bytes = ItemGroup(0, items_[group]);
        ASSERT_TRUE(g_TileData->ApplyGroup(kLandGroups + group,
                                           reinterpret_cast<const uint8_t*>(bytes.data()),
                                           static_cast<uint32_t>(bytes.size())));
    }
    void SetTileFlags(int32_t id, uint32_t flags, uint8_t height = 0) {
        FixtureItem item;
        item.flags = flags;
        item.height = height;
        SetTile(id, item);
    }
    void SetAnim(int32_t id, const FixtureAnim& anim) {
        const std::string bytes = AnimGroup(0, {{id % kAnimDataGroupRecords, anim}});
        ASSERT_TRUE(g_AnimData->ApplyGroup(id / kAnimDataGroupRecords,
                                           reinterpret_cast<const uint8_t*>(bytes.data()),
                                           static_cast<uint32_t>(bytes.size())));
    }

    // The server describes an object with a serial on the ground.
    static void Describe(uint32_t serial, uint16_t graphic, int32_t x, int32_t y, int32_t z = 0,
                         uint16_t amount = 1, uint8_t direction = 0, uint8_t status = 0,
                         uint16_t hue = 0) {
        g_World->CreateOrUpdateObject(serial, graphic, 0, amount, x, y, z, direction, hue, status);
    }
    static CMobile* Mobile(uint32_t serial) {
        CItem* found = g_World->FindObject(serial);
        return found && found->IsMobile() ? static_cast<CMobile*>(found) : nullptr;
    }
    static void MovePlayer(int32_t x, int32_t y) {
        g_Player->RemoveFromCell();
        g_Player->x = static_cast<int16_t>(x);
        g_Player->y = static_cast<int16_t>(y);
        g_Player->InsertIntoCell();
    }
    // Whether an object is linked in the cell list of its own tile.
    static bool InCellAt(const CRenderObj* object, int32_t x, int32_t y) {
        for (const CRenderObj* o = g_WorldGrid->CellHead(x, y); o; o = o->next)
            if (o == object) return true;
        return false;
    }

    // What went out on the connection, from the first byte.
    static Bytes Sent() {
        const CConnection& c = *g_App->connection;
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }

    TempFolder folder;
    std::vector<std::string> calls;

private:
    std::map<int32_t, std::map<int, FixtureItem>> items_;
};
