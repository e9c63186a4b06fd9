#pragma once
// How the ring back buffer is shown as the screen: screen pixel (x, y) is back-buffer pixel
// (y * 640 + x + ring offset) mod 307200.
#include <cstdint>

#include "platform/Video.h"

// Fills pieces with the copies that show the whole 640 x 480 screen and returns how many
// (1 to 4); copies that would be empty are left out. The offset is taken modulo the ring.
int RingPresentPieces(const uint16_t* backBuffer, int32_t ringOffset,
                      platform::FramePiece (&pieces)[4]);
