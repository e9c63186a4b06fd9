#pragma once
// A small world for the object classes: tile data records set by the test, the cell grid and
// view, a player at a known tile, fonts for real overhead texts, and the real window gumps.
// Everything the test made is released at the end, so the pools start clean.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "fixtures/BlockFonts.h"
#include "fixtures/TileDataFile.h"
#include "gump/CGump.h"
#include "gump/CGumpManager.h"
#include "ingame/CContainerGump.h"
#include "ingame/CPaperdollGump.h"
#include "shell/CApp.h"
#include "shell/MainWndProc.h"
#include "support/TempFolder.h"
#include "world/CFontTable.h"
#include "world/CPlayer.h"
#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"
#include "world/TileData.h"
#include "world/WorldLight.h"

// A mobile's real paperdoll, linked at top level, whose face a repaint clears: Repainted tells
// whether one came since it was made.
class WatchedPaperdoll {
public:
    explicit WatchedPaperdoll(CMobile* mobile)
        : gump_(new CPaperdollGump(0, 0, nullptr, mobile, 1, 0, 0, "", 0)) {
        gump_->AddToParent(nullptr);
        gump_->frames[0].picture = std::make_unique<Bitmap16>(1, 1);
        gump_->frames[0].picture->Pixels()[0] = kMark;
    }
    bool Repainted() const { return gump_ && gump_->frames[0].picture->Pixels()[0] != kMark; }

private:
    static constexpr uint16_t kMark = 0x7777;
    GumpRef<CPaperdollGump> gump_;
};

class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_ClosingFlag = 0;
        g_ObjectLists = ObjectLists{};
        g_WorldLight = {};
        // A test that made the application (and perhaps its data folder) keeps it.
        ownsApp_ = !g_App.Exists();
        if (ownsApp_) g_App.Construct();
        if (!g_App->installFolder[0])
            std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                          folder_.Path().c_str());
        WriteBlockFonts(g_App->installFolder);
        g_FontTable.Construct();
        g_TileData.Construct();
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_GumpManager.Construct();
        g_Player = new CPlayer(1, 400, 0);
        PlaceAtTile(g_Player, 100, 100, 0);
    }

    void TearDown() override {
        // Everything goes back as the program would release it.
        for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 100000; ++guard)
            g_ObjectLists.newestObject->Release();
        for (int32_t guard = 0; g_ObjectLists.placedHead && guard < 100000; ++guard)
            g_ObjectLists.placedHead->Release();
        for (int32_t guard = 0; g_ObjectLists.previewHead && guard < 100000; ++guard)
            reinterpret_cast<CObject*>(g_ObjectLists.previewHead)->Release();
        EXPECT_EQ(g_Player, nullptr);
        g_GumpManager.Destroy();
        g_WorldView.Destroy();
        g_WorldGrid.Destroy();
        g_TileData.Destroy();
        g_FontTable.Destroy();
        if (ownsApp_) g_App.Destroy();
        g_ObjectLists = ObjectLists{};
        g_WorldLight = {};
    }

    // Sets the tile data of an item graphic.
    void SetTile(int32_t id, uint32_t flags, uint8_t weight = 0, uint8_t height = 0,
                 const char* name = "", uint8_t layer = 0) {
        FixtureItem& r = items_[id];
        r.flags = flags;
        r.weight = weight;
        r.height = height;
        r.layer = layer;
        r.name = name;
        ApplyItemGroup(id / kTileGroupRecords);
    }
    void SetStaticAmountAndHue(int32_t id, uint32_t amount, uint16_t staticHue) {
        items_[id].staticAmount = amount;
        items_[id].staticHue = staticHue;
        ApplyItemGroup(id / kTileGroupRecords);
    }

    static void PlaceAtTile(CObject* object, int32_t x, int32_t y, int32_t z) {
        PlaceObject(object, PackXY(x, y), z);
    }

private:
    void ApplyItemGroup(int32_t index) {
        std::map<int, FixtureItem> records;
        for (const auto& [id, record] : items_)
            if (id / kTileGroupRecords == index) records[id % kTileGroupRecords] = record;
        std::string group = ItemGroup(0, records);
        ASSERT_TRUE(g_TileData->ApplyGroup(kLandGroups + index,
                                           reinterpret_cast<const uint8_t*>(group.data()),
                                           static_cast<uint32_t>(group.size())));
    }

    std::map<int, FixtureItem> items_;
    TempFolder folder_;
    bool ownsApp_ = false;
};
