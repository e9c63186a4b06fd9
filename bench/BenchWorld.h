#pragma once
// The world the walking and path benchmarks run in: flat land of id 3 at height 0 for 40 tiles
// around the player at (100, 100), the statics and item tile data a benchmark gives, the cell
// grid, view, world and terrain map, all built from the fixtures' data files.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "EnteredBenchWorld.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/MapFiles.h"
#include "fixtures/TileDataFile.h"

constexpr int32_t kBenchCentre = 100;
constexpr uint16_t kBenchLand = 3;

using BenchStatics = std::map<int32_t, std::vector<fixtures::StaticFixture>>;

// A static of the graphic at tile (x, y, z), filed under its map block.
inline void AddStatic(BenchStatics& statics, uint16_t graphic, int32_t x, int32_t y, int8_t z) {
    statics[(x >> 3) * 512 + (y >> 3)].push_back(
        {graphic, static_cast<int8_t>(x & 7), static_cast<int8_t>(y & 7), z, 0});
}

struct BenchWorld : EnteredBenchWorld {
    BenchWorld(const BenchStatics& statics, const std::map<int, FixtureItem>& items) {
        fixtures::MapFile map;
        map.Fill(kBenchCentre - 40, kBenchCentre - 40, kBenchCentre + 40, kBenchCentre + 40,
                 kBenchLand, 0);
        map.Write(Folder());
        fixtures::WriteStatics(Folder(), statics);
        fixtures::WriteFixtureFile(Folder(), "tiledata.mul", TileDataFile({}, items));
        Enter(kBenchCentre, kBenchCentre);
    }
};
