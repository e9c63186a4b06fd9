#include "shell/CpuSpeed.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "platform/Clock.h"
#include "platform/Hardware.h"

namespace {

constexpr uint32_t kLoopPasses = 4000;
// Clock cycles of one pass of the timing loop, by processor family; later families take the
// last entry.
constexpr uint32_t kLoopCycles[] = {0, 0, 0, 115, 47, 43, 38, 38, 38, 38, 38, 38};
constexpr uint32_t kMeasureMs = 1000;

// Each pass scans 0x80000000 for its lowest set bit and counts a 16-bit counter down; the
// volatile operands keep the compiler from folding the passes away.
void RunTimingLoop() {
    volatile uint32_t value = 0x80000000u;
    volatile uint16_t passes = kLoopPasses;
    while (passes != 0) {
        static_cast<void>(std::countr_zero(static_cast<uint32_t>(value)));
        passes = static_cast<uint16_t>(passes - 1);
    }
}

uint32_t Saturate32(uint64_t value) {
    return static_cast<uint32_t>(std::min<uint64_t>(value, UINT32_MAX));
}

// Counts the time-stamp counter over a second of the monotonic clock; the counter keeps its
// rate while this thread sleeps.
uint32_t MeasureWithCycleCounter() {
    uint64_t frequency = platform::PerformanceFrequency();
    uint64_t start = platform::PerformanceCounter();
    uint64_t first = 0, second = 0;
    if (!platform::ReadCycleCounter(first)) return 0;
    platform::SleepMs(kMeasureMs);
    platform::ReadCycleCounter(second);
    uint64_t end = platform::PerformanceCounter();
    return MhzFromCycleCount(second - first, end - start, frequency);
}

}  // namespace

uint32_t MhzFromCycleCount(uint64_t cycles, uint64_t counterTicks, uint64_t frequency) {
    if (counterTicks == 0) return 0;
    uint64_t perSecond =
        static_cast<uint64_t>(static_cast<unsigned __int128>(cycles) * frequency / counterTicks);
    uint64_t mhz = perSecond / 1000000u;
    if (perSecond / 100000u - 10u * mhz >= 6u) ++mhz;
    return Saturate32(mhz);
}

uint32_t MhzFromLoopTime(uint32_t cycles, uint64_t counterTicks, uint64_t frequency) {
    uint64_t f = frequency / 10u;
    if (f == 0) return 0;
    unsigned __int128 scaled = static_cast<unsigned __int128>(counterTicks) * 100000u;
    uint64_t us = static_cast<uint64_t>(scaled / f);
    if (scaled % f > f / 2u) ++us;
    if (us == 0) return 0;
    uint64_t mhz = cycles / us;
    if (cycles % us > us / 2u) ++mhz;
    return Saturate32(mhz);
}

uint32_t TimeCyclesPerfCounter(uint32_t cycles) {
    uint64_t frequency = platform::PerformanceFrequency();
    if (frequency == 0) return 0;
    // The shortest of ten runs is the one that nothing interrupted.
    uint64_t smallest = UINT64_MAX;
    for (int run = 0; run < 10; ++run) {
        uint64_t start = platform::PerformanceCounter();
        RunTimingLoop();
        smallest = std::min(smallest, platform::PerformanceCounter() - start);
    }
    return MhzFromLoopTime(cycles, smallest, frequency);
}

uint32_t GetCpuType() {
    platform::ProcessorId id;
    if (!platform::IdentifyProcessor(id)) return kForeignVendorMark;
    uint32_t family = id.family & ~kForeignVendorMark & 0xFFFFu;
    return id.vendor == "GenuineIntel" ? family : family | kForeignVendorMark;
}

uint32_t GetCpuFeatures() {
    platform::ProcessorId id;
    return platform::IdentifyProcessor(id) ? id.features : 0;
}

uint32_t MeasureCpuSpeed() {
    uint32_t type = GetCpuType();
    uint32_t features = GetCpuFeatures();
    if (type & kForeignVendorMark) return 0;
    uint32_t family = type & 0xFFFFu;
    if (!(features & kTimeStampCounterFeature)) {
        if (family < 3) return 0;
        constexpr uint32_t last = std::size(kLoopCycles) - 1;
        return TimeCyclesPerfCounter(kLoopPasses * kLoopCycles[std::min(family, last)]);
    }
    return MeasureWithCycleCounter();
}

uint32_t GetCpuSpeed() {
    uint32_t mhz = 0;
    if (platform::ProcessorClockMHz(mhz)) return mhz;
    return MeasureCpuSpeed();
}
