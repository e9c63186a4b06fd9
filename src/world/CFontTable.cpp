/*
 * Loads the font file into a table of fonts and lays out, measures and draws 8-bit text with them.
 * Wrapping rests on WrapPos, which finds one line's end; ForEachWrappedLine repeats it for both
 * drawing and measuring, so the two break the same text alike. Drawing goes through ShownText and
 * may use a filtered copy, while the measuring methods work on the text as given. Drawing with an
 * absent font can raise the message box, but measuring with one quietly returns a fallback value.
 */
#include "world/CFontTable.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "shell/CApp.h"
#include "shell/ErrorBox.h"
#include "shell/WordLists.h"

Global<CFontTable> g_FontTable;
bool g_FilterBypass = false;

namespace {

// The defaults match what MeasureLine gives for an empty line: no size, and a baseline one row
// above the top.
struct Extent {
    int32_t width = 0, height = 0, baseline = -1;
};

// Plain char may be signed, so codes from 0x80 up must become unsigned before they are compared or
// used as glyph numbers.
uint8_t Char(std::string_view text, size_t i) {
    return static_cast<uint8_t>(text[i]);
}

std::string_view View(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

int64_t TextWidth(const CFont& font, std::string_view text) {
    int64_t width = 0;
    for (size_t i = 0; i < text.size(); ++i) width += font.CharWidth(Char(text, i));
    return width;
}

// Tracks the most rows above and below the drawing row separately, since glyphs hang at different
// offsets. Heights 10 and 8 with offsets 2 and 0 give up 8 and down 2: height 10, baseline 7.
// Drawn at top + 7, the first glyph fills rows top to top + 9.
Extent MeasureLine(const CFont& font, std::string_view text) {
    int64_t width = 0, up = 0, down = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t c = Char(text, i);
        if (c < kFirstGlyphChar) continue;
        width += font.CharWidth(c);
        up = std::max<int64_t>(up, font.CharHeight(c) - font.CharOffset(c));
        down = std::max<int64_t>(down, font.CharOffset(c));
    }
    return {static_cast<int32_t>(width), static_cast<int32_t>(up + down),
            static_cast<int32_t>(up - 1)};
}

// The last index of the first line: a blank at index 2 or later offers a break before it, and
// the line ends at the last break offered before the width is passed, else just before the
// character that passes it. -1 when all fits, or when the first character alone is too wide.
int32_t WrapPos(const CFont& font, std::string_view text, int32_t width) {
    int64_t sum = 0;
    int32_t brk = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        // The break is noted before the blank's own width is added, so a blank that itself passes
        // the width still ends the line before it. With characters 10 wide and width 35, "ab cd"
        // passes at 'c' and returns 1, the index of 'b'.
        if (i >= 2 && text[i] == ' ') brk = static_cast<int32_t>(i) - 1;
        sum += font.CharWidth(Char(text, i));
        if (sum > width) return brk >= 0 ? brk : static_cast<int32_t>(i) - 1;
    }
    return -1;
}

// Calls line(text of the line) for each line of the wrapped text. The blank after a break is
// dropped and indent blanks go in front of the rest. When only the indent would fit on a line
// the rest goes on without it, so that every line takes at least one character of the text.
template <class Line>
void ForEachWrappedLine(const CFont& font, std::string_view text, int32_t width, int32_t indent,
                        Line&& line) {
    std::string rest(text);
    size_t prefix = 0;
    for (;;) {
        int32_t brk = WrapPos(font, rest, width);
        if (brk < 0) {
            line(std::string_view(rest));
            return;
        }
        size_t end = static_cast<size_t>(brk) + 1;
        // The break fell inside the indent, so the indent is removed and the same text is tried
        // again; without this the loop could emit blanks forever. With 4 indent blanks, characters
        // 10 wide and width 50, "abc" breaks at index 2 and then fits unindented.
        if (end <= prefix) {
            rest.erase(0, prefix);
            prefix = 0;
            continue;
        }
        line(std::string_view(rest).substr(0, end));
        rest.erase(0, end);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        prefix = indent > 0 ? static_cast<size_t>(indent) : 0;
        rest.insert(0, prefix, ' ');
    }
}

void DrawLine(const CFont& font, int32_t x, int32_t y, uint16_t hue, std::string_view text,
              uint16_t* pixels, int32_t pitch, const Rect& clip) {
    for (size_t i = 0; i < text.size(); ++i) {
        int32_t drawn = font.DrawGlyph(x, y, hue, Char(text, i), pixels, pitch, clip);
        // Also stops at a character without a glyph or of width 0, as DrawGlyph returns 0 for
        // these too.
        if (drawn == 0) return;
        x += drawn;
    }
}

// The text as it is drawn: a filtered copy while the obscenity filter applies.
std::string_view ShownText(const char* text, std::string& copy) {
    // The returned view may point into copy, so the caller must keep copy alive and unchanged
    // while it uses the view. The filter edits the copy in place, leaving the caller's text
    // untouched.
    bool filter = g_App.Exists() && g_App->obscenityFilter != 0 && !g_FilterBypass;
    if (!filter) return View(text);
    copy = View(text);
    FilterProfanity(copy.data());
    return copy;
}

