#pragma once
// How the text editors of the book and the board's compose view measure their lines, in one
// font of the font table: where a line wraps, which characters can be typed and which character
// lies under a pixel.
#include <cstdint>

class TextMeasure {
public:
    explicit TextMeasure(int32_t font) : font_(font) {}
    // The index of the last character of the first line at width pixels; -1 when it all fits.
    int32_t WrapPos(const char* text, int32_t width) const;
    bool HasGlyph(uint8_t character) const;
    // The index of the character under pixel x; the length past the end.
    int32_t CharIndexAtX(const char* text, int32_t x) const;

private:
    int32_t font_;
};

// Where a line of length characters breaks at width pixels: its length when it fits; else after
// the wrap position, and after the blank that follows it, which stays at the end of the line.
// A line never keeps more than maxChars characters: a longer one breaks after its last blank
// within them, or at maxChars.
int32_t LineBreak(const TextMeasure& measure, const char* text, int32_t length, int32_t width,
                  int32_t maxChars);
