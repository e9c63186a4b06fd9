#include "ingame/CRadarGump.h"

#include "fixtures/MapFiles.h"
#include "fixtures/RadarFiles.h"
#include "gump/SimpleGumpTestKit.h"
#include "platform/headless/Headless.h"
#include "shell/Config.h"
#include "world/CObject.h"
#include "world/CWorldMap.h"

namespace {

constexpr uint16_t kKey = 0x0421;
constexpr uint16_t kLand = 0x0010, kStatic = 0x1F00, kFrameColour = 0x0222;
constexpr uint16_t kNearWhite = (30 << 10) | (30 << 5) | 30;  // 243, 243, 243

// An 8 x 8 radar (a 4 x 4 map) around tile (10, 10): tiles 8 to 11 across and down.
class RadarGumpTest : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        fixtures::MapFile map;
        map.Fill(8, 8, 11, 11, 3, 0);
        map.SetCell(9, 8, 5, 10);       // colour 32767
        map.SetCell(10, 8, 2, 0);       // id 2 is not shown
        map.SetCell(11, 8, 0x4001, 0);  // no land colour
        map.SetCell(5120, 0, 3, 0);     // the far region's corner
        map.SetCell(5119, 10, 3, 0);    // across the wrap from x = -1
        map.Write(ProgramFolder());
        // Block (1, 1) holds tiles 8-15: statics at (8, 9) above the land, at (9, 8) under the
        // raised cell, and one of a graphic past the colour table at (10, 9).
        fixtures::WriteStatics(
            ProgramFolder(),
            {{1 * 512 + 1, {{7, 0, 1, 5, 0}, {7, 1, 0, 5, 0}, {0xC001, 2, 1, 0, 0}}}});
        fixtures::WriteFixtureFile(
            ProgramFolder(), "radarcol.mul",
            fixtures::RadarColoursFile({{3, kLand}, {5, 0x7FFF}, {0x4007, kStatic}}));
        std::vector<uint16_t> art(64, kKey);
        art[3 * 8 + 6] = kFrameColour;  // where map pixel (3, 0) would go
        Open({{5010, GumpEntryFromPixels(8, 8, art)}});
        g_WorldMap.Construct();
        Centre(10, 10);
    }
    void TearDown() override {
        g_WorldMap.Destroy();
        SimpleGumpFixture::TearDown();
    }
    static void Centre(int32_t x, int32_t y) {
        g_WorldMap->centreX = x;
        g_WorldMap->centreY = y;
    }
    static CRadarGump* Radar() {
        auto* radar = new CRadarGump(0, 0, 5010);
        radar->AddToParent(nullptr);
        return radar;
    }
    static uint16_t Map(const CRadarGump* radar, int32_t c, int32_t r) {
        return radar->frames[0].picture->Pixels()[r * radar->mapWidth + c];
    }
    static uint16_t Shown(const CRadarGump* radar, int32_t x, int32_t y) {
        return radar->composed->Pixels()[y * radar->composed->width + x];
    }
};

TEST_F(RadarGumpTest, LandAndStaticsAreDrawnByHeightWithTheirColours) {
    CRadarGump* radar = Radar();
    EXPECT_EQ(radar->mapWidth, 4);
    EXPECT_EQ(radar->mapHeight, 4);
    EXPECT_EQ(static_cast<CGump*>(Manager().radarGump), radar);
    struct Case {
        int32_t c, r;
        uint16_t colour;
        uint8_t height;
    };
    const Case cases[] = {
        {0, 0, kLand, 128},   {1, 0, kNearWhite, 138},  // 32767 is drawn as (243, 243, 243)
        {2, 0, kKey, 128},    {3, 0, kKey, 128},        // id 2 and ids from 0x4000: the key
        {0, 1, kStatic, 133},                           // the static stands above the land
        {2, 1, kKey, 128},                              // graphic 0xC001 has no colour
        {3, 3, kLand, 128},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Map(radar, c.c, c.r), c.colour) << c.c << "," << c.r;
        EXPECT_EQ(radar->heights[c.r * 4 + c.c], c.height) << c.c << "," << c.r;
    }
    delete radar;
    EXPECT_EQ(Manager().radarGump.Get(), nullptr);
}

TEST_F(RadarGumpTest, TheFarRegionShowsTheKeyOutsideItAndTheWestWraps) {
    Centre(5122, 1);  // tiles 5120-5123 across, -1 to 2 down
    CRadarGump* radar = Radar();
    EXPECT_EQ(Map(radar, 0, 0), kKey);   // y = -1 lies outside
    EXPECT_EQ(Map(radar, 0, 1), kLand);  // (5120, 0)
    delete radar;
    Centre(1, 10);  // x = -1 reads x = 5119
    radar = Radar();
    EXPECT_EQ(Map(radar, 0, 2), kLand);
    delete radar;
}

