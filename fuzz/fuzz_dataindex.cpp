// An index/data pair as it comes, read straight from the program folder or through the disk
// cache: every entry given out must lie inside its data file or its cache slot.
// Input: a flags byte (bit 0: the pair is on the CD), a u16 index length, the index file's
// bytes, then the data file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDataFolders.h"

namespace {

void CheckInside(const uint8_t* base, uint64_t size, const uint8_t* p, uint64_t length) {
    if (p < base || p > base + size || length > uint64_t(base + size - p)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const bool cached = data[0] & 1;
    const size_t indexBytes = std::min<size_t>(size - 3, data[1] | size_t(data[2]) << 8);
    const std::string input(reinterpret_cast<const char*>(data), size);

    FuzzDataFolders& folders = FuzzDataFolders::Get(false, 1);
    folders.Write("artidx.mul", input.substr(3, indexBytes), cached);
    folders.Write("art.mul", input.substr(3 + indexBytes), cached);
    CDataFiles& files = folders.Open();

    const uint64_t dataSize = size - 3 - indexBytes;
    for (uint32_t index = 0; index <= indexBytes / 12 + 1; ++index) {
        uint32_t length = 0, extra = 0;
        const uint8_t* p = files.GetEntry(3, 4, index, length, extra);
        if (!p) {
            if (length != 0) __builtin_trap();
            continue;
        }
        if (length > dataSize) __builtin_trap();
        if (cached)
            CheckInside(files.cache.cacheBase + files.cache.slotTableBytes,
                        files.cache.dataAreaBytes, p, length);
        else
            CheckInside(files.bases[4], dataSize, p, length);
    }
    folders.EndInput();
    return 0;
}
