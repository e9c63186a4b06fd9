#pragma once
// One bitmap font of fonts.mul: a glyph for each character 0x20 to 0xFF, drawn through the
// transparent or hued row painters.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gump/Bitmap16.h"
#include "shell/Rect.h"

constexpr int32_t kGlyphCount = 224;
constexpr uint8_t kFirstGlyphChar = 0x20;

class CFont {
public:
    enum class Record { Absent, Present, Broken };
    // Reads the font record at bytes[offset] (a present byte, then when it is not 0 the 224
    // glyphs {u8 width, u8 height, u8 vertical offset, width x height 5-5-5 pixels}) and moves
    // offset past it. Broken, and nothing made, when the record runs past the bytes.
    static Record Read(const uint8_t* bytes, size_t size, size_t& offset,
                       std::unique_ptr<CFont>& font);

    // The glyph of a character, null below 32 and for a glyph of width 0.
    const Bitmap16* Glyph(uint8_t character) const;
    int32_t CharWidth(uint8_t character) const;
    int32_t CharHeight(uint8_t character) const;
    // Rows from the bottom row to the height the glyph is drawn at.
    int32_t CharOffset(uint8_t character) const;

    // Draws the glyph whole across the clip's width or not at all, its bottom row at y plus
    // its offset, rows outside the clip left out; hue 0 or a hue past the table draws the
    // glyph's colours. Returns the width, 0 when nothing was drawn.
    int32_t DrawGlyph(int32_t x, int32_t y, uint16_t hue, uint8_t character, uint16_t* pixels,
                      int32_t pitch, const Rect& clip) const;

    // 1: only grey pixels take the hue; 0: every pixel does.
    uint32_t hueMode = 0;
    // Every glyph of a font read from fonts.mul, those of width 0 included.
    std::unique_ptr<Bitmap16> glyphs[kGlyphCount];
    uint32_t offsets[kGlyphCount] = {};
};
