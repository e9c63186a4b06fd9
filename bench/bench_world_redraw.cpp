// A full redraw of the world view against memcpy of a 640 x 480 frame: a field of stretched
// and flat land with statics (some two dozen of them light sources), ten mobiles playing their
// animations, the light pass applied. The parts are timed apart as well: the scene drawing
// alone and the light pass alone. A last scene adds 20 graphic effects in flight and heavy rain
// drawn over the world.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "EnteredBenchWorld.h"
#include "FrameCopyBaseline.h"
#include "fixtures/AnimFile.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/LightFile.h"
#include "fixtures/MapFiles.h"
#include "fixtures/PictureEntries.h"
#include "fixtures/TileDataFile.h"
#include "gump/CGumpManager.h"
#include "shell/CDisplay.h"
#include "world/AnimationList.h"
#include "world/BackBufferRing.h"
#include "world/CMissileGump.h"
#include "world/CMobile.h"
#include "world/CWeather.h"
#include "world/DirtyRects.h"
#include "world/LightFiles.h"
#include "world/PlayEffect.h"
#include "world/RedrawDirtyRects.h"
#include "world/ViewOffset.h"
#include "world/WorldLight.h"

namespace {

constexpr size_t kFrameBytes = size_t{kRingSize} * sizeof(uint16_t);
constexpr int32_t kCentre = 100;
constexpr uint16_t kHill = 3, kPlain = 4, kTree = 0x300, kLamp = 0x301, kBolt = 0x302;
constexpr int32_t kFlights = 20;
constexpr uint8_t kHeavyRain = 70;
constexpr uint16_t kPerson = 400, kMonster = 1;
constexpr int32_t kAction = 10, kFrames = 5;

int8_t HillZ(int32_t x, int32_t y) {
    return static_cast<int8_t>(((x / 3 + y / 2) % 4) * 3);
}

// Hills of textured land in the west half, flat land in the east.
void WriteLand(const std::string& folder) {
    fixtures::MapFile map;
    for (int32_t y = kCentre - 40; y <= kCentre + 40; ++y)
        for (int32_t x = kCentre - 40; x <= kCentre + 40; ++x)
            map.SetCell(x, y, x < kCentre ? kHill : kPlain, x < kCentre ? HillZ(x, y) : 0);
    map.Write(folder);
    fixtures::TextureFixture texture;
    texture.pixels.resize(64 * 64);
    for (int32_t i = 0; i < 64 * 64; ++i) texture.pixels[i] = static_cast<uint16_t>(i * 7 & 0x7FFF);
    fixtures::WriteTextures(folder, {{1, texture}});
}

// Eight trees a block, the first of every other block a lamp.
void WriteStatics(const std::string& folder) {
    std::map<int32_t, std::vector<fixtures::StaticFixture>> statics;
    for (int32_t by = (kCentre - 24) / 8; by <= (kCentre + 24) / 8; ++by)
        for (int32_t bx = (kCentre - 24) / 8; bx <= (kCentre + 24) / 8; ++bx)
            for (int8_t i = 0; i < 8; ++i)
                statics[bx * 512 + by].push_back({i == 0 && (bx + by) % 2 == 0 ? kLamp : kTree,
                                                  static_cast<int8_t>(i),
                                                  static_cast<int8_t>((i * 5) & 7), 0, 0});
    fixtures::WriteStatics(folder, statics);
}

// A 30 x 60 figure standing on its anchor, one run a row, its colours moving with the frame.
std::string FigureEntry() {
    std::vector<uint16_t> palette(256);
    for (int32_t i = 1; i < 256; ++i) palette[i] = static_cast<uint16_t>(i * 0x0421 & 0x7FFF);
    std::vector<fixtures::AnimFrameSpec> frames(kFrames);
    for (int32_t f = 0; f < kFrames; ++f) {
        frames[f].centreX = 15;
        frames[f].width = 30;
        frames[f].height = 60;
        for (int32_t y = -60; y < 0; ++y)
            frames[f].runs.push_back(
                {-15, y, std::string(30, static_cast<char>(1 + (y + f) % 8 + 8))});
    }
    return fixtures::AnimEntryBytes(palette, frames);
}

// The action's entries of both bodies in the five stored directions.
void WriteAnims(const std::string& folder) {
    const std::string figure = FigureEntry();
    std::map<int32_t, std::string> entries;
    for (int32_t f = 0; f < 5; ++f) {
        entries[35000 + (kPerson - 400) * 175 + kAction * 5 + f] = figure;
        entries[kMonster * 110 + kAction * 5 + f] = figure;
    }
    fixtures::WriteAnimFiles(folder, entries);
}

struct Scene {
    EnteredBenchWorld world;
    std::vector<uint16_t> frame = std::vector<uint16_t>(kRingSize);

