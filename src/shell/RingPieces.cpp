#include "shell/RingPieces.h"

#include "world/BackBufferRing.h"

int RingPresentPieces(const uint16_t* backBuffer, int32_t ringOffset,
                      platform::FramePiece (&pieces)[4]) {
    int32_t offset = ringOffset % kRingSize;
    if (offset < 0) offset += kRingSize;
    const int32_t cx = offset % kViewWidth;
    const int32_t cy = offset / kViewWidth;
    int count = 0;
    auto add = [&](int32_t x, int32_t y, int32_t width, int32_t height, int32_t sourceX,
                   int32_t sourceY) {
        if (width <= 0 || height <= 0) return;
        pieces[count++] = {
            backBuffer + sourceY * kViewWidth + sourceX, kViewWidth, x, y, width, height};
    };
    // The ring's column and row split the screen where the buffer's rows wrap: right of the
    // column a screen row continues on the next buffer row, below the row the buffer restarts.
    add(0, 0, kViewWidth - cx, kViewHeight - cy, cx, cy);
    if (cx != 0) add(kViewWidth - cx, 0, cx, kViewHeight - 1 - cy, 0, cy + 1);
    if (cy != 0) add(0, kViewHeight - cy, kViewWidth - cx, cy, cx, 0);
    if (cx != 0) add(kViewWidth - cx, kViewHeight - 1 - cy, cx, cy + 1, 0, 0);
    return count;
}
