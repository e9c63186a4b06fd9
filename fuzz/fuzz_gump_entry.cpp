// A gumpart.mul entry with its index record's extra word (the input's first four bytes):
// checked, drawn through several painters at several places, and read pixel by pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/GumpBlitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    uint32_t extra = data[0] | data[1] << 8 | data[2] << 16 | uint32_t{data[3]} << 24;
    std::vector<uint8_t> entry(data + 4, data + size);  // exactly the entry's bytes
    GumpPicture picture =
        GumpPicture::FromEntry(entry.data(), static_cast<uint32_t>(entry.size()), extra);
    if (!picture) return 0;

    constexpr int32_t kSide = 48;
    static std::vector<uint16_t> pixels(kSide * kSide);
    const Rect all{0, 0, kSide, kSide};
    DrawGumpPicture(BlitRowCopy, picture, all, 0, 0, pixels.data(), kSide, kSide);
    DrawGumpPicture(BlitRowTransparent, picture, all, -10, 5, pixels.data(), kSide, kSide);
    DrawGumpPicture(BlitRowBlend, picture, {3, 3, 20, 30}, 17, -2, pixels.data(), kSide, kSide);
    for (int32_t y = -1; y <= picture.Height() && y < 60; ++y)
        for (int32_t x = -1; x <= picture.Width() && x < 60; ++x) picture.Pixel(x, y);
    return 0;
}
