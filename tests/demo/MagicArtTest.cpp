// The demo folder's magic and maps, through the program's own readers: the spellbook's and
// the course map's gump art, the radar frames, the items and effects with their animations,
// the world picture, the radar colours, the target cursor, the course map's hue and the key
// that opens the radar.
#include <gtest/gtest.h>

#include <vector>

#include "demo/DemoFolderFixture.h"
#include "demoworld/DemoWorld.h"
#include "ingame/CHues.h"
#include "ingame/MacroFile.h"
#include "ingame/MultiMap.h"
#include "ingame/RadarColours.h"
#include "shell/CDataFiles.h"
#include "world/ArtPicture.h"
#include "world/CAnimData.h"
#include "world/GumpBlitter.h"
#include "world/TileData.h"

namespace {

using namespace demoworld;

class MagicArt : public DemoFolder {};

TEST_F(MagicArt, EveryGumpOfTheSpellbookAndTheCourseMapExists) {
    // The book, its bookmarks, tabs, minimised face and corners, the rule, an icon for every
    // spell; the course map's buttons, pin, compass and parchment.
    std::vector<uint32_t> ids = {2101, 5016, 5017, 5018, 5020, 5021};
    for (uint32_t id = 2220; id <= 2236; ++id)
        if (id < 2233 || id > 2233) ids.push_back(id);
    for (uint32_t id = 2240; id < 2240 + 64; ++id) ids.push_back(id);
    for (uint32_t id = 5170; id <= 5178; ++id) ids.push_back(id);
    for (uint32_t id : ids) EXPECT_TRUE(GetGump(id)) << "gump " << id;
    // The pages' rectangles (62 to 182 and 225 to 348, 10 to 194) lie on the book; an icon
    // window's width is a whole number of 8 pixels.
    int32_t w = 0, h = 0;
    GetGumpSize(2220, &w, &h);
    EXPECT_GE(w, 348);
    EXPECT_GE(h, 194);
    GetGumpSize(2240, &w, &h);
    EXPECT_EQ(w % 8, 0);
    // The edit button is centred by either face's width: both the same.
    int32_t w16 = 0, w17 = 0;
    GetGumpSize(5016, &w16, &h);
    GetGumpSize(5017, &w17, &h);
    EXPECT_EQ(w16, w17);
}

TEST_F(MagicArt, TheRadarFramesHoldTheKeyColourWhereTheMapGoes) {
    // The map fills the diamond whose corners are the middles of the edges; the key colour
    // 0x0421 marks it, and the frame's corners are transparent.
    for (uint32_t id : {5010u, 5011u}) {
        int32_t w = 0, h = 0;
        GetGumpSize(id, &w, &h);
        ASSERT_GT(w, 0) << id;
        for (const auto& [x, y] : {std::pair{w / 2, h / 2}, {w / 2, 6}, {6, h / 2}, {w - 7, h / 2}})
            EXPECT_EQ(GetGumpPixel(id, x, y), 0x0421) << id << " at " << x << "," << y;
        EXPECT_EQ(GetGumpPixel(id, 2, 2), 0) << id;
        EXPECT_EQ(GetGumpPixel(id, w - 3, h - 3), 0) << id;
    }
}

TEST_F(MagicArt, TheItemsAndTheEffectsHaveArtTileDataAndAnimations) {
    CTileData tiles;
    ASSERT_TRUE(tiles.Load(File("tiledata.mul")));
    EXPECT_TRUE(tiles.Item(kGraphicSpellbook).flags & kTileFlagContainer);
    EXPECT_TRUE(tiles.Item(kGraphicMap).flags & kTileFlagMapItem);
    for (uint16_t graphic : {kGraphicSpellbook, kGraphicMap, kGraphicLever})
        EXPECT_TRUE(GetArt(0x4000u + graphic)) << graphic;

    CAnimData anim;
    ASSERT_TRUE(anim.Load(File("animdata.mul")));
    // The firebolt's four frames from 0x36D4 and the explosion's nine from 0x36CB (the one
    // the program plays where a flight at a mobile ends): each frame's art, each a tick.
    const struct {
        uint16_t art;
        uint8_t frames;
    } effects[] = {{kMissileArt, 4}, {0x36CB, 9}};
    for (const auto& e : effects) {
        const AnimDataEntry& entry = anim.Get(e.art);
        EXPECT_EQ(entry.frameCount, e.frames) << e.art;
        EXPECT_EQ(entry.interval, 1) << e.art;
        EXPECT_EQ(entry.startDelay, 1) << e.art;
        for (int32_t f = 0; f < e.frames; ++f) {
            EXPECT_EQ(entry.frames[f], f) << e.art;
            EXPECT_TRUE(GetArt(0x4000u + e.art + static_cast<uint32_t>(entry.frames[f])))
                << e.art << " frame " << f;
        }
    }
    uint32_t length = 0, extra = 0;
    EXPECT_NE(g_DataFiles->GetEntry(7, 8, kSpellSound, length, extra), nullptr);
}

TEST_F(MagicArt, TheWorldPictureShowsTheAreasLandAndItsLake) {
    const std::string file = ReadFile(File("multimap.rle"));
    ASSERT_GE(file.size(), 8u);
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    // Two pixels a tile each way: 10240 x 8192.
    EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24, 10240u);
    EXPECT_EQ(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | uint32_t(bytes[7]) << 24, 8192u);
    // The server's course map: (992, 992) to (1120, 1120) on 256 x 256, one file pixel a cell.
    WorldPictureArea area;
    area.mapX1 = area.mapY1 = 992;
    area.mapX2 = area.mapY2 = 1120;
    area.width = area.height = 256;
    const LandCounts land = CountMultiMapLand(bytes, file.size(), area);
    ASSERT_EQ(land.counts.size(), 256u * 256u);
    EXPECT_EQ(land.max, 1);
    auto at = [&](int32_t x, int32_t y) {
        return land.counts[static_cast<size_t>(2 * (y - 992) * 256 + 2 * (x - 992))];
    };
    EXPECT_EQ(at(1054, 1056), 1) << "the start";
    EXPECT_EQ(at(1008, 1008), 1) << "the area's north-west corner";
    EXPECT_EQ(at(1103, 1103), 1) << "its south-east corner";
    EXPECT_EQ(at(1030, 1080), 0) << "the lake";
    EXPECT_EQ(at(1007, 1050), 0) << "the sea";
    EXPECT_EQ(at(1104, 1050), 0) << "the sea";
}

