#pragma once
// The editors' tests measure in font 0 of a real font table, read from a fonts.mul of its own:
// every character is 4 pixels wide but 'i', which is 1; characters 32 to 255 have glyphs, but
// '#'. The application that the table reads its folder from is made for the measure's life when
// there is none.
#include <cstdio>
#include <string>

#include "fixtures/FixtureBytes.h"
#include "fixtures/FontsFile.h"
#include "ingame/TextMeasure.h"
#include "shell/CApp.h"
#include "support/TempFolder.h"
#include "world/CFontTable.h"

class FixedMeasure {
public:
    FixedMeasure() : ownsApp_(!g_App.Exists()) {
        if (ownsApp_) g_App.Construct();
        keptFolder_ = g_App->installFolder;
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                      folder_.Path().c_str());
        FixtureFont font;
        for (int c = 32; c < 256; ++c)
            if (c != '#') font[uint8_t(c)] = SolidGlyph(c == 'i' ? 1 : 4, 1, 0, 0x0001);
        fixtures::WriteFixtureFile(g_App->installFolder, "fonts.mul", FontsFile({font}));
        g_FontTable.Construct();
    }
    ~FixedMeasure() {
        g_FontTable.Destroy();
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s", keptFolder_.c_str());
        if (ownsApp_) g_App.Destroy();
    }
    FixedMeasure(const FixedMeasure&) = delete;
    FixedMeasure& operator=(const FixedMeasure&) = delete;

    operator const TextMeasure&() const { return measure_; }

private:
    TempFolder folder_;
    bool ownsApp_;
    std::string keptFolder_;
    TextMeasure measure_{0};
};
