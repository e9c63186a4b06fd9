#pragma once
// The baseline the world's drawing benchmarks report against: memcpy of one 640 x 480 frame of
// 16-bit pixels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "world/BackBufferRing.h"

inline void BM_MemcpyFrame(benchmark::State& state) {
    constexpr size_t kBytes = size_t{kRingSize} * sizeof(uint16_t);
    std::vector<uint16_t> a(kRingSize, 1), b(kRingSize);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), kBytes);
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kBytes);
}
