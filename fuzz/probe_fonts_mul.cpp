// After each input of the seed corpus of the fonts target, which keeps the font table from one
// input to the next, a fonts.mul of two fonts that ends after its third record gives the fonts,
// their glyphs and the width and picture of a text in each that it gives when it comes first:
// no input, long or short or broken, leaves a font behind for the next.
#include <cstdio>
#include <string>
#include <vector>

#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "world/CFontTable.h"

namespace {

constexpr char kText[] = "Probe AB";

// Font 0 with glyphs 1 to 3 pixels wide and 2 high, font 1 absent, font 2 with glyphs 4 wide
// and 1 high; the bytes end where font 3 would begin. Their 4927 bytes make the target put the
// record of font 0 in place of font 13 too.
std::vector<uint8_t> ProbeInput() {
    std::vector<uint8_t> bytes{1};
    for (int32_t i = 0; i < kGlyphCount; ++i) {
        const uint8_t width = static_cast<uint8_t>(i % 3 + 1);
        bytes.insert(bytes.end(), {width, 2, static_cast<uint8_t>(i % 2)});
        for (int32_t p = 0; p < width * 2; ++p) bytes.insert(bytes.end(), {uint8_t(i), 0x7C});
    }
    bytes.push_back(0);
    bytes.push_back(1);
    for (int32_t i = 0; i < kGlyphCount; ++i) {
        bytes.insert(bytes.end(), {4, 1, 0});
        for (int32_t p = 0; p < 4; ++p) bytes.insert(bytes.end(), {0x1F, 0});
    }
    return bytes;
}

// Per font: -1 when it is absent; else its hue mode, the size, offset and pixels of every
// glyph, the extent of the text and the picture it draws.
std::vector<int32_t> RunProbe() {
    static const std::vector<uint8_t> input = ProbeInput();
    LLVMFuzzerTestOneInput(input.data(), input.size());
    CFontTable& table = *g_FontTable;
    std::vector<int32_t> reached;
    static std::vector<uint16_t> pixels(64 * 16);
    for (int32_t f = 0; f < kFontCount; ++f) {
        const CFont* font = table.Font(f);
        if (!font) {
            reached.push_back(-1);
            continue;
        }
        reached.push_back(static_cast<int32_t>(font->hueMode));
        for (int32_t g = 0; g < kGlyphCount; ++g) {
            const Bitmap16* glyph = font->glyphs[g].get();
            reached.push_back(glyph ? glyph->width : -1);
            reached.push_back(glyph ? glyph->height : -1);
            reached.push_back(static_cast<int32_t>(font->offsets[g]));
            for (int32_t p = 0; glyph && p < glyph->PixelCount(); ++p)
                reached.push_back(glyph->Pixels()[p]);
        }
        int32_t width = 0, height = 0, baseline = 0;
        table.GetTextExtent(f, kText, &width, &height, &baseline);
        reached.insert(reached.end(), {width, height, baseline});
        pixels.assign(pixels.size(), 0);
        table.DrawText(0, 8, f, 0, kText, pixels.data(), 64, Rect{0, 0, 64, 16});
        reached.insert(reached.end(), pixels.begin(), pixels.end());
    }
    return reached;
}

// Whether the probe's fonts are there: 0, 2 and 13, with "AB" 1 + 2 pixels wide in font 0,
// 4 + 4 in font 2, and the other fonts absent.
bool ReachesItsFonts() {
    const CFontTable& table = *g_FontTable;
    bool othersAbsent = true;
    for (int32_t f = 0; f < kFontCount; ++f)
        if (f != 0 && f != 2 && f != 13) othersAbsent = othersAbsent && !table.HasFont(f);
    return othersAbsent && table.HasFont(0) && table.HasFont(2) && table.HasFont(13) &&
           table.GetTextWidthN(0, 2, "AB") == 3 && table.GetTextWidthN(2, 2, "AB") == 8 &&
           table.GetTextWidthN(13, 2, "AB") == 3 && table.Font(0)->hueMode == 1 &&
           table.Font(13)->hueMode == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const std::vector<int32_t> alone = RunProbe();
    if (!ReachesItsFonts()) {
        std::fprintf(stderr, "alone: the probe's fonts are not there\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) { return SameAsAlone(RunProbe(), alone, when, "the fonts"); },
        "the probe's fonts are there");
}
