#pragma once
// The 25 fonts of fonts.mul, and the drawing and measuring of text in them. Text is a
// zero-terminated string of 8-bit characters; codes below 32 have no glyph. Fonts are numbered
// 0 to 24; any other number is an absent font.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/Global.h"
#include "shell/Rect.h"
#include "world/CFont.h"

constexpr int32_t kFontCount = 25;

class CFontTable {
public:
    // Reads fonts.mul from the program folder: construct after CApp. A missing file shows
    // "Missing Font!" and leaves every font absent.
    CFontTable();
    CFontTable(const CFontTable&) = delete;
    CFontTable& operator=(const CFontTable&) = delete;

    // The fonts of a fonts.mul's bytes, in order; a font that runs past the bytes is absent,
    // as are the fonts after it.
    void Load(const uint8_t* bytes, size_t size);
    // The version overlay's font (one fonts.mul record) in place of font index, its hue
    // mode 0. False, and the font kept, for an index past the table or a broken record.
    bool ReplaceFont(uint32_t index, const uint8_t* bytes, size_t size);

    const CFont* Font(int32_t font) const;

    // Drawing into pixels of row length pitch, limited to the clip; hue 0 is no hue, else
    // the hue number. While the obscenity filter is on the text is drawn filtered, unless
    // g_FilterBypass is set. An absent font shows "Missing Font!" the first time.
    // From x, glyph after glyph, up to the first that is not drawn. 1, or 0 for an absent
    // font.
    int32_t DrawText(int32_t x, int32_t y, int32_t font, uint16_t hue, const char* text,
                     uint16_t* pixels, int32_t pitch, const Rect& clip);
    // Word-wrapped at width pixels, each line below the last by lineHeight or, when that is 0,
    // by its own height; lines after the first start with indent blanks. The height drawn;
    // 0 for an absent font or no text.
    int32_t DrawTextWrapped(int32_t x, int32_t y, int32_t font, uint16_t hue, const char* text,
                            int32_t width, uint16_t* pixels, int32_t pitch, const Rect& clip,
                            int32_t indent, int32_t lineHeight);
    // Cut to end in three dots when it does not fit before the clip's right edge. 1, or 0 for
    // an absent font.
    int32_t DrawTextEllipsis(int32_t x, int32_t y, int32_t font, uint16_t hue, const char* text,
                             uint16_t* pixels, int32_t pitch, const Rect& clip);

    bool HasFont(int32_t font) const;
    bool HasGlyph(int32_t font, uint8_t character) const;
    int32_t GetCharWidth(int32_t font, uint8_t character) const;
    // Width, height and baseline (the row, from the top, that text drawn at y = top +
    // baseline puts on its tallest glyph's top at top). 1, or 0 for an absent font with the
    // outputs untouched.
    int32_t GetTextExtent(int32_t font, const char* text, int32_t* width, int32_t* height,
                          int32_t* baseline) const;
    // The width of the first count characters (or of all, when the text is shorter).
    int32_t GetTextWidthN(int32_t font, int32_t count, const char* text) const;
    // The widest line, the sum of the lines' heights and the first line's baseline of the
    // text word-wrapped as DrawTextWrapped wraps it. 1, or 0 for an absent font with the
    // outputs 0, 0 and -1.
    int32_t GetWrappedTextExtent(int32_t font, const char* text, int32_t width, int32_t* outWidth,
                                 int32_t* outHeight, int32_t* baseline, int32_t indent) const;
    // The index of the last character of the first line; -1 when the whole text fits.
    int32_t FindWrapPos(int32_t font, const char* text, int32_t width) const;
    // Where the caret before character index lies in the wrapped text (no indent; the blank
    // after a break starts the next line).
    void GetWrappedCharPos(int32_t font, int32_t index, const char* text, int32_t width, int32_t* x,
                           int32_t* y) const;
    // The largest count of characters whose caret lies within maxX and maxY.
    int32_t CountFittingChars(int32_t font, const char* text, int32_t width, int32_t maxX,
                              int32_t maxY) const;
    // The index of the character under pixel x from the start of the text; the length when
    // x lies past its end.
    int32_t CharIndexAtX(int32_t font, const char* text, int32_t x) const;

    std::unique_ptr<CFont> fonts[kFontCount];

private:
    const CFont* FontOrComplain(int32_t font);

    bool missingFontShown_ = false;
};

extern Global<CFontTable> g_FontTable;

// Set by the text fields around their own drawing, so that text being typed shows as typed.
extern bool g_FilterBypass;
