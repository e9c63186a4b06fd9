// tiledata.mul and animdata.mul over any bytes, and any version-overlay group of each: the
// tables answer every id, in range or not, and an animation's frame index stays below its count.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/TempFolder.h"
#include "world/CAnimData.h"
#include "world/TileData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder folder;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CTileData tiles;
    tiles.Load(folder.Write("tiledata.mul", bytes));
    const uint32_t group = size >= 2 ? (data[0] | data[1] << 8) : 0;
    tiles.ApplyGroup(group, data, static_cast<uint32_t>(size));
    for (int32_t id : {-1, 0, 1, 16383, 16384, 0x7FFF}) {
        tiles.Item(id);
        tiles.Land(id);
    }
    CAnimData anims;
    anims.Load(folder.Write("animdata.mul", bytes));
    for (int32_t id = -1; id <= kAnimDataEntries; id += 97) {
        AnimDataEntry* entry = anims.Find(id);
        if (!entry) continue;
        if (entry->frameCount > kAnimDataFrames) std::abort();
        if (entry->frameCount && entry->frameIndex >= entry->frameCount) std::abort();
        entry->Step();
        entry->CurrentFrame();
    }
    return 0;
}
