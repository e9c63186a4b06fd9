// An art.mul entry as the data-file layer or a server update hands it in: checked as a
// run-length picture and as a land tile, then drawn clipped and unclipped and read pixel by
// pixel.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "world/ArtPicture.h"
#include "world/SpriteBlitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Entries lie at even addresses; an odd one is refused, which the copy's offset tries.
    std::vector<uint16_t> words(size / 2 + 2);
    uint8_t* entry = reinterpret_cast<uint8_t*>(words.data()) + (size & 1);
    if (size) std::memcpy(entry, data, size);
    const uint32_t length = static_cast<uint32_t>(size);

    constexpr int32_t kSide = 64;
    static std::vector<uint16_t> target(kSide * kSide);
    SetBlitTarget(target.data(), kSide);
    ArtPicture art = ArtPicture::FromStaticEntry(entry, length);
    if (art) {
        int32_t x = size > 0 ? static_cast<int8_t>(data[0]) : 0;
        BlitRleSprite(BlitRowCopy, art, {0, 0, kSide, kSide}, x, -x / 2);
        BlitRleSprite(BlitRowBlend, art, {5, 7, 40, 33}, 3, 2);
        if (art.Width() <= kSide && art.Height() <= kSide)
            BlitRleSpriteUnclipped(BlitRowTransparent, art, 0, 0);
        for (int32_t py = -1; py <= art.Height() && py < 70; ++py)
            for (int32_t px = -1; px <= art.Width() && px < 70; ++px) GetArtPixel(art, px, py);
    }
    ArtPicture land = ArtPicture::FromLandEntry(entry, length);
    if (land && land.LandPixels()[kLandArtPixels - 1] == 0xFFFF) target[0] = 1;
    UpdateArt(entry, length, 0x4000 + (size & 0xFF), 0, 0);
    UpdateArt(entry, length, size & 0xFF, 0, 0);
    return 0;
}
