/*
 * Forwards measurements to the font table, with a neutral answer while there is none, and builds
 * line breaking on them.
 */
#include "ingame/TextMeasure.h"

#include "world/CFontTable.h"

int32_t TextMeasure::WrapPos(const char* text, int32_t width) const {
    return g_FontTable.Exists() ? g_FontTable->FindWrapPos(font_, text, width) : -1;
}

bool TextMeasure::HasGlyph(uint8_t character) const {
    return g_FontTable.Exists() && g_FontTable->HasGlyph(font_, character);
}

int32_t TextMeasure::CharIndexAtX(const char* text, int32_t x) const {
    return g_FontTable.Exists() ? g_FontTable->CharIndexAtX(font_, text, x) : 0;
}

int32_t LineBreak(const TextMeasure& measure, const char* text, int32_t length, int32_t width,
                  int32_t maxChars) {
    int32_t at = length;
    int32_t pos = measure.WrapPos(text, width);
    // With a wrap position of 4 and a blank at 5 the line breaks at 6; without the blank, at 5.
    // The length test keeps the look ahead inside the line.
    if (pos >= 0 && pos + 1 < length) at = text[pos + 1] == ' ' ? pos + 2 : pos + 1;
    if (at <= maxChars) return at;
    // Narrow glyphs: the pixels would let the line run past what a line holds.
    for (int32_t i = maxChars - 1; i > 0; --i)
        if (text[i] == ' ') return i + 1;
    return maxChars;
}
