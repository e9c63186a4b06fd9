#pragma once
// A drawing gump manager over data files that a test writes: gump art, the hue table and the
// fonts, and a parent window that records what its controls tell it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GumpTestKit.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/FontsFile.h"
#include "fixtures/HuesFile.h"
#include "fixtures/PictureEntries.h"
#include "gump/CInputControlGump.h"
#include "ingame/CHues.h"
#include "world/CFontTable.h"
#include "world/CurrentHue.h"
#include "world/PixelFormat.h"

// A window that records the reports of its controls in g_Calls, marked "held" when a gump
// still held the mouse then.
class RecordingParent : public TestGump {
public:
    RecordingParent(int32_t left, int32_t top, int32_t w, int32_t h)
        : TestGump(left, top, w, h, 0, 1, "parent") {}

    void OnChildChanged(CGump*) override { g_Calls.push_back(Held("changed")); }
    void OnRButtonDown(int32_t x, int32_t y) override { Record("right down", x, y); }
    void OnRButtonUp(int32_t x, int32_t y) override { Record("right up", x, y); }
    void OnThumbMove(int32_t position, int32_t range, CGump*) override {
        Record("thumb move", position, range);
    }
    void OnThumbRelease(int32_t position, int32_t range, CGump*) override {
        Record("thumb release", position, range);
    }
    void OnTab() override { g_Calls.push_back("tab"); }
    void OnEnter() override { g_Calls.push_back("enter"); }
    void OnEscape() override { g_Calls.push_back("escape"); }
    void OnChildClick(CGump*) override { g_Calls.push_back("click"); }
    void OnChildDoubleClick(CGump*) override { g_Calls.push_back("double click"); }
    void OnListFieldClick(CGump*) override { g_Calls.push_back("list field"); }

private:
    static std::string Held(std::string what) {
        return g_Mouse.Exists() && g_Mouse->captureGump ? what + " held" : what;
    }
    static void Record(const char* what, int32_t a, int32_t b) {
        g_Calls.push_back(
            Held(std::string(what) + " " + std::to_string(a) + "," + std::to_string(b)));
    }
};

// A gump art picture of one colour (5-5-5, 0 transparent).
inline PictureEntry SolidArt(int32_t w, int32_t h, uint16_t colour) {
    return GumpEntryFromPixels(w, h, std::vector<uint16_t>(size_t(w) * h, colour));
}

// The font of the control tests (font 9, every pixel hued): letters and digits 2 wide and 3
// tall, each in a colour of its own (0x0C00 + the character); "*" 3 x 3, "_" 2 x 1, the blank
// 1 x 1, "." 1 x 1, and character 253 2 x 3. Other characters have no glyph.
constexpr int32_t kControlFont = 9;
inline uint16_t GlyphColour(char c) {
    return static_cast<uint16_t>(0x0C00 + static_cast<uint8_t>(c));
}
inline std::vector<std::optional<FixtureFont>> ControlFonts() {
    FixtureFont font;
    for (const char* set :
         {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789"})
        for (const char* c = set; *c; ++c) font[uint8_t(*c)] = SolidGlyph(2, 3, 0, GlyphColour(*c));
    font['*'] = SolidGlyph(3, 3, 0, GlyphColour('*'));
    font['_'] = SolidGlyph(2, 1, 0, GlyphColour('_'));
    font[' '] = SolidGlyph(1, 1, 0, 0);
    font['.'] = SolidGlyph(1, 1, 0, GlyphColour('.'));
    font[253] = SolidGlyph(2, 3, 0, 0x0CFD);  // the code of the Up key
    std::vector<std::optional<FixtureFont>> fonts(kControlFont + 1);
    fonts[0] = font;
    fonts[kControlFont] = font;
    return fonts;
}

class ControlFixture : public DrawFixture {
protected:
    void SetUp() override { DrawFixture::SetUp(); }
    void TearDown() override {
        g_FontTable.Destroy();
        g_Hues.Destroy();
        files_.reset();
        SetCurrentHue(0);
        g_FilterBypass = false;
        DrawFixture::TearDown();
    }

    // Opens the data files with the gump art given; hues and fonts are written beside them
    // and loaded when given.
    void OpenData(const std::map<uint32_t, PictureEntry>& gumps,
                  const std::map<int, FixtureHue>& hues = {},
                  const std::vector<std::optional<FixtureFont>>& fonts = {}) {
        files_.emplace();
        fixtures::WriteMinimalDataFiles(files_->ProgramFolder());
        WriteGumpFiles(files_->ProgramFolder(), gumps);
        files_->Open();
        if (!hues.empty()) {
            fixtures::WriteFixtureFile(g_App->installFolder, "hues.mul", HuesFile(hues));
            g_Hues.Construct();
        }
        if (!fonts.empty()) {
            fixtures::WriteFixtureFile(g_App->installFolder, "fonts.mul", FontsFile(fonts));
            g_FontTable.Construct();
        }
    }

    RecordingParent* Parent(int32_t left = 100, int32_t top = 100, int32_t w = 200,
                            int32_t h = 200) {
        auto* parent = new RecordingParent(left, top, w, h);
        parent->AddToParent(nullptr);
        return parent;
    }

private:
    std::optional<fixtures::DataFilesEnvironment> files_;
};
