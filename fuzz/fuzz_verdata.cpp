// verdata.mul as it comes: every patch the overlay keeps, and every table patch it hands on,
// must lie inside the file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fixtures/FixtureBytes.h"
#include "shell/CVersionOverlay.h"
#include "support/TempFolder.h"

namespace {

struct Handed {
    const uint8_t* data;
    uint32_t length;
};
std::vector<Handed> g_handed;

void Record(uint32_t, const uint8_t* data, uint32_t length) {
    g_handed.push_back({data, length});
}

void CheckInside(const uint8_t* base, size_t size, const uint8_t* p, uint64_t length) {
    if (p < base || p > base + size || length > size_t(base + size - p)) __builtin_trap();
}

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder dir;
    std::string path = fixtures::WriteFixtureFile(
        dir.Path(), "verdata.mul", std::string(reinterpret_cast<const char*>(data), size));
    g_VerDataHooks = {Record, Record, Record};
    g_handed.clear();
    CVersionOverlay overlay;
    if (!overlay.Load(path)) return 0;
    const uint8_t* base = overlay.Bytes(OverlayEntry{});
    for (const Handed& h : g_handed) CheckInside(base, size, h.data, h.length);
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
