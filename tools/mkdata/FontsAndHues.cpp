#include "FontsAndHues.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "Canvas.h"
#include "Glyphs.h"
#include "MapArt.h"
#include "fixtures/FontsFile.h"
#include "fixtures/HuesFile.h"

namespace mkdata {
namespace {

// Every glyph is at least this tall, blank rows above the letter: a line of text is then as tall
// as a line of the game's own fonts, and an overhead text of one line stays up for its time.
constexpr int32_t kMinGlyphHeight = 15;

// A glyph of the letter set at scale, with a one-pixel dark outline when asked; ink and outline
// are greys so that hued text takes the hue's ramp (a pixel p takes shade p >> 10).
FixtureGlyph MakeGlyph(uint8_t c, int32_t scale, bool outline, uint16_t ink) {
    int32_t first, last;
    GlyphColumns(c, &first, &last);
    const int32_t border = outline ? 1 : 0;
    const int32_t w = (last - first + 1) * scale + 2 * border + 1;
    const int32_t letterHeight = kGlyphHeight * scale + 2 * border;
    const int32_t h = std::max(letterHeight, kMinGlyphHeight);
    const int32_t top = h - letterHeight;
    Canvas canvas(w, h);
    const uint16_t dark = Rgb(3, 3, 3);
    for (int32_t y = 0; y < kGlyphHeight * scale; ++y)
        for (int32_t x = 0; x < (last - first + 1) * scale; ++x)
            if (GlyphBit(c, first + x / scale, y / scale)) {
                if (outline)
                    for (int32_t dy = -1; dy <= 1; ++dy)
                        for (int32_t dx = -1; dx <= 1; ++dx)
                            if (canvas.At(x + border + dx, top + y + border + dy) == 0)
                                canvas.Put(x + border + dx, top + y + border + dy, dark);
                canvas.Put(x + border, top + y + border, ink);
            }
    FixtureGlyph glyph;
    glyph.width = static_cast<uint8_t>(w);
    glyph.height = static_cast<uint8_t>(h);
    // The glyph's bottom row lies offset rows below the base line: the descender rows and the
    // outline under them.
    glyph.offset = static_cast<uint8_t>(h - kGlyphBaseline * scale - border);
    glyph.pixels = canvas.Pixels();
    return glyph;
}

FixtureFont MakeFont(int32_t scale, bool outline, uint16_t ink) {
    FixtureFont font;
    for (int c = 32; c <= 126; ++c)
        font[static_cast<uint8_t>(c)] = MakeGlyph(static_cast<uint8_t>(c), scale, outline, ink);
    return font;
}

// A colour from a hue angle (degrees), saturation and value (0 to 1).
void HueColour(double angle, double saturation, double value, double rgb[3]) {
    const double c = value * saturation, h = std::fmod(angle, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    const int sector = static_cast<int>(h);
    const double table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    for (int i = 0; i < 3; ++i) rgb[i] = table[sector % 6][i] + (value - c);
}

FixtureHue Ramp(const double rgb[3], const std::string& name) {
    FixtureHue hue;
    for (int32_t i = 0; i < 32; ++i) {
        const double t = (i + 1) / 32.0;
        // Dark shades run towards black, the brightest towards a touch of white.
        auto channel = [&](double v) {
            const double lit = t < 0.8 ? v * t / 0.8 : v + (1 - v) * (t - 0.8) / 0.2 * 0.5;
            return static_cast<int32_t>(std::lround(lit * 31));
        };
        hue.colours[i] = Rgb(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
    }
    hue.start = hue.colours[0];
    hue.end = hue.colours[31];
    hue.name = name;
    return hue;
}

}  // namespace

std::string DemoFonts() {
    std::vector<std::optional<FixtureFont>> fonts;
    const uint16_t white = Rgb(31, 31, 31), grey = Rgb(26, 26, 26);
    for (int32_t i = 0; i < 25; ++i) {
        // Font 0 is the large title font, 5 a large plain one; the rest are small, outlined
        // or plain in turn.
        const int32_t scale = (i == 0 || i == 5) ? 2 : 1;
        const bool outline = i == 0 || i == 3 || i % 2 == 1;
        fonts.push_back(MakeFont(scale, outline, i == 9 ? grey : white));
    }
    return FontsFile(fonts);
}

std::string DemoHues() {
    std::map<int, FixtureHue> hues;
    for (int n = 1; n <= 3000; ++n) {
        double rgb[3];
        const double angle = (n * 137.508);
        const double saturation = 0.35 + 0.6 * ((n * 7) % 10) / 10.0;
        HueColour(angle, saturation, 1.0, rgb);
        hues[n - 1] = Ramp(rgb, "Hue " + std::to_string(n));
    }
    double gold[3] = {1.0, 0.85, 0.45}, grey[3] = {0.8, 0.8, 0.85}, skin[3] = {1.0, 0.78, 0.62};
    hues[902 - 1] = Ramp(gold, "Label gold");
    hues[946 - 1] = Ramp(grey, "Ghost grey");
    hues[kCourseMapHue - 1] = CourseMapHue();
    for (int n = 1002; n <= 1050; ++n) {
        double tone[3] = {skin[0], skin[1] - (n - 1002) * 0.008, skin[2] - (n - 1002) * 0.01};
        hues[n - 1] = Ramp(tone, "Skin " + std::to_string(n - 1001));
    }
    return HuesFile(hues);
}

}  // namespace mkdata
