#pragma once
// The window cells in drawing order: index oy * 64 + ox, back to front. Walked backwards (each
// list from its tail) it is front to back, the order of the picking searches.
#include <array>
#include <cstdint>

constexpr int32_t kDrawOrderCells = 1857;

const std::array<uint16_t, kDrawOrderCells>& DrawOrderTable();
