/*
 * Parses a font record into glyph bitmaps and paints single characters into a 16-bit pixel buffer.
 * Read builds the font completely before handing it over, so a caller gets a whole font or none.
 * The width, height and offset getters serve text layout, while DrawGlyph returns the advance to
 * the next character. Characters below 0x20 have no table entry, so lookups test for them before
 * subtracting kFirstGlyphChar.
 */
#include "world/CFont.h"

#include "ingame/CHues.h"
#include "world/CurrentHue.h"
#include "world/LittleEndian.h"
#include "world/RowPainters.h"

namespace {

constexpr size_t kGlyphHeaderBytes = 3;

bool HasChar(uint8_t character) {
    return character >= kFirstGlyphChar;
}

}  // namespace

CFont::Record CFont::Read(const uint8_t* bytes, size_t size, size_t& offset,
                          std::unique_ptr<CFont>& font) {
    font.reset();
    if (offset >= size) return Record::Broken;
    if (bytes[offset++] == 0) return Record::Absent;
    auto made = std::make_unique<CFont>();
    for (int32_t i = 0; i < kGlyphCount; ++i) {
        if (size - offset < kGlyphHeaderBytes) return Record::Broken;
        uint8_t width = bytes[offset], height = bytes[offset + 1];
        made->offsets[i] = bytes[offset + 2];
        offset += kGlyphHeaderBytes;
        size_t pixels = size_t{width} * height;
        // Tested before the bitmap is made; halving the bytes left counts whole pixels, so an odd
        // last byte is no pixel.
        if ((size - offset) / 2 < pixels) return Record::Broken;
        made->glyphs[i] = std::make_unique<Bitmap16>(width, height);
        uint16_t* glyph = made->glyphs[i]->Pixels();
        for (size_t p = 0; p < pixels; ++p) glyph[p] = ReadLE16(bytes + offset + 2 * p);
        offset += 2 * pixels;
    }
    font = std::move(made);
    return Record::Present;
}

const Bitmap16* CFont::Glyph(uint8_t character) const {
    if (!HasChar(character)) return nullptr;
    const Bitmap16* glyph = glyphs[character - kFirstGlyphChar].get();
    return glyph && glyph->width > 0 ? glyph : nullptr;
}

int32_t CFont::CharWidth(uint8_t character) const {
    const Bitmap16* glyph = Glyph(character);
    return glyph ? glyph->width : 0;
}

int32_t CFont::CharHeight(uint8_t character) const {
    // Bypasses Glyph, so a glyph of width 0 still gives its height to the line.
    const Bitmap16* glyph =
        HasChar(character) ? glyphs[character - kFirstGlyphChar].get() : nullptr;
    return glyph ? glyph->height : 0;
}

int32_t CFont::CharOffset(uint8_t character) const {
    return HasChar(character) ? static_cast<int32_t>(offsets[character - kFirstGlyphChar]) : 0;
}

int32_t CFont::DrawGlyph(int32_t x, int32_t y, uint16_t hue, uint8_t character, uint16_t* pixels,
                         int32_t pitch, const Rect& clip) const {
    const Bitmap16* glyph = Glyph(character);
    if (!glyph || !pixels) return 0;
    int32_t width = glyph->width;
    // The right edge is exclusive: a glyph 8 wide at x 92 still fits a right edge of 100.
    if (x < clip.left || int64_t{x} + width - 1 >= clip.right) return 0;

    PixelFormat format = ScreenPixelFormat();
    HueRef ref = hue != 0 && g_Hues.Exists() ? g_Hues->Lookup(hue) : HueRef{};
    int32_t hueIndex = (hue & 0x7FFF) - 1;
    bool greyOnly = hueMode == 1 || ref.greyOnly;
    RowPaintFn paint = BlitRowTransparent.For(format);
    if (ref.ramp && !greyOnly) {
        // This painter takes no hue argument, so the hue must be set before any row is painted.
        SetCurrentHue(hueIndex);
        paint = BlitRowHued.For(format);
    }
    HuedGreyPaintFn paintGrey = ref.ramp && greyOnly ? BlitRowHuedGrey.For(format) : nullptr;

    // The bottom row lands on y + offset: y 20, offset 2 and height 10 give rows 13 to 22.
    int64_t top = int64_t{y} + CharOffset(character) - glyph->height + 1;
    for (int32_t r = 0; r < glyph->height; ++r) {
        int64_t row = top + r;
        if (row < clip.top || row >= clip.bottom) continue;
        uint16_t* destination = pixels + row * pitch + x;
        if (paintGrey)
            paintGrey(destination, glyph->Pixels() + r * width, width, hueIndex);
        else
            paint(destination, glyph->Pixels() + r * width, width);
    }
    return width;
}
