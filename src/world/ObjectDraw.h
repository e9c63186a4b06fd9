#pragma once
// How statics, items, containers, map items and multi parts draw themselves: the row painter
// chosen by the draw mode, and the see-through draw of what stands in front of the player.
#include <cstdint>

#include "shell/Rect.h"
#include "world/RowPainters.h"

class CObject;

constexpr uint32_t kTileFlagBlended = 0x8;
constexpr uint32_t kTileFlagHueGreyOnly = 0x40000;
constexpr uint32_t kDrawModeFlags = 0x60008;
constexpr uint32_t kDrawModeHued = 2;
constexpr uint16_t kDeadHue = 946;
constexpr uint16_t kLastDrawnHue = 60000;

// The painter of a draw mode: the tile flags masked with 0x60008, plus 2 for a hued object.
const RowPainter& ObjectPainter(uint32_t mode);

// Draws the object as if flag 0x8 were set in its tile data: blended, for a tree in front of
// the player and for the pieces of a multi shown under the cursor.
void DrawObjectBlended(CObject& object, const Rect& clip);
