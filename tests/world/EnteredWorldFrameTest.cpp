// The program entered into a generated world shows it: the game server's enter-world message
// places the player, the display's frame redraws the dirty view and presents it, and the
// presented frame holds land, a static and mobiles where the screen formulas put them, lit by
// the ambient light. A scroll then moves the ring start and redraws only the uncovered strips.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/AnimFile.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/LightFile.h"
#include "fixtures/MapFiles.h"
#include "fixtures/PictureEntries.h"
#include "fixtures/TileDataFile.h"
#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "net/LoginFlow.h"
#include "net/MsgReader.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/AnimationList.h"
#include "world/BackBufferRing.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/DirtyRects.h"
#include "world/LightFiles.h"
#include "world/ViewOffset.h"
#include "world/WorldLight.h"

namespace {

// Colours as (red, green, blue), each lit by ambient level 16 to half of itself.
constexpr uint16_t Rgb(int r, int g, int b) {
    return static_cast<uint16_t>(r << 10 | g << 5 | b);
}
constexpr uint16_t kLandA = Rgb(20, 20, 20), kLitA = Rgb(10, 10, 10);
constexpr uint16_t kLandB = Rgb(31, 0, 12), kLitB = Rgb(15, 0, 6);
constexpr uint16_t kStaticColour = Rgb(0, 31, 0), kLitStatic = Rgb(0, 15, 0);
constexpr uint16_t kBodyColour = Rgb(31, 31, 0), kLitBody = Rgb(15, 15, 0);
// Land A under a shadow, (20 >> 1) = 10 per channel, then lit: 5.
constexpr uint16_t kLitShadowOnA = Rgb(5, 5, 5);

constexpr uint16_t kLandIdA = 4, kLandIdB = 5, kStaticGraphic = 0x300;

// A person (body 400) facing south: entry 35000 + action x 5 + 1, walking (action 0) or
// standing (action 4). One frame of 10 x 20 pixels standing on the anchor: centre x 5,
// centre y 0, rows -20 to -1 each one run from x offset -5 of 10 pixels of colour 1.
std::map<int32_t, std::string> PersonEntries() {
    fixtures::AnimFrameSpec frame;
    frame.centreX = 5;
    frame.width = 10;
    frame.height = 20;
    for (int32_t y = -20; y < 0; ++y) frame.runs.push_back({-5, y, std::string(10, '\x01')});
    const std::string entry = fixtures::AnimEntryBytes({0, kBodyColour}, {frame});
    return {{35000 + 0 * 5 + 1, entry}, {35000 + 4 * 5 + 1, entry}};
}

// MsgEnterWorld (0x1B, 37 bytes, big-endian): serial, body, x, y, z, direction, map, bounds.
std::vector<uint8_t> EnterWorldBytes(uint32_t serial, uint16_t body, uint16_t x, uint16_t y,
                                     uint8_t direction) {
    std::vector<uint8_t> m(37, 0);
    m[0] = 0x1B;
    for (int i = 0; i < 4; ++i) m[1 + i] = static_cast<uint8_t>(serial >> (24 - 8 * i));
    const auto put16 = [&m](int at, uint16_t v) {
        m[at] = static_cast<uint8_t>(v >> 8);
        m[at + 1] = static_cast<uint8_t>(v);
    };
    put16(9, body);
    put16(11, x);
    put16(13, y);
    put16(15, 0);
    m[17] = direction;
    put16(27, 6144);
    put16(29, 4096);
    return m;
}

struct Probe {
    int32_t x, y;
    uint16_t colour;
    const char* what;
};

class EnteredWorldFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        env_.emplace();
        WriteWorldFiles(env_->ProgramFolder());
        env_->Open();
        LoadLight();
        g_Display.Construct();
        g_GumpManager.Construct();
        g_GumpManager->RecreateMemoryDC();
        g_App->connection = new CConnection;
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_World.Construct();
        g_WorldMap.Construct();
        ClearAnimations();
        ClearDirtyRects();
        g_RingOffset = 0;
        g_Player = new CPlayer(1, 0, 0);
    }
    void TearDown() override {
        if (g_Player) g_Player->Release();
        g_Player = nullptr;
        g_WorldMap->Reset();
        g_WorldMap.Destroy();
        g_World.Destroy();
        g_WorldView.Destroy();
        g_WorldGrid.Destroy();
        delete g_App->connection;
        g_App->connection = nullptr;
        g_GumpManager.Destroy();
        DeleteBackBuffer();
        g_Display.Destroy();
        UnloadLight();
        env_.reset();
        g_WorldLight = {};
        g_ViewOffset = {};
        g_RingOffset = 0;
        ClearDirtyRects();
        g_WorldEnteredFlag = 0;
    }

    // Flat land A at z 0 around (100, 100), land B at (101, 100), (106, 105) and (108, 93); a
    // 10 x 20 static at (100, 102); a light file and the person's frames.
    static void WriteWorldFiles(const std::string& folder) {
        fixtures::WriteMinimalDataFiles(folder);
        fixtures::MapFile map;
        map.Fill(60, 60, 140, 140, kLandIdA, 0);
        for (auto [x, y] : {std::pair{101, 100}, {106, 105}, {108, 93}})
            map.SetCell(x, y, kLandIdB, 0);
        map.Write(folder);
        fixtures::WriteStatics(folder, {{12 * 512 + 12, {{kStaticGraphic, 4, 6, 0, 0}}}});
        WriteArtFiles(folder,
                      {{kLandIdA, {LandArtEntry(std::vector<uint16_t>(kLandArtPixels, kLandA))}},
                       {kLandIdB, {LandArtEntry(std::vector<uint16_t>(kLandArtPixels, kLandB))}},
                       {0x4000 + kStaticGraphic,
                        {StaticArtFromPixels(10, 20, std::vector<uint16_t>(200, kStaticColour))}}});
        fixtures::WriteFixtureFile(folder, "tiledata.mul",
                                   TileDataFile({}, {{kStaticGraphic, {}}}));
        fixtures::WriteIndexedPair(folder, "lightidx.mul", "light.mul",
                                   {fixtures::LightEntry(2, 2, {1, 2, 3, 4})});
        fixtures::WriteAnimFiles(folder, PersonEntries());
    }
    static void Deliver(const std::vector<uint8_t>& bytes) {
        MsgReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
        OnMsgEnterWorld(reader);
    }
    // The player enters at (100, 100) facing south, a person stands at (102, 100), the light
    // is ambient level 16, and the display renders its first frame.
    static void EnterAndRender() {
        Deliver(EnterWorldBytes(0x00001234, 400, 100, 100, 4));
        ASSERT_EQ(g_WorldEnteredFlag, 1u);
        g_World->CreateOrUpdateObject(0x00000022, 400, 0, 0, 102, 100, 0, 4, 0, 0);
        g_WorldLight = {16, 0};
        g_Display->RenderFrame();
        ASSERT_EQ(headless::PresentCount(), 1);
    }
    static uint16_t Pixel(int32_t x, int32_t y) { return headless::LastFrame()[y * 640 + x]; }
    // Each probe's pixel of the presented frame, the probes moved by (dx, dy).
    template <size_t N>
    static void ExpectProbes(const Probe (&probes)[N], int32_t dx = 0, int32_t dy = 0) {
        for (const Probe& p : probes)
            EXPECT_EQ(Pixel(p.x + dx, p.y + dy), p.colour)
                << p.what << " at " << p.x + dx << "," << p.y + dy;
    }

    std::optional<fixtures::DataFilesEnvironment> env_;
};

