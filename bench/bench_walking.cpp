// CanWalk per call: on a busy tile (land and 32 statics stacked on the target and its source:
// tables, stairs and walls) against a quiet tile of land alone.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "world/Heights.h"

namespace {

constexpr int32_t kCentre = kBenchCentre;
constexpr uint16_t kTable = 0x300, kStair = 0x301, kWall = 0x302;
constexpr int32_t kStacked = 32;

BenchStatics BusyTiles() {
    BenchStatics statics;
    const uint16_t kinds[3] = {kTable, kStair, kWall};
    for (int32_t i = 0; i < kStacked; ++i)
        for (int32_t x : {kCentre, kCentre + 1})
            AddStatic(statics, kinds[i % 3], x, kCentre, static_cast<int8_t>(4 * i - 60));
    return statics;
}

BenchWorld& TheScene() {
    FixtureItem table, stair, wall;
    table.flags = 0x200;
    table.height = 3;
    stair.flags = 0x400;
    stair.height = 5;
    wall.flags = 0x40;
    wall.height = 2;
    static BenchWorld world(BusyTiles(), {{kTable, table}, {kStair, stair}, {kWall, wall}});
    return world;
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
