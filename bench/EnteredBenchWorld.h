#pragma once
// A world for the benchmarks, as the program has it once the player has entered: the caller
// writes its data folder, then Enter opens the files and builds the grid, the view, the world
// and the terrain map around the player.
#include <cstdint>
#include <string>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "shell/CApp.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/ObjectPlacement.h"

struct EnteredBenchWorld {
    fixtures::DataFilesEnvironment env;

    // The program folder with the files every start needs; the caller adds its own.
    EnteredBenchWorld() { fixtures::WriteMinimalDataFiles(env.ProgramFolder()); }
    const std::string& Folder() const { return env.ProgramFolder(); }

    // The player (serial 1, body 400) at tile (x, y), z 0, with the map centred on it.
    void Enter(int32_t x, int32_t y) {
        env.Open();
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_WorldView->roofZ = kNoRoof;
        g_World.Construct();
        g_WorldMap.Construct();
        g_Player = new CPlayer(1, 400, 0);
        PlaceObject(g_Player, PackXY(x, y), 0);
        g_WorldMap->SetCenter(x, y, 0, 0);
    }
};
