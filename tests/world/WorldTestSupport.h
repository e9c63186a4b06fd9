#pragma once
// A small world for the world object manager: the application with an unconnected,
// unscrambled connection (what the world sends stays in its send buffer), tile and animation
// data set by the test, the cell grid and view, the player placed at a known tile, the gump
// manager and fonts for real overhead texts, and the journal emptied.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fixtures/BlockFonts.h"
#include "fixtures/TileDataFile.h"
#include "gump/CBarkGump.h"
#include "gump/CGumpManager.h"
#include "ingame/CJournal.h"
#include "net/CConnection.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/MainWndProc.h"
#include "support/TempFolder.h"
#include "world/CAnimData.h"
#include "world/CFontTable.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"
#include "world/TileData.h"
#include "world/WorldLight.h"

using Bytes = std::vector<uint8_t>;

class WorldTest : public ::testing::Test {
public:
    static constexpr uint32_t kPlayerSerial = 0x00000100;
    static inline WorldTest* self_ = nullptr;

    void SetUp() override {
        self_ = this;
        headless::Reset();
        g_ClosingFlag = 0;
        g_ObjectLists = ObjectLists{};
        g_WorldLight = {};
        g_Journal.Clear();
        g_Journal.SetNextLine(kJournalPlain, nullptr);
        g_FrameTickCount = 100000;
        g_FrameTime = 5000;
        g_App.Construct();
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                      folder.Path().c_str());
        g_App->playerSerial = kPlayerSerial;
        g_App->connection = new CConnection;
        WriteBlockFonts(folder.Path());
        g_FontTable.Construct();
        g_GumpManager.Construct();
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
        g_GumpManager.Destroy();
        g_FontTable.Destroy();
        delete g_App->connection;
        g_App.Destroy();
        g_Journal.Clear();
        g_WorldLight = {};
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

private:
    std::map<int32_t, std::map<int, FixtureItem>> items_;
};
