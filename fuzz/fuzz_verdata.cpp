// verdata.mul as it comes: every patch the overlay keeps must lie inside the file, and the
// table patches go to the tile-data, animation-data and font tables, which take only the
// groups and fonts that fit them. Every input finds the tables as they were made.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzProgramFolder.h"
#include "shell/CVersionOverlay.h"
#include "support/TempFolder.h"
#include "world/CAnimData.h"
#include "world/CFontTable.h"
#include "world/TileData.h"

namespace {

void CheckInside(const uint8_t* base, size_t size, const uint8_t* p, uint64_t length) {
    if (p < base || p > base + size || length > size_t(base + size - p)) __builtin_trap();
}

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The animation-data groups that the records of the last input name (a table patch carries
// its group in the record's index field): all that it may have patched. Making the whole table anew
// costs six times the rest of an input.
std::vector<uint32_t> s_namedAnimGroups;

// Puts the named groups back as made: every entry cleared, with interval 8.
void RestoreNamedAnimGroups() {
    for (uint32_t group : s_namedAnimGroups)
        for (int32_t n = 0; n < kAnimDataGroupRecords; ++n)
            *g_AnimData->Find(static_cast<int32_t>(group) * kAnimDataGroupRecords + n) =
                AnimDataEntry{};
    s_namedAnimGroups.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TempFolder& folder = FuzzProgramFolder();
    // The tables the patches go to, as made in a program folder without animdata.mul and
    // fonts.mul: every entry and every font empty. Each input starts from them as made, not
    // from what the one before patched: the tile data is made anew (one block clear), the
    // animation-data groups the one before named are put back, and the fonts, whose making
    // complains of the missing file, are made once and dropped for every input.
    if (!g_FontTable.Exists()) {
        g_FontTable.Construct();
        g_AnimData.Construct();
    }
    for (auto& font : g_FontTable->fonts) font.reset();
    g_TileData.Construct();
    RestoreNamedAnimGroups();
    const std::string path =
        folder.Write("verdata.mul", std::string(reinterpret_cast<const char*>(data), size));
    CVersionOverlay overlay;
    if (!overlay.Load(path)) return 0;
    const uint8_t* base = overlay.Bytes(OverlayEntry{});
    // Look up every record the file names, whether or not the overlay kept it.
    for (size_t at = 4; at + 20 <= size; at += 20) {
        const uint32_t group = U32(data + at + 4);
        if (U32(data + at) == kAnimDataPatch && group < uint32_t{kAnimDataGroups})
            s_namedAnimGroups.push_back(group);
        const OverlayEntry* e = overlay.Find(U32(data + at), U32(data + at + 4));
        // A deletion's offset means nothing and is never read.
        if (!e || e->length == 0) continue;
        CheckInside(base, size, overlay.Bytes(*e), e->length);
        uint32_t sum = 0;
        for (uint32_t i = 0; i < e->length; ++i) sum += overlay.Bytes(*e)[i];
        asm volatile("" : : "r"(sum));
    }
    return 0;
}
