/*
 * Paints three fixed tutorial pages in turn on a 640 x 480 canvas, widens their 15-bit pixels to
 * 24 bits and writes each page as a Targa picture in the tutorial folder.
 */
#include "Tutorial.h"

#include <vector>

#include "Canvas.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/TgaFile.h"

namespace mkdata {

void WriteTutorial(const std::string& folder) {
    // One row per page: the title, drawn at y 60, then the two lines drawn at y 180 and 210. The
    // page loop's bound of 3 has to follow the number of rows.
    const char* pages[3][3] = {
        {"Welcome to Eldmere", "Walk with the arrow keys or by holding", "the right mouse button."},
        {"Speaking", "Type a line and press Enter;", "everyone near you hears it."},
        {"Your journal", "Every line said around you is kept", "in the journal."},
    };
    for (int32_t page = 0; page < 3; ++page) {
        Canvas c(640, 480);
        c.VerticalGradient(0, 0, 640, 480, Rgb(24, 21, 15), Rgb(18, 14, 9));
        c.Grain(0, 0, 640, 480, 3, static_cast<uint32_t>(page));
        c.Bevel(10, 10, 620, 460, Rgb(12, 8, 4), Rgb(8, 5, 2));
        c.TextCentred(320, 60, pages[page][0], Rgb(10, 5, 2), 3, false);
        c.TextCentred(320, 180, pages[page][1], Rgb(6, 4, 2), 2, false);
        c.TextCentred(320, 210, pages[page][2], Rgb(6, 4, 2), 2, false);
        // The hot areas: previous (538, 405)-(581, 439), next (590, 405)-(633, 439), close
        // (539, 446)-(632, 470).
        c.FillRect(538, 405, 44, 35, Rgb(14, 9, 4));
        c.TextCentred(560, 418, "<", Rgb(30, 27, 18), 1, false);
        c.FillRect(590, 405, 44, 35, Rgb(14, 9, 4));
        c.TextCentred(612, 418, ">", Rgb(30, 27, 18), 1, false);
        c.FillRect(539, 446, 94, 25, Rgb(14, 9, 4));
        c.TextCentred(586, 454, "Close", Rgb(30, 27, 18), 1, false);
        std::vector<fixtures::TgaPixel> pixels;
        // A pixel holds three 5-bit channels, the first in bits 10 to 14. Shifting left by 3
        // spreads 0 to 31 over 0 to 248, so the brightest value comes out as 248, not 255.
        for (uint16_t p : c.Pixels())
            pixels.push_back({static_cast<uint8_t>(((p >> 10) & 31) << 3),
                              static_cast<uint8_t>(((p >> 5) & 31) << 3),
                              static_cast<uint8_t>((p & 31) << 3)});
        fixtures::WriteFixtureFile(folder + "/tutorial", std::to_string(page + 1) + "gen.tga",
                                   fixtures::TgaFile(640, 480, pixels));
    }
}

}  // namespace mkdata
