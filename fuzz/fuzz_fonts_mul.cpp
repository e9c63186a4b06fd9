// fonts.mul as read at start and a font record as the version overlay hands it in, then every
// text operation over the fonts made from it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "shell/CApp.h"
#include "world/CFontTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool made = [] {
        g_App.Construct();
        std::strcpy(g_App->installFolder, "/nonexistent-folder");
        g_FontTable.Construct();  // no fonts.mul: every font absent
        return true;
    }();
    (void)made;
    CFontTable& table = *g_FontTable;
    table.Load(data, size);
    table.ReplaceFont(size % 26, data, size);

    static std::vector<uint16_t> pixels(64 * 32);
    const Rect clip{0, 0, 64, 32};
    // Every character code, as a text in every font.
    char text[256];
    for (int i = 0; i < 255; ++i) text[i] = static_cast<char>(i + 1);
    text[255] = '\0';
    for (int32_t font = -1; font <= kFontCount; ++font) {
        table.DrawText(0, 10, font, 0, text + 31, pixels.data(), 64, clip);
        table.DrawTextWrapped(0, 0, font, 0, text + 31, 40, pixels.data(), 64, clip, 2, 0);
        table.DrawTextEllipsis(0, 20, font, 0, text + 31, pixels.data(), 64, clip);
        int32_t w, h, b, x, y;
        table.GetTextExtent(font, text, &w, &h, &b);
        table.GetWrappedTextExtent(font, text + 31, 30, &w, &h, &b, 3);
        table.GetWrappedCharPos(font, 100, text + 31, 30, &x, &y);
        table.FindWrapPos(font, text, 20);
        table.CharIndexAtX(font, text, 50);
        table.GetTextWidthN(font, 300, text);
    }
    return 0;
}
