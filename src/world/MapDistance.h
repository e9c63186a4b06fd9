#pragma once
// Distances on the map in tiles. West of x 5120 the map wraps (5120 wide, 4096 tall); the part
// from 5120 on is a region of its own, 9999 tiles from the rest.
#include <cstdint>

int32_t MapDistanceXY(int32_t ax, int32_t ay, int32_t bx, int32_t by);
