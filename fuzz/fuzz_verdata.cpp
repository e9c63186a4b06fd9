// verdata.mul as it comes: every patch the overlay keeps must lie inside the file, and the
// table patches go to the tile-data, animation-data and font tables, which take only the
// groups and fonts that fit them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fixtures/FixtureBytes.h"
#include "shell/CApp.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder dir;
    // The tables the patches go to, made once without animdata.mul and fonts.mul: every entry
    // and every font starts empty, and what one input patched stays for the next.
    static bool made = [] {
        g_App.Construct();
        std::strcpy(g_App->installFolder, "/nonexistent-folder");
        g_TileData.Construct();
        g_AnimData.Construct();
        g_FontTable.Construct();
        return true;
    }();
    (void)made;
    std::string path = fixtures::WriteFixtureFile(
        dir.Path(), "verdata.mul", std::string(reinterpret_cast<const char*>(data), size));
    CVersionOverlay overlay;
    if (!overlay.Load(path)) return 0;
    const uint8_t* base = overlay.Bytes(OverlayEntry{});
    // Look up every record the file names, whether or not the overlay kept it.
    for (size_t at = 4; at + 20 <= size; at += 20) {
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
