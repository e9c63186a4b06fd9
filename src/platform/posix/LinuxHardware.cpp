/*
 * Turns the text of Linux system files into processor facts, clock rates and mount entries, and
 * sorts mounts into kinds of drive. The parsers work on string views, which ForEachLine and the
 * space-splitting loops shorten from the front, and copy text only into their results. They open
 * no files themselves. Only StandardTimeBias asks the C library, for the zone rules of the
 * process.
 */
#include "platform/posix/LinuxHardware.h"

#include <strings.h>

#include <charconv>
#include <ctime>

namespace linuxhw {

namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(kSpaces);
    return s.substr(first, last - first + 1);
}

bool SameNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, and the length bounds the comparison because views need not
    // end in a null.
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Calls line(text of the line) for each line of text, without its end; stops when line
// returns false.
template <class F>
void ForEachLine(std::string_view text, F line) {
    while (!text.empty()) {
        size_t end = text.find('\n');
        // Without a newline, end is npos and substr takes the rest, so an unfinished last line is
        // still delivered.
        std::string_view one = text.substr(0, end);
        if (!line(one) || end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// Leaf-1 EDX bit of each feature name that Linux prints in "flags".
struct FeatureName {
    std::string_view name;
    uint32_t bit;
};
// Bits 10 and 20 have no name here, so FeatureWord never sets them.
constexpr FeatureName kFeatureNames[] = {
    {"fpu", 0},      {"vme", 1},  {"de", 2},    {"pse", 3},  {"tsc", 4},    {"msr", 5},
    {"pae", 6},      {"mce", 7},  {"cx8", 8},   {"apic", 9}, {"sep", 11},   {"mtrr", 12},
    {"pge", 13},     {"mca", 14}, {"cmov", 15}, {"pat", 16}, {"pse36", 17}, {"pn", 18},
    {"clflush", 19}, {"dts", 21}, {"acpi", 22}, {"mmx", 23}, {"fxsr", 24},  {"sse", 25},
    {"sse2", 26},    {"ss", 27},  {"ht", 28},   {"tm", 29},  {"ia64", 30},  {"pbe", 31},
};

// Names are compared whole, so "sse4_1" does not count as "sse", and unknown names are ignored.
// "fpu tsc mmx" sets bits 0, 4 and 23, giving 0x00800011.
uint32_t FeatureWord(std::string_view flags) {
    uint32_t word = 0;
    while (!flags.empty()) {
        size_t start = flags.find_first_not_of(kSpaces);
        if (start == std::string_view::npos) break;
        flags.remove_prefix(start);
        std::string_view name = flags.substr(0, flags.find_first_of(kSpaces));
        flags.remove_prefix(name.size());
        for (const FeatureName& f : kFeatureNames) {
            if (f.name == name) word |= 1u << f.bit;
        }
    }
    return word;
}

bool ParseUnsigned(std::string_view text, uint32_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits. "12a" fails although value already holds 12, so callers must
    // go by the result.
    return ec == std::errc{} && end == text.data() + text.size();
}

// A decimal such as "2994.375" rounded to the nearest whole number.
bool ParseRounded(std::string_view text, uint32_t& value) {
    size_t dot = text.find('.');
    if (!ParseUnsigned(text.substr(0, dot), value)) return false;
    // The first decimal alone decides: "2994.375" stays 2994 and "2994.5" becomes 2995. The
    // largest value is not raised, as it would wrap to 0.
    if (dot != std::string_view::npos && dot + 1 < text.size() && text[dot + 1] >= '5' &&
        text[dot + 1] <= '9' && value < UINT32_MAX) {
        ++value;
    }
    return true;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool IsOctal(char c) {
    return c >= '0' && c <= '7';
}

std::string Unescape(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // Needs a backslash and three octal digits: "\040" gives 4 << 3 = 32, a space. Anything
        // shorter is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) &&
            IsOctal(field[i + 2]) && IsOctal(field[i + 3])) {
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                     (field[i + 3] - '0'));
            // The loop's own step passes the fourth character.
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

}  // namespace

CpuInfo ParseCpuInfo(std::string_view text) {
    CpuInfo info;
    bool haveVendor = false, haveFamily = false, inEntry = false;
    ForEachLine(text, [&](std::string_view line) {
        size_t colon = line.find(':');
        // A blank line ends the reading only after a key has been seen, so later processors are
        // not read and blank lines at the top are skipped. Other lines without a colon are passed
        // over.
        if (colon == std::string_view::npos) return !(inEntry && Trim(line).empty());
        inEntry = true;
        std::string_view key = Trim(line.substr(0, colon));
        std::string_view value = Trim(line.substr(colon + 1));
        if (SameNoCase(key, "vendor_id")) {
            info.vendor = std::string(value);
            haveVendor = true;
        } else if (SameNoCase(key, "cpu family")) {
            // A family that is not a number leaves the processor unidentified.
            haveFamily = ParseUnsigned(value, info.family);
        } else if (SameNoCase(key, "cpu MHz")) {
            info.hasClock = ParseRounded(value, info.clockMHz);
        } else if (SameNoCase(key, "flags")) {
            info.features = FeatureWord(value);
        }
        return true;
    });
    info.identified = haveVendor && haveFamily;
    return info;
}

uint32_t ProcessorTypeOf(const CpuInfo& info) {
    if (!info.identified || info.family < 3) return 0;
    if (info.family == 3) return 386;
    if (info.family == 4) return 486;
    return 586;
}

bool ParseKilohertzAsMHz(std::string_view text, uint32_t& mhz) {
    uint32_t khz = 0;
    // Only the first line counts, so the newline at the end of the file does no harm.
    if (!ParseUnsigned(Trim(text.substr(0, text.find('\n'))), khz)) return false;
    // Adding 500 before dividing rounds: 2994500 gives 2995 and 2994499 gives 2994. The sum is
    // 64-bit because it could overflow 32 bits.
    mhz = static_cast<uint32_t>((static_cast<uint64_t>(khz) + 500) / 1000);
    return true;
}

std::vector<MountEntry> ParseMountTable(std::string_view text) {
    std::vector<MountEntry> entries;
    ForEachLine(text, [&](std::string_view line) {
        std::string_view fields[3];
        int count = 0;
        while (count < 3) {
            size_t start = line.find_first_not_of(kSpaces);
            if (start == std::string_view::npos) break;
            line.remove_prefix(start);
            // Fields are split before their escapes are undone; an escaped space in a mount point
            // would otherwise cut it in two.
            fields[count] = line.substr(0, line.find_first_of(kSpaces));
            line.remove_prefix(fields[count].size());
            ++count;
        }
        // Lines with fewer than three fields are dropped, and fields after the third are ignored.
        if (count == 3)
            entries.push_back({Unescape(fields[0]), Unescape(fields[1]), Unescape(fields[2])});
        return true;
    });
    return entries;
}

platform::DriveType ClassifyMount(const MountEntry& entry, bool removable) {
    using platform::DriveType;
    // Sources such as proc, tmpfs or network shares do not name a device under /dev/.
    if (!StartsWith(entry.device, "/dev/")) return DriveType::Other;
    std::string_view name = std::string_view(entry.device).substr(5);
    // Tested before the loop devices, so an iso9660 image mounted from /dev/loop0 counts as a
    // CdRom.
    if (entry.fsType == "iso9660" || entry.fsType == "udf" || StartsWith(name, "sr") ||
        StartsWith(name, "scd")) {
        return DriveType::CdRom;
    }
    // Disk images and memory disks are not drives of the machine.
    if (StartsWith(name, "loop") || StartsWith(name, "ram") || StartsWith(name, "zram") ||
        entry.fsType == "squashfs") {
        return DriveType::Other;
    }
    return removable ? DriveType::Removable : DriveType::Fixed;
}

// Positive west of UTC: a zone one hour east has timezone -3600 and gives -60. Summer time does
// not change the result.
int32_t StandardTimeBias() {
    ::tzset();
    // timezone holds the seconds west of UTC of the zone's standard time.
    return static_cast<int32_t>(::timezone / 60);
}

}  // namespace linuxhw
