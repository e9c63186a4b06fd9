// A screen's worth of gumps drawn over the world with save-under and restore, against memcpy of
// the same bytes (each pixel under a gump is saved, drawn and put back: three copies).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gump/CGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpHooks.h"
#include "world/BackBufferRing.h"

namespace {

std::vector<uint16_t> g_Buffer(kRingSize, 0x1234);

class PictureGump : public CGump {
public:
    PictureGump(int32_t left, int32_t top, int32_t w, int32_t h) {
        x = left;
        y = top;
        width = stride = w;
        height = h;
        AllocateFrames(1);
        frames[0].picture = std::make_unique<Bitmap16>(w, h);
        uint16_t* pixels = frames[0].picture->Pixels();
        // A quarter of the pixels transparent, as window edges and text leave them.
        for (int32_t i = 0; i < w * h; ++i) pixels[i] = i % 4 ? static_cast<uint16_t>(i) : 0;
    }
};

// Sixteen 160 x 120 windows that cover the screen once.
constexpr int32_t kColumns = 4, kRows = 4;
constexpr int64_t kPixels = int64_t{kViewWidth} * kViewHeight;

void SetUpScreen() {
    g_GumpHooks = GumpHooks{};
    g_GumpHooks.createBackBuffer = [] { return g_Buffer.data(); };
    g_GumpManager.Construct();
    g_GumpManager->RecreateMemoryDC();
    for (int32_t j = 0; j < kRows; ++j)
        for (int32_t i = 0; i < kColumns; ++i)
            (new PictureGump(i * kViewWidth / kColumns, j * kViewHeight / kRows,
                             kViewWidth / kColumns, kViewHeight / kRows))
                ->AddToParent(nullptr);
}

void BM_DrawGumpsAndPresent(benchmark::State& state) {
    g_RingOffset = static_cast<int32_t>(state.range(0));
    SetUpScreen();
    for (auto _ : state) {
        g_GumpManager->DrawGumpsAndPresent(Rect{0, 0, kViewWidth, kViewHeight}, true);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 3 * kPixels * 2);
    g_GumpManager.Destroy();
    g_RingOffset = 0;
}
// Ring offset 0 draws in one piece, 1000 in four.
BENCHMARK(BM_DrawGumpsAndPresent)->Arg(0)->Arg(1000);

void BM_MemcpySameBytes(benchmark::State& state) {
    std::vector<uint16_t> source(kPixels, 0x4321), destination(kPixels);
    for (auto _ : state) {
        for (int copy = 0; copy < 3; ++copy) {
            std::memcpy(destination.data(), source.data(), kPixels * 2);
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(state.iterations() * 3 * kPixels * 2);
}
BENCHMARK(BM_MemcpySameBytes);

}  // namespace
