// CanWalk per call: on a busy tile (land and 32 statics stacked on the target and its source:
// tables, stairs and walls) against a quiet tile of land alone.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/MapFiles.h"
#include "fixtures/TileDataFile.h"
#include "shell/CApp.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/Heights.h"
#include "world/ObjectPlacement.h"

namespace {

constexpr int32_t kCentre = 100;
constexpr uint16_t kLand = 3, kTable = 0x300, kStair = 0x301, kWall = 0x302;
constexpr int32_t kStacked = 32;

struct Scene {
    fixtures::DataFilesEnvironment env;

    Scene() {
        const std::string folder = env.ProgramFolder();
        fixtures::WriteMinimalDataFiles(folder);
        fixtures::MapFile map;
        map.Fill(kCentre - 40, kCentre - 40, kCentre + 40, kCentre + 40, kLand, 0);
        map.Write(folder);
        // Block (12, 12) holds tiles 96-103: the busy tiles are (100, 100) and (101, 100).
        std::vector<fixtures::StaticFixture> block;
        const uint16_t kinds[3] = {kTable, kStair, kWall};
        for (int32_t i = 0; i < kStacked; ++i)
            for (int8_t x : {int8_t{4}, int8_t{5}})
                block.push_back({kinds[i % 3], x, 4, static_cast<int8_t>(4 * i - 60), 0});
        fixtures::WriteStatics(folder, {{12 * 512 + 12, block}});
        FixtureItem table, stair, wall;
        table.flags = 0x200;
        table.height = 3;
        stair.flags = 0x400;
        stair.height = 5;
        wall.flags = 0x40;
        wall.height = 2;
        fixtures::WriteFixtureFile(
            folder, "tiledata.mul",
            TileDataFile({}, {{kTable, table}, {kStair, stair}, {kWall, wall}}));
        env.Open();
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_WorldView->roofZ = kNoRoof;
        g_World.Construct();
        g_WorldMap.Construct();
        g_Player = new CPlayer(1, 400, 0);
        PlaceObject(g_Player, PackXY(kCentre, kCentre), 0);
        g_WorldMap->SetCenter(kCentre, kCentre, 0, 0);
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_CanWalkBusyTile(benchmark::State& state) {
    TheScene();
    int32_t z = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CanWalk(kCentre + 1, kCentre, 0, 2, z));
        benchmark::DoNotOptimize(z);
    }
}
BENCHMARK(BM_CanWalkBusyTile);

void BM_CanWalkQuietTile(benchmark::State& state) {
    TheScene();
    int32_t z = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CanWalk(kCentre + 1, kCentre + 10, 0, 2, z));
        benchmark::DoNotOptimize(z);
    }
}
BENCHMARK(BM_CanWalkQuietTile);

}  // namespace