    Scene() {
        const std::string& folder = world.Folder();
        WriteLand(folder);
        WriteStatics(folder);
        WriteAnims(folder);
        std::vector<uint16_t> land(kLandArtPixels, 0x3DEF);
        std::vector<uint16_t> tree(40 * 70, 0x1234);
        std::vector<uint16_t> bolt(30 * 12, 0x7E00);
        WriteArtFiles(folder, {{kPlain, {LandArtEntry(land)}},
                               {0x4000 + kTree, {StaticArtFromPixels(40, 70, tree)}},
                               {0x4000 + kLamp, {StaticArtFromPixels(40, 70, tree)}},
                               {0x4000 + kBolt, {StaticArtFromPixels(30, 12, bolt)}}});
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
        world.Enter(kCentre, kCentre);
        LoadLight();
        PlaceMobiles();
        FitViewOffsetToPlayer();
        g_WorldLight = {12, 0};
        g_BackBufferPixels = frame.data();
    }

    // Six people and four monsters around the player, facing every way, their actions
    // repeating without end.
    static void PlaceMobiles() {
        ClearAnimations();
        const int32_t places[10][2] = {{-5, -3}, {-3, 2}, {4, -4},  {6, 1}, {-2, 5},
                                       {2, -6},  {7, 5},  {-7, -1}, {0, 4}, {3, 3}};
        for (int32_t i = 0; i < 10; ++i) {
            const int32_t x = kCentre + places[i][0], y = kCentre + places[i][1];
            auto* mobile = new CMobile(0x100 + i, i < 6 ? kPerson : kMonster, 0);
            mobile->direction = static_cast<uint8_t>(i & 7);
            const int8_t z = x < kCentre ? HillZ(x, y) : 0;
            mobile->drawnZ = z;
            PlaceObject(mobile, PackXY(x, y), z);
            PlayAnimation(*mobile, kAction, kFrames, 0, 0, false, false);
        }
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

BENCHMARK(BM_MemcpyFrame);

// One frame of the world: the animations advanced, the whole view drawn and lit.
void BM_FullRedraw(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        TickAnimations();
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

int32_t FlightsInTheAir() {
    int32_t n = 0;
    for (CGump* g = g_GumpManager->head; g; g = g->next) n += g->IsMissileGump() ? 1 : 0;
    return n;
}

// Flights from the player's surroundings across the view in every direction, each turned along
// its way, until there are 20.
void LaunchFlights() {
    static int32_t next = 0;
    while (FlightsInTheAir() < kFlights) {
        const int32_t i = next++;
        const int32_t fromX = kCentre + (i % 7) - 3, fromY = kCentre + (i % 5) - 2;
        const int32_t toX = kCentre + ((i * 5) % 17) - 8, toY = kCentre + ((i * 3) % 13) - 6;
        CreateMissileLocToLoc(kBolt, PackXY(fromX, fromY), 0, PackXY(toX, toY), 0, 0, 0, 0);
    }
}

// The entered scene with the display's back buffer as the world's, the gumps, heavy rain and
// the flights.
Scene& TheEffectsScene() {
    static Scene& scene = [&]() -> Scene& {
        Scene& s = TheScene();
        g_Display.Construct();
        g_GumpManager.Construct();
        g_GumpManager->RecreateMemoryDC();
        g_BackBufferPixels = g_Display->backBuffer;
        g_Weather.Construct();
        g_Weather->Set(CWeather::kRain, kHeavyRain);
        LaunchFlights();
        return s;
    }();
    return scene;
}

// One frame with effects: the rain and the flights moved (those that arrived launched again
// outside the timing), the animations advanced, the whole view drawn and lit, the gumps drawn
// over it and the frame presented.
void BM_FullRedrawWithEffectsAndRain(benchmark::State& state) {
    TheEffectsScene();
    for (auto _ : state) {
        g_Weather->Update();
        g_GumpManager->TickGumps();
        if (FlightsInTheAir() < kFlights) {
            state.PauseTiming();
            LaunchFlights();
            state.ResumeTiming();
        }
        TickAnimations();
        InvalidateView();
        RedrawDirtyRects();
        g_GumpManager->DrawGumpsAndPresent(Rect{0, 0, kViewWidth, kViewHeight}, true);
        benchmark::DoNotOptimize(g_Display->backBuffer);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_FullRedrawWithEffectsAndRain);

}  // namespace
