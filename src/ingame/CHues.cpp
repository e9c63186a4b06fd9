/*
 * Loads a table of colour ramps and resolves hue numbers against it. Construction first fills
 * every entry from hues.mul, or makes them all blank and writes a blank file when it cannot be
 * opened, and then lays the colour-list text files over fixed ranges, so a list's colour replaces
 * what the file held. Painters get at a ramp through Lookup, which separates the hue number from
 * its grey-only bit. The colours stay 5-5-5 throughout.
 */
#include "ingame/CHues.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/Files.h"
#include "shell/CApp.h"
#include "world/LittleEndian.h"
#include "world/PixelFormat.h"

Global<CHues> g_Hues;

namespace {

constexpr int32_t kEntriesPerGroup = 8;
constexpr size_t kGroupHeaderBytes = 4;
constexpr size_t kEntryBytes = 88;
// A group is 4 + 8 * 88 = 708 bytes; the 3000 entries make 375 groups, which is the 265500 bytes
// of kHuesFileSize.
constexpr size_t kGroupBytes = kGroupHeaderBytes + kEntriesPerGroup * kEntryBytes;
constexpr char kBlankName[] = "Blank Color";

// Entry 10 is the third of the second group: 708 + 4 + 2 * 88 = 888.
size_t EntryOffset(int32_t index) {
    return (index / kEntriesPerGroup) * kGroupBytes + kGroupHeaderBytes +
           (index % kEntriesPerGroup) * kEntryBytes;
}

void MakeBlank(HueEntry& entry) {
    entry = HueEntry{};
    std::memcpy(entry.name, kBlankName, sizeof kBlankName);
}

void DecodeEntry(const uint8_t* p, HueEntry& entry) {
    for (int32_t i = 0; i < kHueRampLength; ++i) entry.colours[i] = ReadLE16(p + 2 * i);
    // The 32 ramp colours take the first 64 bytes, the two end colours the next four, and the name
    // the last 20.
    entry.startColour = ReadLE16(p + 64);
    entry.endColour = ReadLE16(p + 66);
    std::memcpy(entry.name, p + 68, sizeof entry.name);
    // A name in the file may fill all 20 bytes, so the last one is given up for the terminator.
    entry.name[sizeof entry.name - 1] = '\0';
    // A used ramp must not turn a pixel transparent.
    if (entry.startColour != 0 || entry.endColour != 0)
        for (uint16_t& c : entry.colours)
            if (c == 0) c = 1;
}

std::string ProgramFile(const char* name) {
    // Reads the application's install folder, which is why the application object must exist
    // before the table is constructed.
    return platform::FindFileNoCase(g_App->installFolder, name);
}

// Whole file or nothing: a half-written hues.mul would be read as a short one next time.
void WriteBlankHuesFile(const std::string& path) {
    std::string bytes(kHuesFileSize, '\0');
    // The buffer starts zeroed, so headers, colours and name terminators are already in place and
    // only the name's letters are written, 68 bytes into each entry.
    for (int32_t i = 0; i < kHueCount; ++i)
        bytes.replace(EntryOffset(i) + 68, sizeof kBlankName - 1, kBlankName);
    platform::ReplaceFileContents(path, bytes, 0644);
}

// Reads the number that "%d" would, without its overflow: leading blanks, a sign, digits.
const char* ParseNumber(const char* p, int32_t& value) {
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return nullptr;
    int32_t v = 0;
    // Once the value reaches 1000 further digits are consumed but not added, so it cannot
    // overflow: "123456" gives 1234, which the channel clamp then brings to 255.
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        if (v < 1000) v = v * 10 + (*p - '0');
    value = negative ? -v : v;
    return p;
}

int32_t ClampChannel(int32_t v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// Each list fills consecutive entries from first. In a grouped list a line of three zeros
// separates groups and makes no entry; its names carry the entry index, the others' names the
// position in the file.
struct ColourList {
    const char* file;
    int32_t first;
    const char* nameFormat;
    bool grouped;
};

// The skin list must stay first: ReadColourList recognises it by its address in this array.
constexpr ColourList kColourLists[] = {
    {"skinhue.txt", 1001, "SkinHue #%d", true},    {"hairhue.txt", 1101, "HairHue #%d", true},
    {"pinkpur.txt", 1200, "Pinks #%d", false},     {"blues.txt", 1300, "Blues #%d", false},
    {"greens.txt", 1400, "Greens #%d", false},     {"oranges.txt", 1500, "Oranges #%d", false},
    {"reds.txt", 1600, "Reds #%d", false},         {"yellows.txt", 1700, "Yellows #%d", false},
    {"neutrals.txt", 1800, "Neutrals #%d", false}, {"snakes.txt", 2000, "Snakes #%d", false},
    {"birds.txt", 2100, "Birds #%d", false},       {"slimes.txt", 2200, "Slimes #%d", false},
    {"animals.txt", 2300, "Animals #%d", false},   {"metals.txt", 2400, "Metals #%d", false},
};

// Lines that are no colour, and colours past the table, are skipped; groups past the room for
// them join the last one.
void ReadColourList(CHues& hues, const ColourList& list) {
    std::FILE* file = std::fopen(ProgramFile(list.file).c_str(), "r");
    if (!file) return;
    bool skin = &list == &kColourLists[0];
    // The first group needs no separator line, so it is set up to start at colour 0 before
    // anything is read.
    if (skin) {
        hues.skinGroupCount = 1;
        hues.skinGroupStarts[1] = 0;
    }
    char line[256];
    int32_t read = 0;
    while (std::fgets(line, sizeof line, file)) {
        int32_t r, g, b;
        if (!ParseColourLine(line, r, g, b)) continue;
        if (list.grouped && r == 0 && g == 0 && b == 0) {
            // The new group starts at the number of colours read so far: after three colours, a
            // separator makes group 2 start at 3. The limit keeps the index inside the array,
            // whose last element is 34.
            if (skin && hues.skinGroupCount < kMaxSkinGroups)
                hues.skinGroupStarts[++hues.skinGroupCount] = read;
            continue;
        }
        int32_t entry = list.first + read;
        char name[20];
        // With four colours already read, skinhue.txt names entry 1005 "SkinHue #1005", while
        // pinkpur.txt names entry 1204 "Pinks #4".
        std::snprintf(name, sizeof name, list.nameFormat, list.grouped ? entry : read);
        uint16_t end = MakePixel(PixelFormat::Rgb555, static_cast<uint8_t>(r),
                                 static_cast<uint8_t>(g), static_cast<uint8_t>(b));
        hues.SetHueRamp(entry, 1, end, name);
        ++read;
    }
    std::fclose(file);
}

}  // namespace

void ReadHuesFile(const uint8_t* bytes, size_t size, HueEntry (&entries)[kHueCount]) {
    for (int32_t i = 0; i < kHueCount; ++i) {
        size_t offset = EntryOffset(i);
        // An entry must fit whole: with 1000 bytes, entry 10 (888 to 975) is decoded and entry 11,
        // which would end at 1064, becomes blank.
        if (offset + kEntryBytes <= size)
            DecodeEntry(bytes + offset, entries[i]);
        else
            MakeBlank(entries[i]);
    }
}

bool ParseColourLine(const char* line, int32_t& r, int32_t& g, int32_t& b) {
    const char* p = line;
    int32_t v[3];
    if (*p++ != '(') return false;
    for (int i = 0; i < 3; ++i) {
        // The comma must follow the digits directly, but blanks may come before a number: "(10,
        // 300,-5)" gives 10, 255, 0. What follows the third number is not examined, and on failure
        // the outputs are left unwritten.
        if (i > 0 && *p++ != ',') return false;
        p = ParseNumber(p, v[i]);
        if (!p) return false;
    }
    r = ClampChannel(v[0]), g = ClampChannel(v[1]), b = ClampChannel(v[2]);
    return true;
}

CHues::CHues() {
    std::string path = ProgramFile("hues.mul");
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        auto bytes = std::make_unique<uint8_t[]>(kHuesFileSize);
        size_t size = std::fread(bytes.get(), 1, kHuesFileSize, file);
        std::fclose(file);
        ReadHuesFile(bytes.get(), size, entries);
    } else {
        WriteBlankHuesFile(path);
        for (HueEntry& entry : entries) MakeBlank(entry);
    }
    // Has to follow the loading above, which would otherwise overwrite the lists' ramps.
    for (const ColourList& list : kColourLists) ReadColourList(*this, list);
}

