// mkdata writes the demo folder; the program's own readers then find everything the front end
// and the world ask for.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "demo/DemoFolderFixture.h"
#include "demoworld/DemoWorld.h"
#include "ingame/CHues.h"
#include "ingame/SkillTables.h"
#include "shell/CDataFiles.h"
#include "shell/TgaReader.h"
#include "world/AnimFrames.h"
#include "world/ArtPicture.h"
#include "world/CFontTable.h"
#include "world/CWorldMap.h"
#include "world/GumpBlitter.h"
#include "world/TileData.h"

namespace {

using namespace demoworld;

TEST_F(DemoFolder, TheMapHoldsTheAreaAndTheSeaAroundIt) {
    CWorldMap map;
    const struct {
        int32_t x, y;
        uint16_t id;
        int8_t z;
    } cells[] = {
        {1054, 1056, kLandDirt, 0},    // the start, on the road
        {1080, 1030, kLandStone, 24},  // the hill top
        {1030, 1080, kLandWater, -5},  // the lake
        {984, 984, kLandWater, -5},    // the sea's north-west corner
        {1127, 1127, kLandWater, -5},  // and its south-east corner
        {1040, 1080, kLandGrass, 0},
    };
    for (const auto& c : cells) {
        const MapCell cell = map.ReadCell(c.x, c.y);
        EXPECT_EQ(cell.id, c.id) << c.x << "," << c.y;
        EXPECT_EQ(cell.z, c.z) << c.x << "," << c.y;
    }
}

TEST_F(DemoFolder, StaticsAndTheHouseAreInTheirEntries) {
    // The low stone wall's tile (1036, 1040) is in block (129, 130): x 4, y 0 within it.
    uint32_t length = 0, extra = 0;
    const uint8_t* entry = g_DataFiles->GetEntry(1, 2, 129 * 512 + 130, length, extra);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(length % 7, 0u);
    bool found = false;
    for (uint32_t i = 0; i < length; i += 7)
        found |= (entry[i] | entry[i + 1] << 8) == kGraphicWall && entry[i + 2] == 4 &&
                 entry[i + 3] == 0;
    EXPECT_TRUE(found);

    entry = g_DataFiles->GetEntry(13, 14, TheHouse().multiId, length, extra);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(length, 12 * TheHouse().records.size());
    EXPECT_EQ(entry[0] | entry[1] << 8, kGraphicFloor);
}

TEST_F(DemoFolder, EveryGumpTheScreensAskForExists) {
    // Main menu, chest animation, account login, character list, the dialogs and message
    // boxes, creation (stats, skills, the scroll lists), the journal, the controls, the
    // paperdoll (its sizes 10 and 11, the bodies 12 and 13, faces and buttons), the status
    // window and its gauges, the backpack's and bag's windows, the shop and its bill (with the
    // thumb, the arrows and the rule's pieces) and the snow flakes.
    std::vector<uint32_t> ids = {31,   1000, 1010, 1415,          2070,    2090,           2091,
                                 5000, 5002, 5009, 5010,          5011,    5031,           5037,
                                 5038, 5050, 5109, 5208,          5209,    kContainerGump, 10,
                                 11,   12,   13,   kBackpackGump, kBagGump};
    const std::pair<uint32_t, uint32_t> ranges[] = {
        {1011, 1028}, {1040, 1058}, {1100, 1130}, {1140, 1149}, {1200, 1220}, {1226, 1228},
        {1230, 1246}, {1400, 1414}, {2071, 2076}, {2080, 2085}, {2092, 2096}, {5100, 5107},
        {6000, 6002}, {2000, 2002}, {2006, 2033}, {2050, 2055}};
    for (const auto& [first, last] : ranges)
        for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
    for (uint32_t id : ids) EXPECT_TRUE(GetGump(id)) << "gump " << id;

    // The screens' controls must fit on their frames: the main menu's play button and the
    // account login's OK button lie inside their panels.
    int32_t w = 0, h = 0;
    GetGumpSize(1010, &w, &h);
    EXPECT_GE(106 + w, 253 + GetGump(1011).Width());
    GetGumpSize(1040, &w, &h);
    EXPECT_GE(108 + h, 222 + GetGump(1048).Height());
    GetGumpSize(1000, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

// A new character's appearance and home-town screens: their frames, side pictures, pedestals
// and buttons, each button inside its frame where the screen puts it.
TEST_F(DemoFolder, TheAppearanceAndHomeTownScreensHaveTheirArt) {
    for (uint32_t id = 1260; id <= 1279; ++id) EXPECT_TRUE(GetGump(id)) << "gump " << id;
    for (uint32_t id :
         {1300u, 1301u, 1302u, 1303u, 1304u, 1305u, 1306u, 1307u, 1308u, 1310u, 1311u, 1312u})
        EXPECT_TRUE(GetGump(id)) << "gump " << id;
    const struct {
        uint32_t frame, button;
        int32_t x, y;  // the button's place within the frame
    } buttons[] = {
        {1260, 1265, 60, 151},  {1260, 1268, 297, 150}, {1260, 1271, 176, 200},
        {1260, 1274, 52, 204},  {1260, 1277, 266, 204}, {1300, 1301, 61, 168},
        {1300, 1304, 272, 168}, {1300, 1307, 134, 21},  {1300, 1310, 155, 95},
    };
    for (const auto& b : buttons) {
        int32_t w = 0, h = 0, bw = 0, bh = 0;
        GetGumpSize(b.frame, &w, &h);
        GetGumpSize(b.button, &bw, &bh);
        EXPECT_GT(bw, 0) << b.button;
        EXPECT_LE(b.x + bw, w) << b.button;
        EXPECT_LE(b.y + bh, h) << b.button;
    }
}

// The skill window opens on its groups: the first keeps what the others do not hold.
TEST_F(DemoFolder, TheSkillsComeInGroups) {
    // The groups first: they set placeholder names until the names are loaded.
    LoadSkillGroups();
    LoadSkillNames();
    ASSERT_EQ(SkillGroupCount, 4);
    EXPECT_STREQ(SkillGroupNames[0], "Miscellaneous");
    EXPECT_STREQ(SkillGroupNames[1], "Crafts");
    EXPECT_STREQ(SkillGroupNames[2], "Fighting");
    EXPECT_STREQ(SkillGroupNames[3], "Lore and Healing");
    const struct {
        const char* skill;
        int32_t group;
    } cases[] = {{"Alchemy", 1}, {"Camping", 0}, {"Archery", 2}, {"Magery", 3}, {"Wrestling", 2}};
    for (const auto& c : cases) {
        int32_t at = -1;
        for (int32_t i = 0; i < SkillCount; ++i)
            if (std::string(SkillNames[i]) == c.skill) at = i;
        ASSERT_GE(at, 0) << c.skill;
        EXPECT_EQ(SkillGroupOf[at], c.group) << c.skill;
    }
}

// A pile dragged asks how many through the stack picker: without its art the picker has no
// size, shows nothing and takes no click, and the pile cannot be moved.
TEST_F(DemoFolder, TheStackPickerHoldsItsSliderAmountAndOkButton) {
    int32_t w = 0, h = 0, okW = 0, okH = 0, thumbW = 0, thumbH = 0;
    GetGumpSize(2140, &w, &h);
    GetGumpSize(2141, &okW, &okH);
    GetGumpSize(2117, &thumbW, &thumbH);
    ASSERT_GT(okW, 0);
    EXPECT_TRUE(GetGump(2142)) << "the pressed OK";
    EXPECT_TRUE(GetGump(2076)) << "the OK under the pointer";
    // The OK button at (102, 37), the thumb from (28, 16) to its track end at 136, the amount
    // at (29, 42).
    EXPECT_GE(w, 102 + okW);
    EXPECT_GE(h, 37 + okH);
    EXPECT_GE(w, 136 + thumbW);
    EXPECT_GE(h, 16 + thumbH);
}

TEST_F(DemoFolder, EveryCursorHasItsPictureAndHotSpotMarks) {
    for (uint32_t id = 24659; id <= 24697; ++id) {
        const ArtPicture art = GetArt(id);
        ASSERT_TRUE(art) << "cursor art " << id;
        bool topMark = false;
        for (int32_t x = 0; x < art.Width(); ++x) topMark |= GetArtPixel(art, x, 0) == 0x03E0;
        bool rowMark = false;
        for (int32_t y = 0; y < art.Height(); ++y) rowMark |= GetArtPixel(art, 0, y) == 0x03E0;
        EXPECT_TRUE(topMark && rowMark) << "cursor art " << id;
    }
}

TEST_F(DemoFolder, LandItemsAndTexturesHaveArtAndTileData) {
    CTileData tiles;
    ASSERT_TRUE(tiles.Load(File("tiledata.mul")));
    for (const LandKind& land : LandKinds()) {
        const ArtPicture art = GetArt(land.id);
        EXPECT_TRUE(art && art.IsLand()) << "land " << land.id;
        EXPECT_EQ(tiles.Land(land.id).flags, land.flags);
        EXPECT_EQ(tiles.Land(land.id).textureId, land.texture);
        uint32_t length = 0, extra = 0;
        EXPECT_NE(g_DataFiles->GetEntry(9, 10, land.texture, length, extra), nullptr);
        EXPECT_EQ(length, 64u * 64u * 2u);
    }
    for (const ItemKind& item : ItemKinds()) {
        const ArtPicture art = GetArt(0x4000u + item.graphic);
        EXPECT_TRUE(art && !art.IsLand()) << "item " << item.graphic;
        EXPECT_EQ(tiles.Item(item.graphic).flags, item.flags);
        EXPECT_EQ(tiles.Item(item.graphic).height, item.height);
        EXPECT_EQ(tiles.Item(item.graphic).layer, item.layer) << "item " << item.graphic;
        EXPECT_EQ(tiles.Item(item.graphic).animation, item.animation);
    }
    // Everything the player wears has a layer and its paperdoll picture.
    for (const Worn& worn : WornItems()) {
        const ItemKind* kind = FindItemKind(worn.graphic);
        ASSERT_NE(kind, nullptr) << worn.graphic;
        EXPECT_NE(kind->layer, 0) << worn.graphic;
        EXPECT_TRUE(GetGump(50000u + tiles.Item(worn.graphic).animation)) << worn.graphic;
    }
    for (const Item& item : PackItems()) EXPECT_TRUE(GetArt(0x4000u + item.graphic));
    EXPECT_TRUE(tiles.Land(kLandWater).flags & kTileImpassable);
}

TEST_F(DemoFolder, EveryBodyWalksRunsStandsAndFalls) {
    // Entry of body b, action a, stored direction k: below 200 b * 110, below 400
    // 22000 + (b - 200) * 65, else 35000 + (b - 400) * 175; then + a * 5 + k. Walking asks
    // for frames 0 to 8; the death frame is 3 (5 for people).
    const struct {
        uint16_t body;
        int32_t base;
        int32_t walk, run, stand, death;
        uint32_t deathFrames;
    } bodies[] = {
        {50, 50 * 110, 0, 0, 1, 2, 4},         {217, 22000 + 17 * 65, 0, 1, 2, 8, 4},
        {237, 22000 + 37 * 65, 0, 1, 2, 8, 4}, {400, 35000, 0, 2, 4, 21, 6},
        {401, 35000 + 175, 0, 2, 4, 21, 6},
    };
    for (const auto& b : bodies)
        for (int32_t k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "body " << b.body << " direction " << k);
            for (int32_t action : {b.walk, b.run})
                EXPECT_GE(GetAnimEntry(b.base + action * 5 + k).FrameCount(), 9u);
            EXPECT_GE(GetAnimEntry(b.base + b.stand * 5 + k).FrameCount(), 1u);
            EXPECT_GE(GetAnimEntry(b.base + b.death * 5 + k).FrameCount(), b.deathFrames);
            AnimFrame frame;
            EXPECT_TRUE(GetAnimEntry(b.base + b.walk * 5 + k).Frame(8, frame));
        }
}

TEST_F(DemoFolder, FontsHuesSoundsSkillsAndSettingsAreThere) {
    CFontTable fonts;
    for (int32_t font = 0; font < 25; ++font) {
        EXPECT_TRUE(fonts.HasFont(font)) << font;
        for (uint8_t c : {'A', 'z', '0', '!', ' '}) EXPECT_TRUE(fonts.HasGlyph(font, c));
    }
    CHues hues;
    for (int32_t entry : {0, 901, 945, 2999}) {
        const HueEntry* hue = hues.Entry(entry);
        ASSERT_NE(hue, nullptr);
        EXPECT_NE(hue->colours[31], 0) << entry;
    }
    // skinhue.txt: five groups of eleven tones.
    EXPECT_EQ(hues.skinGroupCount, 5);
    EXPECT_EQ(hues.skinGroupStarts[5], 44);
    uint32_t length = 0, extra = 0;
    for (uint32_t sound : {297u, 298u, 299u, 300u, 331u, 344u})
        EXPECT_NE(g_DataFiles->GetEntry(7, 8, sound, length, extra), nullptr) << sound;
    const uint8_t* skill = g_DataFiles->GetEntry(15, 16, 0, length, extra);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(skill) + 1, 7), "Alchemy");

    EXPECT_EQ(ReadFile(File("login.cfg")), "LoginServer=127.0.0.1,2593\r\n");
    EXPECT_NE(ReadFile(File("vn.cfg")).find("ShowIntroAnim=no\r\n"), std::string::npos);
    Bitmap16 page(640, 480);  // the reader takes only a page of the screen's size
    EXPECT_TRUE(ReadTGA(File("tutorial/1gen.tga").c_str(), page));
    EXPECT_EQ(ReadFile(File("music/eldmere.mid")).substr(0, 4), "MThd");
    EXPECT_EQ(ReadFile(File("demo-version")),
              "veldrun-demo-world " + std::to_string(kWriterVersion) + "\n");
}

}  // namespace
