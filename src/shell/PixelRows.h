#pragma once
// The two row copiers of the presentation.
#include <cstdint>

// Each pixel p becomes (p & 0xFFE0) * 2 | (p & 0x1F) in 16 bits: red and green move up one
// bit and the lowest green bit is 0. Destination and source may be the same row.
void ConvertRow555To565(uint16_t* destination, const uint16_t* source, int32_t count);

void CopyRow16(uint16_t* destination, const uint16_t* source, int32_t count);
