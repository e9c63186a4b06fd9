// multimap.rle over any bytes: the first 10 bytes are the course map's world rectangle (four
// u16) and its picture size (two u8), the rest is the file. The counts stay within the picture
// and below 256, and the world picture drawn from the file as the course map draws it stays
// inside its frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzProgramFolder.h"
#include "ingame/CHues.h"
#include "ingame/MultiMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kHead = 10;
    TempFolder& folder = FuzzProgramFolder();
    if (!g_Hues.Exists()) g_Hues.Construct();  // blank ramps: the drawing runs all the same
    if (size < kHead) return 0;
    auto u16 = [&](size_t at) { return static_cast<uint32_t>(data[at] | data[at + 1] << 8); };
    WorldPictureArea area{u16(0), u16(2), u16(4), u16(6), data[8], data[9]};
    const LandCounts land = CountMultiMapLand(data + kHead, size - kHead, area);
    if (land.counts.size() != static_cast<size_t>(area.width) * area.height) std::abort();
    if (land.max < 1 || land.max > 255) std::abort();
    for (uint8_t c : land.counts)
        if (c > land.max) std::abort();

    folder.Write("multimap.rle",
                 std::string(reinterpret_cast<const char*>(data) + kHead, size - kHead));
    // The picture at its place in a frame that is smaller than it, so the edges are cut.
    Bitmap16 frame(static_cast<uint16_t>(24 + area.width / 2), static_cast<uint16_t>(31 + 3));
    LandCounts loaded;
    if (!LoadWorldPicture(area, loaded) || loaded.counts != land.counts) std::abort();
    DrawWorldPicture(frame, 24, 31, area, loaded);
    return 0;
}
