#pragma once
// The small world of WorldTest with the terrain map's files: a map, statics, land tile data
// and art written by each test, then opened, and the terrain map built.
#include <optional>

#include "WorldTestSupport.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/MapFiles.h"
#include "fixtures/PictureEntries.h"
#include "world/CLandTile.h"
#include "world/CStretchedLandTile.h"
#include "world/CWorldMap.h"
#include "world/DirtyRects.h"
#include "world/ViewOffset.h"

class MapTest : public WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        files.emplace();
        fixtures::WriteMinimalDataFiles(files->ProgramFolder());
        g_ViewOffset = {};
        ClearDirtyRects();
    }
    void TearDown() override {
        if (g_WorldMap.Exists()) g_WorldMap->Reset();
        g_WorldMap.Destroy();
        WorldTest::TearDown();
        files.reset();
        ClearDirtyRects();
    }
    // Writes the map and statics, opens the data files and builds the terrain map, centred on
    // the player's tile as placing the player leaves it.
    void Open(const std::map<int32_t, std::vector<fixtures::StaticFixture>>& statics = {}) {
        map.Write(files->ProgramFolder());
        fixtures::WriteStatics(files->ProgramFolder(), statics);
        files->Open();
        g_WorldMap.Construct();
        CentreMapOnPlayer();
    }
    static void CentreMapOnPlayer() {
        g_WorldMap->centreX = g_Player->x;
        g_WorldMap->centreY = g_Player->y;
    }
    // Land tile id's texture id in the tile data.
    static void SetLandTexture(int32_t id, uint16_t texture) {
        FixtureLand land;
        land.texture = texture;
        const std::string bytes = LandGroup(0, {{id % kTileGroupRecords, land}});
        ASSERT_TRUE(g_TileData->ApplyGroup(id / kTileGroupRecords,
                                           reinterpret_cast<const uint8_t*>(bytes.data()),
                                           static_cast<uint32_t>(bytes.size())));
    }
    // The land tile linked at exactly (x, y), or null.
    static CRenderObj* LandAt(int32_t x, int32_t y) {
        for (CRenderObj* o = g_WorldGrid->CellHead(x, y); o; o = o->next)
            if (o->IsLand() && o->x == x && o->y == y) return o;
        return nullptr;
    }
    // The statics (not land, not mobiles) linked at exactly (x, y).
    static std::vector<CObject*> StaticsAt(int32_t x, int32_t y) {
        std::vector<CObject*> found;
        for (CRenderObj* o = g_WorldGrid->CellHead(x, y); o; o = o->next)
            if (o->IsObject() && !o->IsMobile() && o->x == x && o->y == y)
                found.push_back(static_cast<CObject*>(o));
        return found;
    }

    std::optional<fixtures::DataFilesEnvironment> files;
    fixtures::MapFile map;
};
