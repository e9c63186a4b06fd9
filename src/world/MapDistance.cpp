/*
 * Gives the larger of the two axis distances, going the shorter way round the wrap: x 10 and x
 * 5110 lie 20 apart.
 */
#include "world/MapDistance.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int32_t kWrapWidth = 5120, kWrapHeight = 4096, kFar = 9999;
}

int32_t MapDistanceXY(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    bool aWraps = ax < kWrapWidth;
    if (aWraps != (bx < kWrapWidth)) return kFar;
    int32_t dx = std::abs(ax - bx), dy = std::abs(ay - by);
    if (aWraps) {
        dx = std::min(dx, kWrapWidth - dx);
        dy = std::min(dy, kWrapHeight - dy);
    }
    return std::max(dx, dy);
}