const HueEntry* CHues::Entry(int32_t index) const {
    return index >= 0 && index < kHueCount ? &entries[index] : nullptr;
}

HueRef CHues::Lookup(uint32_t hue) const {
    if (hue > 0xFFFF) return {};
    // Hue 0 becomes index -1, for which Entry returns null, so it needs no test of its own. Hue
    // 0x8005 gives entry 4 with greyOnly set.
    const HueEntry* entry = Entry(static_cast<int32_t>(hue & 0x7FFF) - 1);
    if (!entry) return {};
    return {entry->colours, (hue & 0x8000) != 0};
}

void CHues::SetHueRamp(int32_t entry, uint16_t start, uint16_t end, const char* name) {
    if (!Entry(entry)) return;
    HueEntry& e = entries[entry];
    // A name longer than 19 characters is cut and still terminated.
    std::snprintf(e.name, sizeof e.name, "%s", name);
    e.startColour = start;
    e.endColour = end;
    uint32_t s = PixelToColorRef(PixelFormat::Rgb555, start);
    uint32_t t = PixelToColorRef(PixelFormat::Rgb555, end);
    for (int32_t i = 0; i < kHueRampLength; ++i) {
        // start + i * (end - start) / 32 per channel, truncated; never negative.
        auto channel = [&](int shift) {
            int32_t a = (s >> shift) & 0xFF, z = (t >> shift) & 0xFF;
            // The weights add up to 32. From 0 to 248, colour 16 is 248 * 16 / 32 = 124 and colour
            // 31 is 240, so the ramp stops just short of the end colour.
            return static_cast<uint8_t>((a * (kHueRampLength - i) + z * i) / kHueRampLength);
        };
        e.colours[i] = MakePixel(PixelFormat::Rgb555, channel(0), channel(8), channel(16));
    }
}