// The view offset puts the player's tile (100, 100) with its centre column at 319 and its top
// at 217: tile (x, y) at z 0 has its diamond's box at left 22 (x - y) + 297, top
// 22 (x + y - 200) + 217. A static's picture has its bottom at the tile's top + 43 and its left
// at the centre column - width / 2; a mobile's anchor is (centre column + 1, top + 20).
const Probe kFirstFrame[] = {
    {341, 250, kLitB, "land B (101, 100): box (319, 239), row 11 spans columns 10-33"},
    {319, 261, kLitA, "land A (101, 101): box (297, 261), row 0 is columns 21-22"},
    {341, 261, kLitB, "land B (101, 100) row 22"},
    {270, 284, kLitStatic, "the static's top-left: tile (100, 102) centre 275, top 261"},
    {279, 284, kLitStatic, "the static's top-right"},
    {272, 300, kLitStatic, "the static near its bottom"},
    {269, 290, kLitA, "left of the static"},
    {359, 261, kLitBody, "the mobile at (102, 100): anchor (364, 281), top-left of its frame"},
    {368, 280, kLitBody, "the mobile's bottom-right"},
    {369, 280, kLitShadowOnA, "its shadow: run y -2 at x 364 - 5 + 1 = 360 to 369, row 280"},
    {375, 271, kLitShadowOnA, "its shadow: run y -20 at x 369 to 378, row 271"},
    {369, 270, kLitA, "above the shadow's top row"},
    {315, 217, kLitBody, "the player at (100, 100): anchor (320, 237)"},
    {324, 236, kLitBody, "the player's bottom-right"},
    {325, 236, kLitShadowOnA, "the player's shadow"},
};

TEST_F(EnteredWorldFrameTest, TheFirstFrameShowsLandStaticsAndMobilesLit) {
    EnterAndRender();
    ASSERT_FALSE(headless::LastFrameIs565());
    ExpectProbes(kFirstFrame);
}

TEST_F(EnteredWorldFrameTest, AScrollRedrawsTheUncoveredStripsAtTheMovedRingStart) {
    EnterAndRender();
    // The view moves 22 right and 22 down, as a step south-east of the view does: the
    // picture moves (-22, -22); the ring start becomes 640 x 22 + 22, so that screen row 458
    // onwards lies past the ring's end.
    g_ViewOffset.x += 22;
    g_ViewOffset.y += 22;
    ScrollScreen(-22, -22);
    g_Display->RenderFrame();
    ASSERT_EQ(headless::PresentCount(), 2);
    EXPECT_EQ(g_RingOffset, 640 * 22 + 22);
    ExpectProbes(kFirstFrame, -22, -22);
    const Probe strips[] = {
        // Land B (106, 105): box now (297, 437); rows 23 and 33 of its diamond.
        {319, 460, kLitB, "the bottom strip: land B (106, 105) row 23"},
        {319, 470, kLitB, "the bottom strip: land B (106, 105) row 33"},
        {300, 470, kLitA, "the bottom strip beside it"},
        // Land B (108, 93): box now (605, 217); row 22 spans columns 1-42.
        {627, 239, kLitB, "the right strip: land B (108, 93) row 22"},
        {639, 479, kLitA, "the last pixel"},
    };
    ExpectProbes(strips);
}

}  // namespace
