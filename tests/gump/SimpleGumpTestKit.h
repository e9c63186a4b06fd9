#pragma once
// A live gump manager and mouse manager over a display, with gump art, fonts and sounds that a
// test writes, and the sound system on the headless device for the tests that start it.
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GumpTestKit.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/FontsFile.h"
#include "fixtures/PictureEntries.h"
#include "fixtures/SoundFile.h"
#include "gump/CBarkGump.h"
#include "gump/CWaitingGump.h"
#include "gump/GumpRef.h"
#include "shell/CSoundSystem.h"
#include "world/CFontTable.h"

// A font of blocks: every letter, digit and blank is 4 x 6 with offset 0 (its baseline is 5), of
// colour kInk; '.' too; 'W' is 12 wide, so that a word can be made wider than a line.
constexpr uint16_t kInk = 0x0421;
inline FixtureFont BlockFont() {
    FixtureFont font;
    for (int c = 'A'; c <= 'Z'; ++c) font[static_cast<uint8_t>(c)] = SolidGlyph(4, 6, 0, kInk);
    for (int c = 'a'; c <= 'z'; ++c) font[static_cast<uint8_t>(c)] = SolidGlyph(4, 6, 0, kInk);
    for (int c = '0'; c <= '9'; ++c) font[static_cast<uint8_t>(c)] = SolidGlyph(4, 6, 0, kInk);
    font[' '] = SolidGlyph(4, 6, 0, 0);
    font['.'] = SolidGlyph(4, 6, 0, kInk);
    font['W'] = SolidGlyph(12, 6, 0, kInk);
    return font;
}

// Font 3, the typed line's: the block font with a caret '_' 2 wide.
inline FixtureFont TypedLineFont() {
    FixtureFont font = BlockFont();
    font['_'] = SolidGlyph(2, 6, 0, kInk);
    return font;
}

// An ownerless bark in font 0, moved to (x, y), that moves and comes to the front with attached.
inline CBarkGump* BarkAt(const char* text, CGump* attached, int32_t x, int32_t y) {
    CBarkGump* bark = CBarkGump::Create(nullptr, text, 33, 0, attached);
    EXPECT_NE(bark, nullptr) << text;
    if (bark) {
        bark->x = x;
        bark->y = y;
    }
    return bark;
}

// A picture of one colour.
inline PictureEntry SolidArt(int32_t width, int32_t height, uint16_t colour) {
    return GumpEntryFromPixels(width, height,
                               std::vector<uint16_t>(static_cast<size_t>(width * height), colour));
}

class SimpleGumpFixture : public GumpFixture {
protected:
    void SetUp() override {
        GumpFixture::SetUp();
        files_ = std::make_unique<fixtures::DataFilesEnvironment>(true);
        fixtures::WriteMinimalDataFiles(files_->ProgramFolder());
        // Sounds 0 to 99, each of 64 bytes.
        std::vector<fixtures::IndexEntry> sounds(
            100, fixtures::IndexEntry::Of(fixtures::SoundEntry(std::string(64, '\x10'))));
        fixtures::WriteSoundFiles(files_->ProgramFolder(), sounds);
    }
    void TearDown() override {
        g_SoundSystem.Destroy();
        headless::ResetAudio();
        g_FontTable.Destroy();
        GumpFixture::TearDown();
        files_.reset();
    }

    // Writes the art, fonts 0 to 3 of blocks (or the fonts given), opens the data files and
    // makes the display.
    void Open(const std::map<uint32_t, PictureEntry>& art,
              std::vector<std::optional<FixtureFont>> fonts = {}) {
        WriteGumpFiles(files_->ProgramFolder(), art);
        if (fonts.empty()) fonts.assign(4, BlockFont());
        fixtures::WriteFixtureFile(files_->ProgramFolder(), "fonts.mul", FontsFile(fonts));
        files_->Open();
        g_FontTable.Construct();
        g_Display.Construct();
        Manager().RecreateMemoryDC();
    }

    const std::string& ProgramFolder() const { return files_->ProgramFolder(); }

    static uint16_t At(int32_t x, int32_t y) { return g_Display->backBuffer[RingIndex(x, y)]; }
    static uint16_t PixelOf(const Bitmap16* picture, int32_t x, int32_t y) {
        return picture->Pixels()[y * picture->width + x];
    }

    // The message boxes at top level, front first, and the front one's text ("<none>").
    std::vector<CWaitingGump*> Boxes() {
        std::vector<CWaitingGump*> boxes;
        for (CGump* g = Manager().head; g; g = g->next)
            if (g->IsWaitingGump()) boxes.push_back(static_cast<CWaitingGump*>(g));
        return boxes;
    }
    std::string FrontBoxText() {
        auto boxes = Boxes();
        return boxes.empty() ? "<none>" : boxes.front()->text;
    }
    // The top-level gumps of a class name, front first.
    std::vector<CGump*> Named(const char* name) {
        std::vector<CGump*> found;
        for (CGump* g = Manager().head; g; g = g->next)
            if (std::strcmp(g->name, name) == 0) found.push_back(g);
        return found;
    }
    std::string ConfigFile() {
        std::ifstream file(ProgramFolder() + "/vn.cfg", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // A press and release of the left button at a screen point, on whatever gump is there.
    void ClickAt(int32_t x, int32_t y) {
        CGump* hit = Manager().GumpAt(x, y, nullptr, false);
        ASSERT_NE(hit, nullptr) << x << "," << y;
        int32_t localX = x, localY = y;
        CGump::ScreenToLocal(hit, localX, localY);
        GumpRef<> alive(hit);
        hit->OnLButtonDown(localX, localY);
        if (alive) hit->OnLButtonUp(localX, localY);
    }
    // Keys typed into the gump with the keyboard focus.
    void TypeText(const std::string& text) {
        for (char c : text) {
            ASSERT_NE(Manager().focus.Get(), nullptr);
            Manager().focus->OnKey(static_cast<uint8_t>(c));
        }
    }

    // The gump that holds the mouse manager's capture.
    static CGump* Captured() { return g_Mouse->captureGump.Get(); }
    // Moves the system pointer to (x, y), and the mouse manager's pointer with it as the cursor
    // timer does.
    static void PointAt(int32_t x, int32_t y) {
        headless::SetPointerPosition(x, y);
        g_Mouse->SetPointerPos(x, y);
    }

    // Starts the sound system on the headless device, sound on; after Open.
    static void StartSounds() {
        headless::ResetAudio();
        g_Config.soundEnabled = true;
        g_SoundSystem.Construct();
        g_SoundSystem->Init();
    }
    // The sounds the channels play. A sound takes the first free channel, so that until one
    // ends they come in the order they started.
    static std::vector<int32_t> Playing() {
        std::vector<int32_t> ids;
        for (const auto& channel : g_SoundSystem->channels)
            if (channel && channel->soundId != kNoSound)
                ids.push_back(static_cast<int32_t>(channel->soundId));
        return ids;
    }
    // Frames of 100 ms go by, the sound system refilled in each, until every sound has ended.
    static void PlayOut() {
        for (int frame = 0; frame < 30 && !Playing().empty(); ++frame) {
            headless::AdvanceClock(100);
            g_SoundSystem->Update();
        }
        ASSERT_TRUE(Playing().empty());
    }

private:
    std::unique_ptr<fixtures::DataFilesEnvironment> files_;
};