TEST_F(RadarGumpTest, ARaisedComponentIsHeldToTheHighestHeight) {
    CObject* part = CObject::NewComponent(7);
    part->x = 11;
    part->y = 11;
    part->z = 300;
    LinkComponent(part);
    CRadarGump* radar = Radar();
    EXPECT_EQ(Map(radar, 3, 3), kStatic);
    EXPECT_EQ(radar->heights[3 * 4 + 3], 255);
    delete radar;
    UnlinkComponent(part);
    part->Release();
}

TEST_F(RadarGumpTest, TheMapIsTurnedIntoTheKeyPixelsOfTheArt) {
    CRadarGump* radar = Radar();
    // Map pixel (j, r) lands at (3 - r + j, (k + 1) / 2 + j) for passes k = 2r and 2r + 1.
    EXPECT_EQ(Shown(radar, 4, 1), kNearWhite);    // map (1, 0), k = 0
    EXPECT_EQ(Shown(radar, 4, 2), kNearWhite);    // map (1, 0), k = 1
    EXPECT_EQ(Shown(radar, 5, 2), kKey);          // map (2, 0) is the key colour itself
    EXPECT_EQ(Shown(radar, 3, 2), kLand);         // map (1, 1), k = 2
    EXPECT_EQ(Shown(radar, 6, 3), kFrameColour);  // the art's own colour stays
    EXPECT_EQ(Shown(radar, 3, 1), kKey);          // map (0, 0) would go here: column 0 is not shown
    delete radar;
}

TEST_F(RadarGumpTest, TheCentreTurnsWhiteAfterARenderAndTogglesEveryFifthBlink) {
    CRadarGump* radar = Radar();
    // The centre (4, 4) shows map (2, 1), the key colour of the uncoloured static.
    EXPECT_EQ(Shown(radar, 4, 4), 0x7FFF);
    EXPECT_EQ(radar->blinkSaved, kKey);
    for (int i = 0; i < 4; ++i) radar->BlinkPlayer();
    EXPECT_EQ(Shown(radar, 4, 4), 0x7FFF);
    radar->BlinkPlayer();
    EXPECT_EQ(Shown(radar, 4, 4), kKey);
    EXPECT_EQ(radar->blinkSaved, 0);
    for (int i = 0; i < 5; ++i) radar->BlinkPlayer();
    EXPECT_EQ(Shown(radar, 4, 4), 0x7FFF);
    delete radar;
}

TEST_F(RadarGumpTest, In565TheKeyTheColoursAndTheBlinkAreThe565Ones) {
    g_Config.use565 = true;
    CRadarGump* radar = Radar();
    EXPECT_EQ(CRadarGump::KeyColour(), 0x0841);
    EXPECT_EQ(Map(radar, 0, 0), kLand);                        // 0x0010 is the same
    EXPECT_EQ(Map(radar, 1, 0), (30 << 11) | (30 << 6) | 30);  // (243, 243, 243)
    EXPECT_EQ(Map(radar, 2, 0), 0x0841);
    EXPECT_EQ(Map(radar, 0, 1), 0x3E00);                         // 0x1F00 in 5-6-5
    EXPECT_EQ(Shown(radar, 4, 1), (30 << 11) | (30 << 6) | 30);  // over the converted key
    EXPECT_EQ(Shown(radar, 6, 3), 0x0442);                       // 0x0222 in 5-6-5
    EXPECT_EQ(Shown(radar, 4, 4), 0xFFFF);
    delete radar;
    g_Config = ConfigSettings{};
}

TEST_F(RadarGumpTest, TheManagersTickRendersEvery500MsAndBlinks) {
    CRadarGump* radar = Radar();
    const uint32_t rendered = radar->lastRender;
    radar->frames[0].picture->Pixels()[0] = 0x1234;
    headless::AdvanceClock(499);
    Manager().TickGumps();
    EXPECT_EQ(radar->lastRender, rendered);
    EXPECT_EQ(radar->blinkCount, 1);
    EXPECT_EQ(Map(radar, 0, 0), 0x1234);
    headless::AdvanceClock(1);
    Manager().TickGumps();
    EXPECT_EQ(radar->lastRender, rendered + 500);
    EXPECT_EQ(Map(radar, 0, 0), kLand);
    EXPECT_EQ(radar->blinkCount, 1);  // the render set it to blink at once, then one tick
    delete radar;
}

TEST_F(RadarGumpTest, DraggingKeepsTheRadarWithinTheMiddleOfTheScreen) {
    CRadarGump* radar = Radar();
    radar->OnLButtonDown(2, 2);
    radar->OnMouseMove(600, 2);  // to x 598: held at 480
    EXPECT_EQ(radar->x, 480);
    EXPECT_EQ(radar->clicks.dragging, 1u);
    radar->OnMouseMove(2 - 480 - 300, 2 + 400);  // far left and down
    EXPECT_EQ(radar->x, 160 - 8);
    EXPECT_EQ(radar->y, 320);
    radar->OnLButtonUp(0, 0);
    EXPECT_EQ(radar->clicks.dragging, 0u);
    radar->OnRButtonUp(0, 0);
    EXPECT_EQ(Manager().radarGump.Get(), nullptr);
}

}  // namespace
