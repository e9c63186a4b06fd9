/*
 * Checks how a hardware profile record is filled from the facts of a machine, here the headless
 * one. Each test starts from the same ordinary machine, changes the facts it is about, gathers a
 * record and compares its fields. The order of gathering matters: processor and time zone come
 * first, then the modem and display texts, then memory and disk. A failure on the way returns 0
 * and leaves the later fields at zero, which several tests use to see where the gathering stopped.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessHardware.h"
#include "shell/HWProfile.h"

namespace {

// Held in 64 bits so that products such as 65536 * kMB, which is 2^36, do not overflow.
constexpr uint64_t kMB = 1ull << 20;

// The baseline machine gathers successfully and names neither a modem nor a display adapter, so a
// test that needs one must add it.
struct HWProfileGatherTest : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        headless::ResetHardware();
        headless::HardwareFacts& h = headless::Hardware();
        h.processorType = 586;
        h.processorCount = 4;
        h.hasProcessorClock = true;
        h.processorClockMHz = 733;
        h.timeZoneBias = -60;
        h.physicalMemoryBytes = 2048 * kMB;
        h.drives = {{platform::DriveType::Fixed, 1000 * kMB}};
    }
    // The record starts zeroed, so a field that is never reached reads as 0. A wrong result is
    // reported without ending the test, and the record is returned either way.
    HWProfile Gathered(int expectedResult) {
        HWProfile record{};
        EXPECT_EQ(HWProfile::Gather(record), expectedResult);
        return record;
    }
};

TEST_F(HWProfileGatherTest, DescribesTheWholeMachine) {
    headless::HardwareFacts& h = headless::Hardware();
    h.hasModem = true;
    h.modemManufacturer = "Acme";
    h.modemModel = "FastLink 56K";
    h.displayAdapters = {"Vega Graphics 2", "Second Head"};
    HWProfile r = Gathered(1);
    EXPECT_EQ(r.processorType, 3);
    EXPECT_EQ(r.processorClock, 733);
    EXPECT_EQ(r.nProcessors, 4);
    EXPECT_EQ(r.timeZoneBias, -60);
    EXPECT_STREQ(r.szModemManufacturer, "Acme");
    EXPECT_STREQ(r.szModemDescrip, "FastLink 56K");
    EXPECT_STREQ(r.szVideoCardDescrip1, "Vega Graphics 2");
    EXPECT_STREQ(r.szVideoCardDescrip2, "Second Head");
    EXPECT_EQ(r.totalRAMInMB, 2048);
    EXPECT_EQ(r.largestPartitionInMB, 1000);
}

// Only the exact values 386, 486 and 586 have a class of their own; an unknown 0 and a 64-bit 8664
// both fall into class 4.
TEST_F(HWProfileGatherTest, ProcessorClassFromThePlatformsType) {
    const struct {
        uint32_t platformType;
        uint8_t processorType;
    } cases[] = {
        {386, 1}, {486, 2}, {586, 3}, {0, 4}, {8664, 4},
    };
    for (const auto& c : cases) {
        headless::Hardware().processorType = c.platformType;
        EXPECT_EQ(Gathered(1).processorType, c.processorType) << c.platformType;
    }
}

// The limit is applied to the full 32-bit figure. 65636 cut to 16 bits would be 100 and pass as a
// slow processor, yet it has to report 0.
TEST_F(HWProfileGatherTest, ClockAbove750ReportsZero) {
    const struct {
        uint32_t platformMHz;
        uint16_t reported;
    } cases[] = {
        {750, 750}, {751, 0}, {0, 0}, {3600, 0}, {65536 + 100, 0},
    };
    for (const auto& c : cases) {
        headless::Hardware().processorClockMHz = c.platformMHz;
        EXPECT_EQ(Gathered(1).processorClock, c.reported) << c.platformMHz;
    }
}

// The measured 299.6 MHz rounds up to 300, which is below the limit of 750 and so is kept. The
// processor itself is the one that the hardware reset leaves.
TEST_F(HWProfileGatherTest, ClockIsMeasuredWhenThePlatformKeepsNone) {
    headless::HardwareFacts& h = headless::Hardware();
    h.hasProcessorClock = false;
    h.cyclesPerSecond = 299600000;
    EXPECT_EQ(Gathered(1).processorClock, 300);
}

// The field is one byte: without the clamp 256 would wrap to 0 and 300 to 44.
TEST_F(HWProfileGatherTest, ProcessorCountSaturatesAt255) {
    const struct {
        uint32_t count;
        uint8_t reported;
    } cases[] = {
        {1, 1},
        {255, 255},
        {256, 255},
        {300, 255},
    };
    for (const auto& c : cases) {
        headless::Hardware().processorCount = c.count;
        EXPECT_EQ(Gathered(1).nProcessors, c.reported) << c.count;
    }
}

// The modem and adapter are present and valid, so their empty texts in the record show that the
// gathering ended before it asked for them.
TEST_F(HWProfileGatherTest, UnknownTimeZoneStopsBeforeTheDevices) {
    headless::HardwareFacts& h = headless::Hardware();
    h.timeZoneKnown = false;
    h.hasModem = true;
    h.modemManufacturer = "Acme";
    h.modemModel = "FastLink";
    h.displayAdapters = {"Vega"};
    HWProfile r{};
    // Filled with a pattern, not zeros, so that the zeros expected below must have been written by
    // Gather.
    std::memset(&r, 0x5A, sizeof r);
    EXPECT_EQ(HWProfile::Gather(r), 0);
    EXPECT_EQ(r.processorType, 3);
    EXPECT_EQ(r.processorClock, 733);
    EXPECT_EQ(r.nProcessors, 4);
    // The machine's bias is still -60, but it is not used while the time zone is unknown.
    EXPECT_EQ(r.timeZoneBias, 0);
    const char zeros[kHWProfileTextSize] = {};
    EXPECT_EQ(std::memcmp(r.szModemManufacturer, zeros, sizeof zeros), 0);
    EXPECT_EQ(std::memcmp(r.szVideoCardDescrip1, zeros, sizeof zeros), 0);
    EXPECT_EQ(r.totalRAMInMB, 0);
    EXPECT_EQ(r.largestPartitionInMB, 0);
}

// A missing second adapter is no failure: its text stays empty and the gathering goes on to memory
// and disk.
TEST_F(HWProfileGatherTest, OneDisplayAdapterStillGathersMemoryAndDisk) {
    headless::Hardware().displayAdapters = {"Vega Graphics"};
    HWProfile r = Gathered(1);
    EXPECT_STREQ(r.szVideoCardDescrip1, "Vega Graphics");
    EXPECT_STREQ(r.szVideoCardDescrip2, "");
    EXPECT_EQ(r.totalRAMInMB, 2048);
    EXPECT_EQ(r.largestPartitionInMB, 1000);
}

TEST_F(HWProfileGatherTest, NoModemAndNoAdapterLeaveTheTextsEmpty) {
    HWProfile r = Gathered(1);
    EXPECT_STREQ(r.szModemManufacturer, "");
    EXPECT_STREQ(r.szModemDescrip, "");
    EXPECT_STREQ(r.szVideoCardDescrip1, "");
    EXPECT_STREQ(r.szVideoCardDescrip2, "");
    EXPECT_EQ(r.totalRAMInMB, 2048);
}

// A text must fit its 32 bytes with the terminator; one that does not stops the gathering.
TEST_F(HWProfileGatherTest, TextOf32CharactersStops) {
    const std::string fits(31, 'a'), tooLong(32, 'b');
    enum Slot { Manufacturer, Model, Adapter1, Adapter2 };
    // Each of the four texts is tried at both lengths while the other three stay short, so a
    // failure can come only from the slot under test.
    for (Slot slot : {Manufacturer, Model, Adapter1, Adapter2}) {
        for (const std::string* text : {&fits, &tooLong}) {
            headless::HardwareFacts& h = headless::Hardware();
            h.hasModem = true;
            h.modemManufacturer = slot == Manufacturer ? *text : "Acme";
            h.modemModel = slot == Model ? *text : "FastLink";
            h.displayAdapters = {slot == Adapter1 ? *text : "Vega",
                                 slot == Adapter2 ? *text : "Head"};
            bool ok = text == &fits;
            HWProfile r = Gathered(ok ? 1 : 0);
            // Memory is gathered after all four texts, so a 0 here proves the stop whichever slot
            // was too long.
            EXPECT_EQ(r.totalRAMInMB, ok ? 2048 : 0) << slot;
        }
    }
}

// Sizes are cut to whole megabytes, so one byte short of 1 MB is 0. They are clamped before they
// are narrowed to 16 bits: 2^40 bytes are 1,048,576 MB, whose low 16 bits are 0, yet 65535 is
// expected.
TEST_F(HWProfileGatherTest, MemoryAndDriveSizesSaturateAt65535) {
    const struct {
        uint64_t bytes;
        uint16_t mb;
    } cases[] = {
        {0, 0},
        {kMB - 1, 0},
        {4000 * kMB + kMB - 1, 4000},
        {65535 * kMB, 65535},
        {65536 * kMB, 65535},
        {1ull << 40, 65535},
        {UINT64_MAX, 65535},
    };
    for (const auto& c : cases) {
        headless::HardwareFacts& h = headless::Hardware();
        h.physicalMemoryBytes = c.bytes;
        h.drives = {{platform::DriveType::Fixed, c.bytes}};
        HWProfile r = Gathered(1);
        EXPECT_EQ(r.totalRAMInMB, c.mb) << c.bytes;
        EXPECT_EQ(r.largestPartitionInMB, c.mb) << c.bytes;
    }
}

// The result is the maximum over fixed drives, whatever their order. A larger CD-ROM or removable
// drive is passed over, and with no fixed drive at all the size is 0 while the gathering still
// succeeds.
TEST_F(HWProfileGatherTest, LargestFixedDriveCounts) {
    using platform::DriveType;
    const struct {
        const char* name;
        std::vector<platform::Drive> drives;
        uint16_t mb;
    } cases[] = {
        {"two fixed and a CD-ROM",
         {{DriveType::Fixed, 2000 * kMB},
          {DriveType::Fixed, 4000 * kMB},
          {DriveType::CdRom, 8000 * kMB}},
         4000},
        {"larger first", {{DriveType::Fixed, 4000 * kMB}, {DriveType::Fixed, 2000 * kMB}}, 4000},
        {"removable is not fixed",
         {{DriveType::Removable, 16000 * kMB}, {DriveType::Fixed, 500 * kMB}},
         500},
        {"unreadable size counts 0", {{DriveType::Fixed, 0}, {DriveType::Fixed, 300 * kMB}}, 300},
        {"no fixed drive", {{DriveType::Other, 9000 * kMB}}, 0},
        {"no drive", {}, 0},
    };
    for (const auto& c : cases) {
        headless::Hardware().drives = c.drives;
        EXPECT_EQ(Gathered(1).largestPartitionInMB, c.mb) << c.name;
    }
}

}  // namespace
