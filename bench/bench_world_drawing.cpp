// The world's drawing primitives against memcpy of a 640 x 480 frame: a field of flat land
// tiles and of textured triangles covering the view, the light pass over the whole view with
// ten lights, and 256 random dirty rectangles.
#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "FrameCopyBaseline.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/LightFile.h"
#include "fixtures/PictureEntries.h"
#include "world/BackBufferRing.h"
#include "world/DirtyRects.h"
#include "world/LandRasterisers.h"
#include "world/LightFiles.h"
#include "world/LightPass.h"

namespace {

// Times four drawing primitives, each on inputs prepared before its timed loop. The land tile and
// light benchmarks need the art and light files that the first call to TheFiles writes and loads,
// kept until the program exits; the triangle benchmark makes its texture in memory. These three
// count one frame of bytes per iteration, however many pixels they touch, so their throughput
// compares directly with the memcpy baseline. The dirty rectangle benchmark works on global state
// instead and reports time alone.
constexpr size_t kFrameBytes = size_t{kRingSize} * sizeof(uint16_t);
constexpr Rect kView{0, 0, kViewWidth, kViewHeight};

// The files are written before env opens them, and the light data is loaded last, from the opened
// set. The destructor body runs before env is destroyed, so the light is unloaded while the files
// still exist.
struct Files {
    fixtures::DataFilesEnvironment env;
    Files() {
        fixtures::WriteMinimalDataFiles(env.ProgramFolder());
        std::vector<uint16_t> land(kLandArtPixels, 0x3DEF);
        WriteArtFiles(env.ProgramFolder(), {{3, {LandArtEntry(land)}}});
        std::vector<int8_t> levels(120 * 120);
        // Levels run from 0 to 23; as 120 is a multiple of 24, each row starts again at 0 and the
        // light is made of vertical stripes.
        for (int32_t i = 0; i < 120 * 120; ++i) levels[i] = static_cast<int8_t>(i % 24);
        fixtures::WriteIndexedPair(env.ProgramFolder(), "lightidx.mul", "light.mul",
                                   {fixtures::LightEntry(120, 120, levels)});
        env.Open();
        LoadLight();
    }
    ~Files() { UnloadLight(); }
};

Files& TheFiles() {
    static Files files;
    return files;
}

BENCHMARK(BM_MemcpyFrame);

// The view covered with flat tiles at their iso places (about 16 x 23 rows of diamonds).
void BM_DrawLandTileField(benchmark::State& state) {
    TheFiles();
    std::vector<uint16_t> frame(kRingSize);
    for (auto _ : state) {
        // Odd rows start half a tile to the left. For y = -22 the remainder is -1, which still
        // counts as true, so that row starts at -22 too.
        for (int32_t y = -22; y < kViewHeight; y += 22)
            for (int32_t x = (y / 22) % 2 ? -22 : 0; x < kViewWidth; x += 44)
                DrawLandTile(frame.data(), 3, x, y, kView);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_DrawLandTileField);

// The view covered with stretched tiles: two textured, shaded triangles each.
void BM_DrawTexturedTriangleField(benchmark::State& state) {
    std::vector<uint16_t> frame(kRingSize), texture(64 * 64);
    for (size_t i = 0; i < texture.size(); ++i) texture[i] = static_cast<uint16_t>(i * 37);
    const LandTexture t{texture.data(), 0};
    for (auto _ : state) {
        for (int32_t y = -22; y < kViewHeight; y += 22)
            for (int32_t x = (y / 22) % 2 ? -22 : 0; x < kViewWidth; x += 44) {
                // The two triangles share the edge from top to bottom corner, with the same
                // shades, 3 and 12, at its ends.
                const LandVertex a[3] = {{x + 22, y, 1}, {x + 44, y + 20, 2}, {x + 22, y + 46, 3}};
                const LandVertex b[3] = {{x + 22, y, 1}, {x + 22, y + 46, 3}, {x, y + 24, 4}};
                DrawTexturedTriangle(frame.data(), t, a, {3, 7, 12}, kView);
                DrawTexturedTriangle(frame.data(), t, b, {3, 12, 9}, kView);
            }
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_DrawTexturedTriangleField);

void BM_ApplyLightWholeView(benchmark::State& state) {
    TheFiles();
    std::vector<uint16_t> frame(kRingSize, 0x7FFF);
    std::vector<LightSpot> spots;
    for (int32_t i = 0; i < 10; ++i) spots.push_back({i * 61, (i * 97) % 400, 0});
    for (auto _ : state) {
        ApplyLightLevels(frame.data(), kView, 12, spots.data(), 10, PixelFormat::Rgb555);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_ApplyLightWholeView);

void BM_AddDirtyRect256(benchmark::State& state) {
    // The fixed seed gives the same rectangles on every run.
    std::mt19937 random(7);
    std::vector<Rect> rects;
    for (int i = 0; i < 256; ++i) {
        const int32_t x = int32_t(random() % 640), y = int32_t(random() % 480);
        // Sides are 8 to 67 long, so a rectangle may reach x = 706, beyond the frame's edge.
        rects.push_back({x, y, x + 8 + int32_t(random() % 60), y + 8 + int32_t(random() % 60)});
    }
    for (auto _ : state) {
        // Without this, each iteration would start with the previous one's rectangles.
        ClearDirtyRects();
        g_RingOffset = 640 * 37 + 11;
        for (const Rect& r : rects) AddDirtyRect(r);
        benchmark::DoNotOptimize(g_DirtyList.count);
    }
    // Leaves the globals cleared for whatever runs next.
    ClearDirtyRects();
    g_RingOffset = 0;
}
BENCHMARK(BM_AddDirtyRect256);

}  // namespace
