// radarcol.mul with the map files over any bytes: three u16 lengths in front split the input
// into radarcol.mul, map0.mul and staidx0.mul (statics0.mul takes the rest), then the map
// centre as two u16. The radar renders and composes around the centre, near the seam or in the
// far region as the centre says, and stays inside its pictures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzDataFolders.h"
#include "fixtures/PictureEntries.h"
#include "ingame/CRadarGump.h"
#include "world/CWorldMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kSized = 3;
    constexpr size_t kHead = 2 * kSized + 4;
    if (size < kHead) return 0;
    std::string parts[kSized + 1];
    size_t at = kHead;
    for (int i = 0; i < kSized; ++i) {
        const size_t want = data[2 * i] | size_t(data[2 * i + 1]) << 8;
        const size_t n = std::min(want, size - at);
        parts[i].assign(reinterpret_cast<const char*>(data) + at, n);
        at += n;
    }
    parts[kSized].assign(reinterpret_cast<const char*>(data) + at, size - at);
    const int32_t centreX = (data[6] | data[7] << 8) % kMapWidth;
    const int32_t centreY = (data[8] | data[9] << 8) % kMapHeight;

    // The radar art is the same for every input: a small picture of the key colour with a
    // border of another, written once.
    FuzzDataFolders& folders = FuzzDataFolders::Get(true);
    static const bool artWritten = [&folders] {
        std::vector<uint16_t> pixels(24 * 18, 0x0421);
        for (int x = 0; x < 24; ++x) pixels[x] = pixels[17 * 24 + x] = 0x1111;
        WriteGumpFiles(folders.ProgramFolder(), {{5010, GumpEntryFromPixels(24, 18, pixels)}});
        return true;
    }();
    (void)artWritten;
    const char* names[kSized + 1] = {"radarcol.mul", "map0.mul", "staidx0.mul", "statics0.mul"};
    for (int i = 0; i <= kSized; ++i) folders.Write(names[i], parts[i]);
    folders.Open();
    g_WorldMap.Construct();
    g_WorldMap->centreX = centreX;
    g_WorldMap->centreY = centreY;
    {
        CRadarGump radar(0, 0, 5010);
        if (radar.mapWidth != 12 || radar.mapHeight != 9) std::abort();
        radar.Render();
        for (int i = 0; i < 6; ++i) radar.BlinkPlayer();
    }
    g_WorldMap.Destroy();
    folders.EndInput();
    return 0;
}
