/*
 * Checks the parsing that turns Linux's text sources into processor, clock, drive and time zone
 * facts. Most tests hand literal text in the form of the system's files to a parser and compare
 * the result, so they do not depend on the machine they run on. The time zone test is the
 * exception: it changes the TZ variable of the whole process and has to put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/posix/LinuxHardware.h"

namespace {

using linuxhw::CpuInfo;
using platform::DriveType;

// The two entries differ in vendor, family, clock and flags, so reading on past the blank line
// would show in the results.
const char kTwoProcessors[] =
    "processor\t: 0\n"
    "vendor_id\t: GenuineIntel\n"
    "cpu family\t: 6\n"
    "model\t\t: 142\n"
    "model name\t: Test Processor @ 3.00GHz\n"
    "cpu MHz\t\t: 2994.375\n"
    "flags\t\t: fpu vme de pse tsc msr pae mce cx8 apic sep mtrr pge mca cmov pat pse36 "
    "clflush dts acpi mmx fxsr sse sse2 ss ht tm pbe syscall nx lm constant_tsc pni\n"
    "\n"
    "processor\t: 1\n"
    "vendor_id\t: AuthenticAMD\n"
    "cpu family\t: 23\n"
    "cpu MHz\t\t: 800.000\n"
    "flags\t\t: fpu\n";

// The clock of 2994.375 rounds down to 2994; the second entry's 800 must not replace it.
TEST(HWProfileCpuInfo, FirstProcessorsEntryIsRead) {
    CpuInfo info = linuxhw::ParseCpuInfo(kTwoProcessors);
    EXPECT_TRUE(info.identified);
    EXPECT_EQ(info.vendor, "GenuineIntel");
    EXPECT_EQ(info.family, 6u);
    // Every leaf-1 EDX bit but 10, 18, 20 and 30.
    EXPECT_EQ(info.features, 0xBFEBFBFFu);
    EXPECT_TRUE(info.hasClock);
    EXPECT_EQ(info.clockMHz, 2994u);
}

// Without a vendor_id line the processor is not identified. The word tsc under "Features" does not
// count, because only the "flags" line is read for feature bits.
TEST(HWProfileCpuInfo, ProcessorWithoutIdentification) {
    CpuInfo info = linuxhw::ParseCpuInfo(
        "processor\t: 0\nBogoMIPS\t: 108.00\nFeatures\t: fp asimd tsc\nCPU implementer\t: 0x41\n");
    EXPECT_FALSE(info.identified);
    EXPECT_FALSE(info.hasClock);
    EXPECT_EQ(info.features, 0u);
    EXPECT_EQ(linuxhw::ProcessorTypeOf(info), 0u);
}

// A name inside a longer one, such as tsc in constant_tsc, sets nothing. fpu is bit 0 and tsc bit
// 4, together 0x11; sse and sse2 are bits 25 and 26, together 0x06000000. Tabs and repeated spaces
// separate words too.
TEST(HWProfileCpuInfo, FeatureNamesMatchWholeWords) {
    const struct {
        const char* flags;
        uint32_t features;
    } cases[] = {
        {"tsc", 0x10},
        {"constant_tsc nonstop_tsc", 0},
        {"  fpu\ttsc  ", 0x11},
        {"sse2 sse", 0x06000000},
        {"", 0},
    };
    for (const auto& c : cases) {
        std::string text = std::string("vendor_id : GenuineIntel\nflags : ") + c.flags + "\n";
        EXPECT_EQ(linuxhw::ParseCpuInfo(text).features, c.features) << c.flags;
    }
}

// A half rounds up, so 2994.500 gives 2995. The key matches in either case, and a value that is
// not a number leaves the clock unknown, not 0.
TEST(HWProfileCpuInfo, ClockRoundsToTheNearestMHz) {
    const struct {
        const char* line;
        std::optional<uint32_t> mhz;
    } cases[] = {
        {"cpu MHz\t\t: 2994.375", 2994},  {"cpu MHz\t\t: 2994.500", 2995},
        {"cpu MHz : 733", 733},           {"CPU MHz : 500.9", 501},
        {"cpu MHz : fast", std::nullopt}, {"cpu MHz :", std::nullopt},
    };
    for (const auto& c : cases) {
        CpuInfo info = linuxhw::ParseCpuInfo(std::string(c.line) + "\n");
        EXPECT_EQ(info.hasClock, c.mhz.has_value()) << c.line;
        if (c.mhz) {
            EXPECT_EQ(info.clockMHz, *c.mhz) << c.line;
        }
    }
}

// Families from 5 upwards share type 586. Family 2 and a processor that is not identified give 0,
// the latter even with family 6.
TEST(HWProfileCpuInfo, ProcessorTypeFromTheFamily) {
    const struct {
        bool identified;
        uint32_t family, type;
    } cases[] = {
        {true, 2, 0},   {true, 3, 386},  {true, 4, 486}, {true, 5, 586},
        {true, 6, 586}, {true, 25, 586}, {false, 6, 0},
    };
    for (const auto& c : cases) {
        CpuInfo info;
        info.identified = c.identified;
        info.family = c.family;
        EXPECT_EQ(linuxhw::ProcessorTypeOf(info), c.type) << c.family;
    }
}

TEST(HWProfileCpuFreq, KilohertzRoundToTheNearestMHz) {
    const struct {
        const char* text;
        std::optional<uint32_t> mhz;
    } cases[] = {
        {"3600000\n", 3600}, {"2494500", 2495},       {"2494499\n", 2494},
        {"", std::nullopt},  {"abc\n", std::nullopt},
    };
    for (const auto& c : cases) {
        uint32_t mhz = 0;
        // On failure only the return value is checked; what mhz holds then is left open.
        EXPECT_EQ(linuxhw::ParseKilohertzAsMHz(c.text, mhz), c.mhz.has_value()) << c.text;
        if (c.mhz) {
            EXPECT_EQ(mhz, *c.mhz) << c.text;
        }
    }
}

// Six lines give four entries: the blank line and the one with too few fields are skipped, and the
// last needs no line end. The octal escape \040 becomes a space, while \04 lacks its third digit
// and stays as written.
TEST(HWProfileMountTable, EntriesWithTheirEscapesUndone) {
    auto entries = linuxhw::ParseMountTable(
        "/dev/nvme0n1p2 / ext4 rw,relatime 0 0\n"
        "proc /proc proc rw,nosuid 0 0\n"
        "/dev/sda1\t/media/my\\040disk\tvfat rw 0 0\n"
        "short line\n"
        "\n"
        "/dev/sdb1 /mnt/odd\\04 ext4 rw 0 0");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].device, "/dev/nvme0n1p2");
    EXPECT_EQ(entries[0].mountPoint, "/");
    EXPECT_EQ(entries[0].fsType, "ext4");
    EXPECT_EQ(entries[1].device, "proc");
    EXPECT_EQ(entries[2].mountPoint, "/media/my disk");
    EXPECT_EQ(entries[2].fsType, "vfat");
    EXPECT_EQ(entries[3].mountPoint, "/mnt/odd\\04");
}

// The optical check comes before the removable flag: /dev/sr0 is removable yet a CD-ROM, and udf
// makes a CD-ROM of a drive that is not. Loop and zram devices are Other despite their /dev names.
TEST(HWProfileMountTable, KindOfDrive) {
    const struct {
        const char* device;
        const char* fsType;
        bool removable;
        DriveType type;
    } cases[] = {
        {"/dev/sda1", "ext4", false, DriveType::Fixed},
        {"/dev/mapper/root", "btrfs", false, DriveType::Fixed},
        {"/dev/sdb1", "vfat", true, DriveType::Removable},
        {"/dev/sr0", "iso9660", true, DriveType::CdRom},
        {"/dev/sdc", "udf", false, DriveType::CdRom},
        {"/dev/loop3", "squashfs", false, DriveType::Other},
        {"/dev/zram0", "ext4", false, DriveType::Other},
        {"tmpfs", "tmpfs", false, DriveType::Other},
        {"server:/export", "nfs4", false, DriveType::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linuxhw::ClassifyMount({c.device, "/mnt", c.fsType}, c.removable), c.type)
            << c.device;
    }
}

// The bias is what must be added to local standard time to reach UTC, so zones east of it are
// negative: 5:30 ahead gives -330. Daylight saving rules in the text do not change it.
TEST(HWProfileTimeZone, StandardTimeBiasInMinutes) {
    const char* saved = std::getenv("TZ");
    // The text is copied because a later setenv may invalidate the pointer that getenv returned.
    std::optional<std::string> old = saved ? std::optional<std::string>(saved) : std::nullopt;
    const struct {
        const char* tz;
        int32_t bias;
    } cases[] = {
        {"UTC0", 0},
        {"EST5EDT,M3.2.0,M11.1.0", 300},
        {"CET-1CEST,M3.5.0,M10.5.0/3", -60},
        {"<+0530>-5:30", -330},
    };
    for (const auto& c : cases) {
        ::setenv("TZ", c.tz, 1);
        EXPECT_EQ(linuxhw::StandardTimeBias(), c.bias) << c.tz;
    }
    // An unset variable is removed again, not set to empty, since the two can mean different
    // zones. The cases above use EXPECT, so a failed one still reaches this restoring.
    if (old) {
        ::setenv("TZ", old->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

}  // namespace
