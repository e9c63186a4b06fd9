#pragma once
// The world of the map-files target and its probe: the tile data they load once, and the
// connection, the grid, the view, the map and the player that one input makes, taken down again
// the same way by both.
#include <cstdint>
#include <map>
#include <string>

#include "fixtures/TileDataFile.h"
#include "net/CConnection.h"
#include "shell/CApp.h"
#include "world/CItem.h"
#include "world/CPlayer.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/ObjectLists.h"

// Land tiles 0 to 15 textured 1 to 16; item n of 0 to 31 ten high with tile flag bit n alone.
inline std::string MapFilesTileData() {
    std::map<int, FixtureLand> land;
    for (int id = 0; id < 16; ++id) land[id] = {0, static_cast<uint16_t>(id + 1), "land"};
    std::map<int, FixtureItem> items;
    for (int id = 0; id < 32; ++id) {
        items[id].flags = 1u << id;
        items[id].height = 10;
        items[id].name = "item";
    }
    return TileDataFile(land, items);
}

inline void TearDownMapWorld() {
    for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 100000; ++guard)
        g_ObjectLists.newestObject->Release();
    for (int32_t guard = 0; g_ObjectLists.placedHead && guard < 100000; ++guard)
        g_ObjectLists.placedHead->Release();
    g_WorldMap->Reset();
    g_WorldMap.Destroy();
    g_WorldView.Destroy();
    g_WorldGrid.Destroy();
    delete g_App->connection;
    g_App->connection = nullptr;
    g_ObjectLists = ObjectLists{};
    g_Player = nullptr;
}
