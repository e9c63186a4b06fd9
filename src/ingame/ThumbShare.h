#pragma once
// Where a scroll thumb points in a list: the line at its share of the track.
#include <algorithm>
#include <cstdint>

// position / range of count lines, truncated and held to the list; 0 for an empty list or a
// track of no length.
inline int32_t ThumbShareIndex(int32_t position, int32_t range, int32_t count) {
    if (range <= 0 || count <= 0) return 0;
    const auto index = static_cast<int32_t>(static_cast<double>(position) / range * count);
    return std::clamp(index, 0, count - 1);
}
