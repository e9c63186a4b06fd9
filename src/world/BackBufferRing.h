#pragma once
// The back buffer is a ring of 640 x 480 pixels: scrolling the world moves the ring offset
// instead of copying pixels. Screen pixel (x, y) is ring index (y * 640 + x + offset) mod 307200.
#include <cstdint>

constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
constexpr int32_t kRingSize = kViewWidth * kViewHeight;

// 0 to kRingSize - 1.
extern int32_t g_RingOffset;

inline int32_t RingColumn() { return g_RingOffset % kViewWidth; }
inline int32_t RingRow() { return g_RingOffset / kViewWidth; }

// Back-buffer index of screen pixel (x, y), both inside the view.
inline int32_t RingIndex(int32_t x, int32_t y) {
    int32_t i = y * kViewWidth + x + g_RingOffset;
    return i >= kRingSize ? i - kRingSize : i;
}
