#pragma once
// A text measure of fixed glyph widths for the editors' tests: every character is 4 pixels wide
// but 'i', which is 1; it wraps as the font table does (before the last blank, or before the
// character that passes the width). Characters 32 to 255 have glyphs, but '#'.
#include <cstring>

#include "ingame/TextMeasure.h"

class FixedMeasure final : public TextMeasure {
public:
    static int32_t Width(char c) { return c == 'i' ? 1 : 4; }
    int32_t WrapPos(const char* text, int32_t width) const override {
        int32_t sum = 0, brk = -1;
        for (int32_t i = 0; text[i]; ++i) {
            if (i >= 2 && text[i] == ' ') brk = i - 1;
            sum += Width(text[i]);
            if (sum > width) return brk >= 0 ? brk : i - 1;
        }
        return -1;
    }
    bool HasGlyph(uint8_t c) const override { return c >= 32 && c != '#'; }
    int32_t CharIndexAtX(const char* text, int32_t x) const override {
        int32_t i = 0;
        for (; text[i]; ++i) {
            if (Width(text[i]) >= x) return i;
            x -= Width(text[i]);
        }
        return i;
    }
};