void ShowMissingFont() {
    ErrorBox("Missing Font!", "Error", 0);
}

// False only when the file cannot be opened. An empty file gives true and no bytes, which Load
// turns into a table without fonts.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    uint8_t block[65536];
    for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.insert(bytes.end(), block, block + n);
    std::fclose(file);
    return true;
}

// Fonts whose grey pixels alone take a hue; the others are recoloured whole.
bool GreyOnlyFont(int32_t font) {
    return font <= 3 || font == 7;
}

}  // namespace

CFontTable::CFontTable() {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(platform::FindFileNoCase(g_App->installFolder, "fonts.mul"), bytes)) {
        ShowMissingFont();
        // Keeps FontOrComplain from showing the same box again at the first draw.
        missingFontShown_ = true;
        return;
    }
    Load(bytes.data(), bytes.size());
}

// Frees the old fonts first, so CFont pointers obtained earlier are dead after this call. An
// absent record takes one byte and loading goes on with the next slot; only a broken one ends it,
// because the start of the next record is then unknown.
void CFontTable::Load(const uint8_t* bytes, size_t size) {
    for (auto& font : fonts) font.reset();
    size_t offset = 0;
    for (int32_t i = 0; i < kFontCount; ++i)
        if (CFont::Read(bytes, size, offset, fonts[i]) == CFont::Record::Broken) break;
    for (int32_t i = 0; i < kFontCount; ++i)
        if (fonts[i]) fonts[i]->hueMode = GreyOnlyFont(i) ? 1 : 0;
}

// Reads into a local first, so a broken record cannot disturb the font in use. A record marked
// absent is not broken: it succeeds and empties the slot.
bool CFontTable::ReplaceFont(uint32_t index, const uint8_t* bytes, size_t size) {
    if (index >= static_cast<uint32_t>(kFontCount)) return false;
    size_t offset = 0;
    std::unique_ptr<CFont> font;
    if (CFont::Read(bytes, size, offset, font) == CFont::Record::Broken) return false;
    fonts[index] = std::move(font);
    return true;
}

const CFont* CFontTable::Font(int32_t font) const {
    return font >= 0 && font < kFontCount ? fonts[font].get() : nullptr;
}

// One flag serves all font numbers, so after one message other absent fonts stay silent as well.
const CFont* CFontTable::FontOrComplain(int32_t font) {
    const CFont* f = Font(font);
    if (!f && !missingFontShown_) {
        ShowMissingFont();
        missingFontShown_ = true;
    }
    return f;
}

int32_t CFontTable::DrawText(int32_t x, int32_t y, int32_t font, uint16_t hue, const char* text,
                             uint16_t* pixels, int32_t pitch, const Rect& clip) {
    const CFont* f = FontOrComplain(font);
    if (!f) return 0;
    std::string copy;
    DrawLine(*f, x, y, hue, ShownText(text, copy), pixels, pitch, clip);
    return 1;
}

int32_t CFontTable::DrawTextWrapped(int32_t x, int32_t y, int32_t font, uint16_t hue,
                                    const char* text, int32_t width, uint16_t* pixels,
                                    int32_t pitch, const Rect& clip, int32_t indent,
                                    int32_t lineHeight) {
    if (!text) return 0;
    const CFont* f = FontOrComplain(font);
    if (!f) return 0;
    std::string copy;
    int32_t drawn = 0;
    ForEachWrappedLine(*f, ShownText(text, copy), width, indent, [&](std::string_view line) {
        Extent e = MeasureLine(*f, line);
        // y + drawn is the line's top; adding the baseline puts its tallest glyph's first row
        // there.
        DrawLine(*f, x, y + drawn + e.baseline, hue, line, pixels, pitch, clip);
        drawn += lineHeight != 0 ? lineHeight : e.height;
    });
    return drawn;
}

int32_t CFontTable::DrawTextEllipsis(int32_t x, int32_t y, int32_t font, uint16_t hue,
                                     const char* text, uint16_t* pixels, int32_t pitch,
                                     const Rect& clip) {
    const CFont* f = FontOrComplain(font);
    if (!f) return 0;
    std::string copy;
    std::string_view shown = ShownText(text, copy);
    int64_t width = TextWidth(*f, shown);
    int64_t dots = 3 * int64_t{f->CharWidth('.')};
    bool cut = x + width > clip.right;
    // Room for the dots is needed only once the text is cut. With x 0, right edge 100, glyphs 10
    // wide and dots 5 wide, a text of 120 loses four characters: 80 + 15 fits where 90 + 15 does
    // not.
    if (cut)
        while (!shown.empty() && x + width + dots > clip.right) {
            width -= f->CharWidth(Char(shown, shown.size() - 1));
            shown.remove_suffix(1);
        }
    // A glyph that is not drawn advances nothing, and drawing goes on.
    for (size_t i = 0; i < shown.size(); ++i)
        x += f->DrawGlyph(x, y, hue, Char(shown, i), pixels, pitch, clip);
    for (int i = 0; cut && i < 3; ++i) x += f->DrawGlyph(x, y, hue, '.', pixels, pitch, clip);
    return 1;
}

