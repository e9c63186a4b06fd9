#pragma once
// The back buffer is a ring of 640 x 480 pixels: scrolling the world moves the ring offset
// instead of copying pixels. Screen pixel (x, y) is ring index (y * 640 + x + offset) mod 307200.
#include <cstdint>

constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
constexpr int32_t kRingSize = kViewWidth * kViewHeight;

// 0 to kRingSize - 1.
extern int32_t g_RingOffset;

inline int32_t RingColumn() {
    return g_RingOffset % kViewWidth;
}
inline int32_t RingRow() {
    return g_RingOffset / kViewWidth;
}

// While the world draws a dirty rectangle: the back-buffer index of screen pixel (0, 0), so
// that pixel (x, y) of the rectangle is index origin + y * 640 + x. It is the ring offset, less
// 307200 for a rectangle past the ring's end; 0 while nothing is being redrawn.
extern int32_t g_WorldDrawOrigin;

// Where land and light are drawn: 640-pixel rows from an origin index. The index of a pixel
// is formed before the pointer, so that no pointer ever leaves the buffer even when the
// origin is negative.
struct BackBufferTarget {
    uint16_t* pixels;
    int32_t origin;

    BackBufferTarget(uint16_t* p, int32_t o = 0) : pixels(p), origin(o) {}
    uint16_t* At(int32_t x, int32_t y) const { return pixels + (origin + y * kViewWidth + x); }
};

// The back buffer as the world draws into it now.
BackBufferTarget WorldDrawTarget();

// Back-buffer index of screen pixel (x, y), both inside the view.
inline int32_t RingIndex(int32_t x, int32_t y) {
    int32_t i = y * kViewWidth + x + g_RingOffset;
    return i >= kRingSize ? i - kRingSize : i;
}
