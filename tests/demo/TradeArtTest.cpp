// mkdata's art for the trade, dye, skill, selling, options, macro and fighting-style windows:
// the program's readers find every picture these windows ask for, the controls fit on their
// frames, and macros.txt reads back with the program's own reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/DemoFolderFixture.h"
#include "demoworld/DemoWorld.h"
#include "ingame/MacroFile.h"
#include "platform/KeyNames.h"
#include "shell/CDataFiles.h"
#include "world/ArtPicture.h"
#include "world/GumpBlitter.h"
#include "world/TileData.h"

namespace {

class TradeArt : public DemoFolder {
protected:
    struct Size {
        int32_t w = 0, h = 0;
    };
    static Size Of(uint32_t id) {
        Size s;
        GetGumpSize(id, &s.w, &s.h);
        return s;
    }
};

TEST_F(TradeArt, EveryPictureTheWindowsAskForExists) {
    // The trade window, its accept boxes and offers; the hue picker, its thumb and OK; the
    // skill window's pieces; the selling shop and its bill; the options window (minimised
    // face, check boxes, colour button, tabs, rows, thumb, bottom buttons, fields, volume
    // bars, the macro rows' idle check boxes); the fighting-style window.
    std::vector<uint32_t> ids = {82, 2086, 2087, 2162, 2163, 5031, 5032, 5037, 5038, 5230, 5231};
    const std::pair<uint32_t, uint32_t> ranges[] = {{2150, 2154}, {2310, 2313}, {2117, 2118},
                                                    {2100, 2106}, {5001, 5007}, {5200, 5207},
                                                    {5210, 5218}, {5220, 5222}, {2110, 2131}};
    for (const auto& [first, last] : ranges)
        for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
    for (uint32_t id : ids) EXPECT_TRUE(GetGump(id)) << "gump " << id;
}

TEST_F(TradeArt, TheControlsFitOnTheirFrames) {
    const Size trade = Of(2150), offer = Of(82), box = Of(2151);
    EXPECT_LE(46 + offer.w, 192) << "the two offers stand apart";
    EXPECT_LE(192 + offer.w, trade.w);
    EXPECT_LE(88 + offer.h, trade.h);
    EXPECT_LE(266 + box.w, trade.w);
    EXPECT_LE(160 + box.h, trade.h);

    const Size picker = Of(2310), ok = Of(2311);
    EXPECT_GE(picker.w, 254) << "the preview's right edge";
    EXPECT_LE(208 + ok.w, picker.w);
    EXPECT_LE(138 + ok.h, picker.h);

    // Options: 380 x 256 with its tabs from x 10, the Apply button at (270, 216), the lists
    // 152 wide with their arrows 26 from the right, the password field at (200, 188).
    EXPECT_LE(10 + 4 * Of(5006).w, 380);
    EXPECT_LE(270 + Of(5204).w, 380);
    EXPECT_LE(216 + Of(5204).h, 256);
    EXPECT_LE(10 + Of(5031).w, 152 - 26);
    EXPECT_LE(200 + Of(5031).w, 380);
    EXPECT_LE(344 + Of(5004).w, 380) << "the minimise button";

    const Size fighting = Of(2110);
    EXPECT_LE(85 + Of(2114).w, 151) << "the two options stand apart";
    EXPECT_LE(213 + Of(2128).w, fighting.w);
    EXPECT_LE(177 + Of(2128).h, fighting.h);
    EXPECT_LE(197 + Of(2117).w, fighting.w) << "the sliders' track end";
}

TEST_F(TradeArt, TheDyeTubHasItsArtAndTileData) {
    CTileData tiles;
    ASSERT_TRUE(tiles.Load(File("tiledata.mul")));
    const ArtPicture tub = GetArt(0x4000u + demoworld::kGraphicDyeTub);
    EXPECT_TRUE(tub && !tub.IsLand());
    EXPECT_EQ(tiles.Item(demoworld::kGraphicDyeTub).height, 4);
}

TEST_F(TradeArt, TheSkillsFileNamesTheServersSkills) {
    // Entry i: a flag byte (1: the skill can be used) and the name.
    const struct {
        uint32_t index;
        uint8_t flag;
        std::string name;
    } entries[] = {
        {0, 1, "Alchemy"}, {1, 0, "Anatomy"}, {18, 1, "Swordsmanship"}, {23, 0, "Wrestling"}};
    for (const auto& e : entries) {
        uint32_t length = 0, extra = 0;
        const uint8_t* skill = g_DataFiles->GetEntry(15, 16, e.index, length, extra);
        ASSERT_NE(skill, nullptr) << e.index;
        ASSERT_GE(length, 1 + e.name.size());
        EXPECT_EQ(skill[0], e.flag) << e.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(skill) + 1, e.name.size()), e.name);
    }
    uint32_t length = 0, extra = 0;
    EXPECT_EQ(g_DataFiles->GetEntry(15, 16, 24, length, extra), nullptr) << "24 skills";
}

TEST_F(TradeArt, MacrosTxtHoldsF1SayingHello) {
    const std::string folder = env_->ProgramFolder();
    KeyNameTable keys;
    keys.Load(File("keynames.txt").c_str());
    ASSERT_TRUE(keys.loaded);
    // Scan code 0x3B is F1, as the keyboard names it.
    EXPECT_EQ(keys.Find("F1"), 0x3B);
    EXPECT_EQ(platform::VirtualKeyOfScanCode(0x3B), 112u) << "the F1 key";
    std::string text;
    ASSERT_TRUE(ReadFolderFile(folder.c_str(), "macros.txt", text));
    const std::vector<MacroFileEntry> macros = ReadMacroEntries(text, keys);
    ASSERT_EQ(macros.size(), 2u) << "F1's and Alt+R's";
    EXPECT_EQ(macros[0].scanCode, 0x3B);
    EXPECT_EQ(macros[0].ctrl + macros[0].alt + macros[0].shift, 0u);
    ASSERT_EQ(macros[0].count, 1);
    EXPECT_EQ(macros[0].actions[0].code, kMacroSay);
    EXPECT_EQ(macros[0].actions[0].text, "Hello");
}

TEST_F(TradeArt, TheDesktopHoldsTheFightingStyleWindowMinimised) {
    // Little-endian: the player's serial 0x00001000, then type 7 at (548, 440), minimised.
    EXPECT_EQ(env_->ReadProgramFile("desktop.vn1"),
              std::string("\x00\x10\x00\x00\x07\x24\x02\xB8\x01\x01", 10));
}

}  // namespace
