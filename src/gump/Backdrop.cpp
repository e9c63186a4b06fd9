/*
 * Blackens the ring-shaped back buffer and lays one picture over it, finding each pixel's place
 * through RingIndex.
 */
#include "gump/Backdrop.h"

#include <algorithm>
#include <memory>

#include "gump/GumpFace.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"

void PaintBackdrop(int32_t art) {
    if (!g_Display.Exists() || !g_Display->backBuffer) return;
    uint16_t* buffer = g_Display->backBuffer;
    std::fill(buffer, buffer + kRingSize, uint16_t{0});
    std::unique_ptr<Bitmap16> picture = ArtFace(art);
    if (!picture) return;
    // A picture larger than the view is cropped to it; a smaller one leaves black to its right and
    // below.
    int32_t columns = std::min<int32_t>(picture->width, kViewWidth);
    int32_t rows = std::min<int32_t>(picture->height, kViewHeight);
    for (int32_t y = 0; y < rows; ++y) {
        const uint16_t* source = picture->Pixels() + int64_t{y} * picture->width;
        // A row may cross the ring's end.
        for (int32_t x = 0; x < columns; ++x) buffer[RingIndex(x, y)] = source[x];
    }
}
