#pragma once
// The world of one map-files input: the connection, the grid, the view, the map and the player
// it makes, taken down again the same way by the target and by its probe.
#include <cstdint>

#include "net/CConnection.h"
#include "shell/CApp.h"
#include "world/CItem.h"
#include "world/CPlayer.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/ObjectLists.h"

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
