#include "world/DrawOrderTable.h"

namespace {

// Cells by ox + oy, then by ox, inside the diamond -24 < ox - oy < 24, 24 < ox + oy < 104.
std::array<uint16_t, kDrawOrderCells> BuildDrawOrder() {
    std::array<uint16_t, kDrawOrderCells> table{};
    int32_t n = 0;
    for (int32_t sum = 25; sum < 104; ++sum)
        for (int32_t ox = 0; ox < 64; ++ox) {
            int32_t oy = sum - ox;
            if (oy < 0 || oy >= 64 || ox - oy <= -24 || ox - oy >= 24) continue;
            if (n < kDrawOrderCells) table[n] = static_cast<uint16_t>(oy * 64 + ox);
            ++n;
        }
    return table;
}

}  // namespace

const std::array<uint16_t, kDrawOrderCells>& DrawOrderTable() {
    static const std::array<uint16_t, kDrawOrderCells> table = BuildDrawOrder();
    return table;
}
