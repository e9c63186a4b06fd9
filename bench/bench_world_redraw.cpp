// A full redraw of the world view against memcpy of a 640 x 480 frame: a field of stretched
// and flat land with statics (some two dozen of them light sources), the light pass applied. The
// parts are timed apart as well: the scene drawing alone and the light pass alone.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <vector>

#include "FrameCopyBaseline.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/LightFile.h"
#include "fixtures/MapFiles.h"
#include "fixtures/PictureEntries.h"
#include "fixtures/TileDataFile.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/DirtyRects.h"
#include "world/LightFiles.h"
#include "world/ObjectPlacement.h"
#include "world/RedrawDirtyRects.h"
#include "world/ViewOffset.h"
#include "world/WorldLight.h"

namespace {

constexpr size_t kFrameBytes = size_t{kRingSize} * sizeof(uint16_t);
constexpr int32_t kCentre = 100;
constexpr uint16_t kHill = 3, kPlain = 4, kTree = 0x300, kLamp = 0x301;

struct Scene {
    fixtures::DataFilesEnvironment env;
    std::vector<uint16_t> frame = std::vector<uint16_t>(kRingSize);

    Scene() {
        const std::string folder = env.ProgramFolder();
        fixtures::WriteMinimalDataFiles(folder);
        // Hills of textured land in the west half, flat land in the east.
        fixtures::MapFile map;
        for (int32_t y = kCentre - 40; y <= kCentre + 40; ++y)
            for (int32_t x = kCentre - 40; x <= kCentre + 40; ++x)
                if (x < kCentre)
                    map.SetCell(x, y, kHill, static_cast<int8_t>(((x / 3 + y / 2) % 4) * 3));
                else
                    map.SetCell(x, y, kPlain, 0);
        map.Write(folder);
        std::map<int32_t, std::vector<fixtures::StaticFixture>> statics;
        for (int32_t by = (kCentre - 24) / 8; by <= (kCentre + 24) / 8; ++by)
            for (int32_t bx = (kCentre - 24) / 8; bx <= (kCentre + 24) / 8; ++bx)
                for (int8_t i = 0; i < 8; ++i)
                    statics[bx * 512 + by].push_back({i == 0 && (bx + by) % 2 == 0 ? kLamp : kTree,
                                                      static_cast<int8_t>(i),
                                                      static_cast<int8_t>((i * 5) & 7), 0, 0});
        fixtures::WriteStatics(folder, statics);
        fixtures::TextureFixture texture;
        texture.pixels.resize(64 * 64);
        for (int32_t i = 0; i < 64 * 64; ++i)
            texture.pixels[i] = static_cast<uint16_t>(i * 7 & 0x7FFF);
        fixtures::WriteTextures(folder, {{1, texture}});
        std::vector<uint16_t> land(kLandArtPixels, 0x3DEF);
        std::vector<uint16_t> tree(40 * 70, 0x1234);
        WriteArtFiles(folder, {{kPlain, {LandArtEntry(land)}},
                               {0x4000 + kTree, {StaticArtFromPixels(40, 70, tree)}},
                               {0x4000 + kLamp, {StaticArtFromPixels(40, 70, tree)}}});
        FixtureLand hill;
        hill.texture = 1;
        FixtureItem lamp;
        lamp.flags = 0x800000;
        fixtures::WriteFixtureFile(folder, "tiledata.mul",
                                   TileDataFile({{kHill, hill}}, {{kTree, {}}, {kLamp, lamp}}));
        std::vector<int8_t> levels(120 * 120);
        for (int32_t i = 0; i < 120 * 120; ++i) levels[i] = static_cast<int8_t>(i % 24);
        fixtures::WriteIndexedPair(folder, "lightidx.mul", "light.mul",
                                   {fixtures::LightEntry(120, 120, levels)});
        env.Open();
        LoadLight();
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_WorldView->roofZ = kNoRoof;
        g_World.Construct();
        g_WorldMap.Construct();
        g_Player = new CPlayer(1, 400, 0);
        PlaceObject(g_Player, PackXY(kCentre, kCentre), 0);
        g_WorldMap->SetCenter(kCentre, kCentre, 0, 0);
        FitViewOffsetToPlayer();
        g_WorldLight = {12, 0};
        g_BackBufferPixels = frame.data();
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

BENCHMARK(BM_MemcpyFrame);

// InvalidateView and RedrawDirtyRects: the whole view drawn and lit.
void BM_FullRedraw(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        InvalidateView();
        RedrawDirtyRects();
        benchmark::DoNotOptimize(scene.frame.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_FullRedraw);

// The scene drawing of the whole view without the light pass.
void BM_DrawRectWholeView(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        g_WorldView->DrawRect({0, 0, kViewWidth, kViewHeight});
        benchmark::DoNotOptimize(scene.frame.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_DrawRectWholeView);

// The light spots gathered and the light pass over the whole view.
void BM_LightWholeView(benchmark::State& state) {
    Scene& scene = TheScene();
    static LightSpot spots[kMaxLightSpots];
    for (auto _ : state) {
        const int32_t count = GatherLightSpots(spots);
        ApplyLightRect({0, 0, kViewWidth, kViewHeight}, spots, count);
        benchmark::DoNotOptimize(scene.frame.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_LightWholeView);

}  // namespace
