/*
 * Allocates and frees zeroed 16-bit pixel buffers. The handle owns the pixel array, so the pointer
 * handed out is valid only until DeleteBitmap.
 */
#include "shell/DibSection.h"

#include <cstddef>
#include <new>

struct DibSection16 {
    uint16_t* pixels;
};

BitmapHandle CreateDibSection16(int32_t width, int32_t height, uint16_t** pixels) {
    *pixels = nullptr;
    constexpr int64_t kMaxPixels = int64_t{1} << 26;
    // The product is taken in 64 bits, so large sizes cannot overflow before the limit of
    // 67,108,864 pixels is checked.
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels) return nullptr;
    uint16_t* bits = new (std::nothrow) uint16_t[static_cast<std::size_t>(width) * height]();
    if (!bits) return nullptr;
    BitmapHandle bitmap = new (std::nothrow) DibSection16{bits};
    if (!bitmap) {
        delete[] bits;
        return nullptr;
    }
    *pixels = bits;
    return bitmap;
}

void DeleteBitmap(BitmapHandle bitmap) {
    if (!bitmap) return;
    delete[] bitmap->pixels;
    delete bitmap;
}
