#pragma once
// The demo's one hand-drawn letter set: 5 x 9 cells (7 rows above the base line, 2 below) for
// the printable characters 32 to 126. Every font and every label of the demo art is drawn
// from it.
#include <cstdint>

namespace mkdata {

inline constexpr int32_t kGlyphWidth = 5, kGlyphHeight = 9, kGlyphBaseline = 7;

// Whether cell (x, y) of character c is set; false for characters without a drawing.
bool GlyphBit(uint8_t c, int32_t x, int32_t y);
// The columns a character uses: its leftmost and rightmost set column (0 and 2 for a blank).
void GlyphColumns(uint8_t c, int32_t* first, int32_t* last);

}  // namespace mkdata
