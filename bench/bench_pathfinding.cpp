// FindPath with walls to go around, against the frame-copy baseline: 20 tiles east past a wall
// across the way, and about 100 tiles along a corridor that winds three times across the land
// around the player.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "FrameCopyBaseline.h"
#include "world/CPathFinder.h"

namespace {

constexpr int32_t kCentre = kBenchCentre;
constexpr uint16_t kWall = 0x302;
// The land loaded around the centre ends 18 tiles away on each side.
constexpr int32_t kWest = kCentre - 18, kEast = kCentre + 18;

void AddWallAlongX(BenchStatics& statics, int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x <= x1; ++x) AddStatic(statics, kWall, x, y, 0);
}

BenchStatics Walls() {
    BenchStatics statics;
    // 20 tiles: a wall of 21 tiles across x = 100, from y = 101 to 121, south of the start.
    for (int32_t y = kCentre + 1; y <= kCentre + 21; ++y) AddStatic(statics, kWall, kCentre, y, 0);
    // 100 tiles: corridors along y = 84, 86 and 88 between walls, joined at alternate ends.
    AddWallAlongX(statics, 83, kWest, kEast);
    AddWallAlongX(statics, 85, kWest, kEast - 2);
    AddWallAlongX(statics, 87, kWest + 2, kEast);
    AddWallAlongX(statics, 89, kWest, kEast);
    return statics;
}

void TheScene() {
    FixtureItem wall;
    wall.flags = 0x40;
    wall.height = 20;
    static BenchWorld world(Walls(), {{kWall, wall}});
    if (!g_PathFinder.Exists()) g_PathFinder.Construct();
}

void RunSearch(benchmark::State& state, int32_t sx, int32_t sy, int32_t gx, int32_t gy) {
    TheScene();
    for (auto _ : state) {
        PathNode* reached = g_PathFinder->FindPath(sx, sy, 0, gx, gy, 0, kPathNodeLimit, 0);
        if (!reached) {
            state.SkipWithError("no path");
            return;
        }
        benchmark::DoNotOptimize(reached);
    }
    state.counters["expansions"] = g_PathFinder->expansions;
}

void BM_FindPath20TilesPastAWall(benchmark::State& state) {
    RunSearch(state, kCentre - 10, kCentre + 11, kCentre + 10, kCentre + 11);
}
BENCHMARK(BM_FindPath20TilesPastAWall);

void BM_FindPath100TilesAlongAWindingCorridor(benchmark::State& state) {
    RunSearch(state, kWest, 84, kEast, 88);
}
BENCHMARK(BM_FindPath100TilesAlongAWindingCorridor);

BENCHMARK(BM_MemcpyFrame);

}  // namespace
