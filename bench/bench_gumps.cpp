// A screen's worth of gumps drawn over the world with save-under and restore, against memcpy of
// the same bytes: each pixel under a gump is saved, drawn, presented (to the headless screen)
// and put back, four copies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "support/TempFolder.h"

#include "gump/CGump.h"
#include "gump/CGumpManager.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"

namespace {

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

constexpr int kCopies = 4;

void SetUpScreen(const TempFolder& folder) {
    g_App.Construct();
    std::strcpy(g_App->installFolder, folder.Path().c_str());
    g_Display.Construct();
    g_GumpManager.Construct();
    g_GumpManager->RecreateMemoryDC();
    std::fill_n(g_Display->backBuffer, kRingSize, 0x1234);
    for (int32_t j = 0; j < kRows; ++j)
        for (int32_t i = 0; i < kColumns; ++i)
            (new PictureGump(i * kViewWidth / kColumns, j * kViewHeight / kRows,
                             kViewWidth / kColumns, kViewHeight / kRows))
                ->AddToParent(nullptr);
}

void BM_DrawGumpsAndPresent(benchmark::State& state) {
    g_RingOffset = static_cast<int32_t>(state.range(0));
    TempFolder folder;
    SetUpScreen(folder);
    for (auto _ : state) {
        g_GumpManager->DrawGumpsAndPresent(Rect{0, 0, kViewWidth, kViewHeight}, true);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kCopies * kPixels * 2);
    g_GumpManager.Destroy();
    g_Display.Destroy();
    g_App.Destroy();
    g_RingOffset = 0;
}
// Ring offset 0 draws in one piece, 1000 in four.
BENCHMARK(BM_DrawGumpsAndPresent)->Arg(0)->Arg(1000);

void BM_MemcpySameBytes(benchmark::State& state) {
    std::vector<uint16_t> source(kPixels, 0x4321), destination(kPixels);
    for (auto _ : state) {
        for (int copy = 0; copy < kCopies; ++copy) {
            std::memcpy(destination.data(), source.data(), kPixels * 2);
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(state.iterations() * kCopies * kPixels * 2);
}
BENCHMARK(BM_MemcpySameBytes);

}  // namespace
