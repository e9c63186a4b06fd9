// Presenting one frame from the ring back buffer on the headless backend, against a plain copy
// of the same 614,400 bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/Config.h"
#include "shell/PixelRows.h"
#include "world/BackBufferRing.h"

namespace {

constexpr size_t kFrameBytes = size_t{kRingSize} * sizeof(uint16_t);

// A display with a back buffer full of colours and a ring offset off both edges.
struct Frame {
    Frame() {
        g_App.Construct();
        g_Display.Construct();
        CreateBackBuffer();
        for (int32_t i = 0; i < kRingSize; ++i)
            g_Display->backBuffer[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
        g_RingOffset = 123 * kViewWidth + 45;
    }
    ~Frame() {
        g_RingOffset = 0;
        DeleteBackBuffer();
        g_Display.Destroy();
        g_App.Destroy();
    }
};

void BM_PresentFrame(benchmark::State& state) {
    Frame frame;
    g_Config.use565 = state.range(0) != 0;
    for (auto _ : state) {
        PresentFrame();
        benchmark::ClobberMemory();
    }
    g_Config.use565 = false;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_PresentFrame)->ArgName("use565")->Arg(0)->Arg(1);

void BM_Memcpy(benchmark::State& state) {
    std::vector<uint16_t> source(kRingSize, 0x1234), destination(kRingSize);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_Memcpy);

// The conversion a backend needs when its screen takes only 5-6-5.
void BM_ConvertRow555To565(benchmark::State& state) {
    std::vector<uint16_t> source(kRingSize, 0x1234), destination(kRingSize);
    for (auto _ : state) {
        ConvertRow555To565(destination.data(), source.data(), kRingSize);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_ConvertRow555To565);

}  // namespace
