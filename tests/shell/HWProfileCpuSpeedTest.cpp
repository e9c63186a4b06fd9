/*
 * Checks how a processor's speed in MHz and its type word are worked out. The arithmetic is tested
 * with plain counter readings, while the fixture's tests fill the headless hardware facts and then
 * call the functions that read them. Those facts are shared global state, so they are reset before
 * each test, and each table loop overwrites the fields its cases vary.
 */
#include <gtest/gtest.h>

#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessHardware.h"
#include "shell/CpuSpeed.h"

namespace {

struct HWProfileCpuSpeedTest : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        headless::ResetHardware();
    }
};

// 299,600,000 cycles in 1,000,000 ticks of a 1 MHz counter are 299.6 MHz, and the tenths digit 6
// lifts that to 300. 299.59 is cut to 299.5 first, so it stays 299.
TEST(HWProfileCycleCount, TenthsDigitOf6RoundsUp) {
    const struct {
        uint64_t cycles, ticks, frequency;
        uint32_t mhz;
    } cases[] = {
        {299600000, 1000000, 1000000, 300},
        {299500000, 1000000, 1000000, 299},
        {299590000, 1000000, 1000000, 299},          // the tenths digit, not the nearest
        {599200000, 2000000, 1000000, 300},          // two seconds counted
        {5000000000, 1000000000, 1000000000, 5000},  // past 32 bits of cycles
        {299600000, 0, 1000000, 0},                  // the counter did not move
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MhzFromCycleCount(c.cycles, c.ticks, c.frequency), c.mhz) << c.cycles;
    }
}

// Two roundings follow one another: ticks to whole microseconds, then cycles per microsecond.
// 152761 / 1520 is 100 with remainder 761, above half of 1520, hence 101. A time that rounds to 0
// us gives 0 instead of a division by zero.
TEST(HWProfileLoopTime, RoundsMicrosecondsThenMegahertz) {
    const struct {
        uint32_t cycles;
        uint64_t ticks, frequency;
        uint32_t mhz;
    } cases[] = {
        {152000, 1520, 1000000, 100},  // 4000 passes of 38 cycles in 1520 us
        {152760, 1520, 1000000, 100},  // remainder 760 is not above 1520 / 2
        {152761, 1520, 1000000, 101}, {100, 4, 3000000, 100},  // 1.33 us rounds to 1
        {100, 5, 3000000, 50},                                 // 1.67 us rounds to 2
        {152000, 1, 3000000, 0},                               // 0.33 us: too short to time
        {152000, 0, 1000000, 0},                               // the counter did not move
        {152000, 1520, 9, 0},                                  // a counter too slow to give tenths
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MhzFromLoopTime(c.cycles, c.ticks, c.frequency), c.mhz)
            << c.cycles << " in " << c.ticks;
    }
}

// The fake clock stands still while the loop runs: every run lasts 0 ticks.
TEST_F(HWProfileCpuSpeedTest, TimingLoopOnAStillClockGivesZero) {
    EXPECT_EQ(TimeCyclesPerfCounter(4000 * 38), 0u);
}

// GenuineIntel yields the bare family; another vendor adds 0x8000, so family 23 (0x17) becomes
// 0x8017. One changed letter in the vendor text is enough to count as foreign.
TEST_F(HWProfileCpuSpeedTest, TypeWordFromTheIdentification) {
    const struct {
        bool identified;
        const char* vendor;
        uint32_t family, type;
    } cases[] = {
        {true, "GenuineIntel", 6, 6},
        {true, "GenuineIntel", 15, 15},
        {true, "AuthenticAMD", 23, 0x8017},
        {true, "GenuineIntex", 5, 0x8005},
        {false, "", 0, 0x8000},
    };
    for (const auto& c : cases) {
        headless::HardwareFacts& h = headless::Hardware();
        h.identified = c.identified;
        h.processor = {c.vendor, c.family, 0xBFEBFBFF};
        EXPECT_EQ(GetCpuType(), c.type) << c.vendor << " " << c.family;
        // The facts hold the same feature mask in every case, so the 0 comes from the missing
        // identification alone.
        EXPECT_EQ(GetCpuFeatures(), c.identified ? 0xBFEBFBFFu : 0u);
    }
}

// Vendor, family, feature bit 0x10 and the build's cycle counter decide together. A 0 means that
// no speed could be measured, as for the 486, which falls back to the timed loop.
TEST_F(HWProfileCpuSpeedTest, MeasuresWithTheCycleCounterOnlyForAnIntelProcessor) {
    const struct {
        const char* name;
        const char* vendor;
        uint32_t family, features;
        bool cycleCounter;
        uint64_t cyclesPerSecond;
        uint32_t mhz;
    } cases[] = {
        {"tenths 6", "GenuineIntel", 6, 0x10, true, 299600000, 300},
        {"tenths 5", "GenuineIntel", 6, 0x10, true, 299500000, 299},
        {"past 32 bits", "GenuineIntel", 6, 0x10, true, 5000000000, 5000},
        {"foreign vendor", "AuthenticAMD", 23, 0x10, true, 3000000000, 0},
        {"no counter in this build", "GenuineIntel", 6, 0x10, false, 3000000000, 0},
        {"286 without time-stamp counter", "GenuineIntel", 2, 0, true, 3000000000, 0},
        {"486 timed on a still clock", "GenuineIntel", 4, 0, true, 3000000000, 0},
    };
    for (const auto& c : cases) {
        headless::HardwareFacts& h = headless::Hardware();
        h.processor = {c.vendor, c.family, c.features};
        h.hasCycleCounter = c.cycleCounter;
        h.cyclesPerSecond = c.cyclesPerSecond;
        EXPECT_EQ(MeasureCpuSpeed(), c.mhz) << c.name;
    }
}

// Measuring would give 0 for this vendor, so 2994 can only be the platform's figure. Once that is
// withdrawn, 166,000,000 cycles a second are measured as 166.
TEST_F(HWProfileCpuSpeedTest, PlatformFigureComesBeforeMeasuring) {
    headless::HardwareFacts& h = headless::Hardware();
    h.processor = {"AuthenticAMD", 23, 0x10};
    h.hasProcessorClock = true;
    h.processorClockMHz = 2994;
    EXPECT_EQ(GetCpuSpeed(), 2994u);

    h.hasProcessorClock = false;
    h.processor = {"GenuineIntel", 6, 0x10};
    h.cyclesPerSecond = 166000000;
    EXPECT_EQ(GetCpuSpeed(), 166u);
}

}  // namespace