TEST_F(MagicArt, TheRadarColoursTellLandWaterAndWhatStandsApart) {
    const std::string file = ReadFile(File("radarcol.mul"));
    EXPECT_EQ(file.size(), 65536u * 2u);
    RadarColours table;
    ReadRadarColours(reinterpret_cast<const uint8_t*>(file.data()), file.size(), table);
    const uint16_t grass = table.colours[kLandGrass], water = table.colours[kLandWater];
    for (uint16_t land : {kLandDirt, kLandSand, kLandWater, kLandStone})
        EXPECT_NE(table.colours[land], grass) << land;
    for (uint16_t graphic : {kGraphicTree, kGraphicRock, kGraphicWall, kGraphicHouseWallNS}) {
        EXPECT_NE(table.colours[0x4000u + graphic], grass) << graphic;
        EXPECT_NE(table.colours[0x4000u + graphic], water) << graphic;
    }
    for (const ItemKind& kind : ItemKinds()) EXPECT_NE(table.colours[0x4000u + kind.graphic], 0);
}

// The hot spot of a cursor picture: the marks in its top row and its first column.
std::pair<int32_t, int32_t> HotSpot(uint32_t id) {
    const ArtPicture art = GetArt(id);
    int32_t x = -1, y = -1;
    for (int32_t i = art.Width() - 1; i >= 0; --i)
        if (GetArtPixel(art, i, 0) == 0x03E0) x = i;
    for (int32_t i = art.Height() - 1; i >= 0; --i)
        if (GetArtPixel(art, 0, i) == 0x03E0) y = i;
    return {x, y};
}

TEST_F(MagicArt, TheTargetCursorIsACrossHairAimedAtItsCentre) {
    // Kind 19 in war (24671) and in peace (24694); the ordinary pointer (kind 17) aims with
    // its tip.
    for (uint32_t id : {24671u, 24694u}) {
        const ArtPicture art = GetArt(id);
        ASSERT_TRUE(art) << id;
        EXPECT_EQ(HotSpot(id), std::make_pair(art.Width() / 2, art.Height() / 2)) << id;
    }
    EXPECT_EQ(HotSpot(24691), std::make_pair(1, 1));
}

TEST_F(MagicArt, TheCourseMapsHueRunsFromDarkLandToParchment) {
    CHues hues;
    const HueEntry* hue = hues.Entry(348);
    ASSERT_NE(hue, nullptr);
    // A cell of land drawn with colour 0, a cell hardly land with 31: dark to light.
    auto brightness = [](uint16_t c) { return (c >> 10 & 31) + (c >> 5 & 31) + (c & 31); };
    EXPECT_LT(brightness(hue->colours[0]) + 30, brightness(hue->colours[31]));
    EXPECT_LT(brightness(hue->colours[0]) + 30, brightness(GetGumpPixel(5174, 8, 8)))
        << "land stands out from the parchment";
}

TEST_F(MagicArt, AltROpensTheRadar) {
    KeyNameTable keys;
    keys.Load(File("keynames.txt").c_str());
    std::string text;
    ASSERT_TRUE(ReadFolderFile(env_->ProgramFolder().c_str(), "macros.txt", text));
    const std::vector<MacroFileEntry> macros = ReadMacroEntries(text, keys);
    ASSERT_EQ(macros.size(), 1u);
    // R's scan code 0x13, Alt alone; Open with the overview.
    EXPECT_EQ(macros[0].scanCode, 0x13);
    EXPECT_EQ(macros[0].ctrl, 0u);
    EXPECT_EQ(macros[0].alt, 1u);
    EXPECT_EQ(macros[0].shift, 0u);
    ASSERT_EQ(macros[0].count, 1);
    EXPECT_EQ(macros[0].actions[0].code, kMacroOpen);
    EXPECT_EQ(macros[0].actions[0].argument, kMacroOverview);
}

}  // namespace