bool CFontTable::HasFont(int32_t font) const {
    return Font(font) != nullptr;
}

bool CFontTable::HasGlyph(int32_t font, uint8_t character) const {
    // A glyph of width 0 counts as missing, like an absent font.
    return GetCharWidth(font, character) > 0;
}

int32_t CFontTable::GetCharWidth(int32_t font, uint8_t character) const {
    const CFont* f = Font(font);
    return f ? f->CharWidth(character) : 0;
}

int32_t CFontTable::GetTextExtent(int32_t font, const char* text, int32_t* width, int32_t* height,
                                  int32_t* baseline) const {
    const CFont* f = Font(font);
    if (!f) return 0;
    Extent e = MeasureLine(*f, View(text));
    *width = e.width;
    *height = e.height;
    *baseline = e.baseline;
    return 1;
}

int32_t CFontTable::GetTextWidthN(int32_t font, int32_t count, const char* text) const {
    const CFont* f = Font(font);
    // A negative count must be caught here, as the cast to size_t would turn it into a huge one
    // and measure the whole text.
    if (!f || count <= 0) return 0;
    std::string_view view = View(text);
    return static_cast<int32_t>(TextWidth(*f, view.substr(0, static_cast<size_t>(count))));
}

int32_t CFontTable::GetWrappedTextExtent(int32_t font, const char* text, int32_t width,
                                         int32_t* outWidth, int32_t* outHeight, int32_t* baseline,
                                         int32_t indent) const {
    *outWidth = 0;
    *outHeight = 0;
    *baseline = -1;
    const CFont* f = Font(font);
    if (!f) return 0;
    bool first = true;
    ForEachWrappedLine(*f, View(text), width, indent, [&](std::string_view line) {
        // Indent blanks are part of the line and count in its width. Heights are the lines' own,
        // so the sum matches DrawTextWrapped only when that is given lineHeight 0.
        Extent e = MeasureLine(*f, line);
        *outWidth = std::max(*outWidth, e.width);
        *outHeight += e.height;
        if (first) *baseline = e.baseline;
        first = false;
    });
    return 1;
}

int32_t CFontTable::FindWrapPos(int32_t font, const char* text, int32_t width) const {
    const CFont* f = Font(font);
    return f ? WrapPos(*f, View(text), width) : -1;
}

// Walks the lines in the original text without dropping the blank at a break, so that index keeps
// its meaning; that blank therefore takes up width on the next line. An index outside the text is
// clamped to its ends.
void CFontTable::GetWrappedCharPos(int32_t font, int32_t index, const char* text, int32_t width,
                                   int32_t* x, int32_t* y) const {
    *x = 0;
    *y = 0;
    const CFont* f = Font(font);
    if (!f) return;
    std::string_view view = View(text);
    size_t caret = std::min(static_cast<size_t>(std::max(index, 0)), view.size());
    size_t start = 0;
    for (;;) {
        int32_t brk = WrapPos(*f, view.substr(start), width);
        if (brk < 0) break;
        size_t end = start + static_cast<size_t>(brk) + 1;
        // A caret exactly at a line's end belongs to the next line. With characters 10 wide and
        // width 35, "ab cd" puts caret 2 at x 0 of the second line and caret 3 at x 10.
        if (caret < end) break;
        *y += MeasureLine(*f, view.substr(start, end - start)).height;
        start = end;
    }
    *x = static_cast<int32_t>(TextWidth(*f, view.substr(start, caret - start)));
}

int32_t CFontTable::CountFittingChars(int32_t font, const char* text, int32_t width, int32_t maxX,
                                      int32_t maxY) const {
    if (!Font(font)) return 0;
    // Searches down from the full length because x falls back to 0 at each new line: a longer
    // count can fit where a shorter one does not. Each try wraps the text again from its start, so
    // long texts are costly.
    for (int32_t n = static_cast<int32_t>(View(text).size()); n > 0; --n) {
        int32_t x, y;
        GetWrappedCharPos(font, n, text, width, &x, &y);
        if (x <= maxX && y <= maxY) return n;
    }
    return 0;
}

int32_t CFontTable::CharIndexAtX(int32_t font, const char* text, int32_t x) const {
    const CFont* f = Font(font);
    if (!f) return 0;
    std::string_view view = View(text);
    int64_t rest = x;
    for (size_t i = 0; i < view.size(); ++i) {
        int32_t w = f->CharWidth(Char(view, i));
        // A character owns the pixels up to and including its width: with characters 10 wide, x 10
        // gives index 0 and x 11 gives 1. Zero or negative x gives 0.
        if (w >= rest) return static_cast<int32_t>(i);
        rest -= w;
    }
    return static_cast<int32_t>(view.size());
}
