#pragma once
// The zero-transparent row copy of the gump drawing code.
#include <cstdint>

#include "world/RowPainters.h"

// Passes rows x count pixels through the painter, row by row; pitches in pixels.
void PaintRows(RowPaintFn paint, int32_t rows, int32_t count, uint16_t* destination,
               const uint16_t* source, int32_t destinationPitch, int32_t sourcePitch);

// Copies rows x count pixels, skipping source pixels of value 0; pitches in pixels.
void BlitRows(int32_t rows, int32_t count, uint16_t* destination, const uint16_t* source,
              int32_t destinationPitch, int32_t sourcePitch);
