/*
 * Shades a white or random frame by light levels and compares pixels with worked values or with
 * Shade555 applied one pixel at a time. A level runs from 0, full light, to 31, black, and light
 * pictures are subtracted from the ambient level. The fixture names a temporary folder as the
 * install folder in g_App; a test that uses pictures calls WriteLights, which writes the files
 * there and loads them, before it draws.
 */
#include "world/LightPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "fixtures/IndexedFile.h"
#include "fixtures/LightFile.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "support/TempFolder.h"
#include "world/BackBufferRing.h"
#include "world/LightFiles.h"
#include "world/PixelFormat.h"
#include "world/ShadeTables.h"

namespace {

// A grey 5-5-5 pixel of channel value c.
constexpr uint16_t Grey(int32_t c) {
    // 0x0421 has a 1 at the bottom of each 5-bit channel, so c must stay in 0 to 31; Grey(27) is
    // 0x6F7B.
    return static_cast<uint16_t>(c * 0x0421);
}

struct LightPassTest : ::testing::Test {
    TempFolder folder;
    std::vector<uint16_t> frame = std::vector<uint16_t>(kRingSize, 0x7FFF);

    void SetUp() override {
        headless::Reset();
        g_App.Construct();
        std::strcpy(g_App->installFolder, (folder.Path() + "/").c_str());
    }
    void TearDown() override {
        UnloadLight();
        g_App.Destroy();
    }
    void WriteLights(const std::vector<fixtures::IndexEntry>& entries) {
        fixtures::WriteIndexedPair(folder.Path(), "lightidx.mul", "light.mul", entries);
        LoadLight();
    }
    uint16_t At(int32_t x, int32_t y) const { return frame[y * kViewWidth + x]; }
    void Light(const Rect& rect, int32_t ambient, const std::vector<LightSpot>& spots = {},
               PixelFormat format = PixelFormat::Rgb555) {
        ApplyLightLevels(frame.data(), rect, ambient, spots.data(),
                         static_cast<int32_t>(spots.size()), format);
    }
};

// In 5-6-5 the green channel is the 5-bit value doubled, with its lowest bit clear: 31 becomes 62
// in 0xFFDF, and 15 becomes 30 in 0x7BCF. Levels -5 and 90 act as 0 and 31.
TEST_F(LightPassTest, AmbientLevelsShadeEveryChannel) {
    struct Case {
        int32_t ambient;
        uint16_t pixel555, pixel565;
    };
    // White: 31 per channel. Level 16 halves (15), 31 gives 31 / 32 = 0.
    const Case cases[] = {{0, 0x7FFF, 0xFFDF},
                          {16, 0x3DEF, 0x7BCF},
                          {31, 0x0000, 0x0000},
                          {-5, 0x7FFF, 0xFFDF},
                          {90, 0x0000, 0x0000}};
    for (const Case& c : cases) {
        for (PixelFormat format : {PixelFormat::Rgb555, PixelFormat::Rgb565}) {
            std::fill(frame.begin(), frame.end(), 0x7FFF);
            // At 130 x 100 the rectangle is larger than one block both ways. Its right and bottom
            // are exclusive, so (229, 199) is the last pixel shaded.
            Light({100, 100, 230, 200}, c.ambient, {}, format);
            const uint16_t want = format == PixelFormat::Rgb565 ? c.pixel565 : c.pixel555;
            EXPECT_EQ(At(100, 100), want) << c.ambient;
            EXPECT_EQ(At(229, 199), want) << c.ambient;  // past several 64 x 48 blocks
            EXPECT_EQ(At(99, 100), 0x7FFF);
            EXPECT_EQ(At(230, 150), 0x7FFF);
            EXPECT_EQ(At(150, 200), 0x7FFF);
        }
    }
}

TEST_F(LightPassTest, ALightLowersTheLevelsUnderItHeldToTheRange) {
    // Light 1: 3 x 2 levels; light 0 is missing.
    WriteLights(
        {fixtures::IndexEntry::Absent(), fixtures::LightEntry(3, 2, {16, 31, -8, 0, 100, -100})});
    // The light straddles the block edge at x = 64 of a rectangle starting at 0.
    Light({0, 0, 128, 48}, 20, {{62, 10, 1}, {5, 5, 0}, {5, 5, 150}});
    // Level n leaves (32 - n) / 32 of a channel, so 4 leaves 31 * 28 / 32 = 27.
    EXPECT_EQ(At(62, 10), Grey(31 * 28 / 32));  // 20 - 16 = 4
    EXPECT_EQ(At(63, 10), 0x7FFF);              // 20 - 31 held to 0
    EXPECT_EQ(At(64, 10), Grey(31 * 4 / 32));   // 20 + 8 = 28
    EXPECT_EQ(At(62, 11), Grey(31 * 12 / 32));  // 20 - 0
    EXPECT_EQ(At(63, 11), 0x7FFF);              // 20 - 100 held to 0
    EXPECT_EQ(At(64, 11), 0x0000);              // 20 + 100 held to 31
    EXPECT_EQ(At(61, 10), Grey(31 * 12 / 32));  // beside the light
    // Light 0 is absent and 150 lies past the two entries written, so only the ambient 20 counts:
    // 31 * 12 / 32 = 11.
    EXPECT_EQ(At(5, 5), Grey(31 * 12 / 32));    // missing lights add nothing
}

// Random pixels (the top bit among them) under a light of random levels, in a rectangle of odd
// edges: every pixel is shaded as Shade555 shades one pixel at its level, in both formats.
TEST_F(LightPassTest, EveryPixelTakesTheShadeOfItsOwnLevel) {
    // The fixed seed repeats the same data on each run, so a failure can be reproduced.
    std::mt19937 random(99);
    const auto in = [&](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    constexpr int32_t kWidth = 45, kHeight = 21;
    std::vector<int8_t> levels(kWidth * kHeight);
    // Levels from -40 to 40 push the result past both 0 and 31, so the clamp is exercised at
    // either end.
    for (int8_t& level : levels) level = static_cast<int8_t>(in(-40, 40));
    WriteLights({fixtures::LightEntry(kWidth, kHeight, levels)});
    const Rect rect{37, 13, 37 + 131, 13 + 77};
    const LightSpot spot{50, 30, 0};
    for (PixelFormat format : {PixelFormat::Rgb555, PixelFormat::Rgb565}) {
        for (int32_t ambient : {0, 9, 31}) {
            for (uint16_t& p : frame) p = static_cast<uint16_t>(in(0, 0xFFFF));
            const std::vector<uint16_t> before = frame;
            Light(rect, ambient, {spot}, format);
            // The scan covers the rectangle, whose exclusive corner is (168, 90), and a margin
            // around it, where pixels must keep all 16 bits.
            for (int32_t y = 0; y < 120; ++y) {
                for (int32_t x = 0; x < 200; ++x) {
                    const uint16_t was = before[y * kViewWidth + x];
                    if (x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom) {
                        ASSERT_EQ(At(x, y), was);
                        continue;
                    }
                    int32_t level = ambient;
                    const int32_t lx = x - spot.left, ly = y - spot.top;
                    if (lx >= 0 && lx < kWidth && ly >= 0 && ly < kHeight)
                        level = std::clamp(level - levels[ly * kWidth + lx], 0, 31);
                    // For 5-6-5 the shade is worked out in 5-5-5 and then converted, so the
                    // frame's old pixels are read as 5-5-5 in both formats.
                    const uint16_t shaded = Shade555(was, static_cast<uint32_t>(level));
                    const uint16_t want = format == PixelFormat::Rgb565 ? To565(shaded) : shaded;
                    // The top bit of a 5-5-5 pixel is no colour: full light may leave it.
                    const uint16_t colour = format == PixelFormat::Rgb565 ? 0xFFFF : 0x7FFF;
                    ASSERT_EQ(At(x, y) & colour, want) << x << "," << y << " ambient " << ambient;
                }
            }
        }
    }
}

// Each bad record fails in its own way: light 0 claims 4 x 4 = 16 levels but holds 4, light 1 has
// a fitting length of 16 but an offset of 1 << 20, and light 2 is 0 wide. Light 3 shows that a
// good record after them still loads.
TEST_F(LightPassTest, DamagedLightRecordsGiveNoLight) {
    WriteLights({fixtures::LightEntry(4, 4, std::vector<int8_t>(4, 10)),  // too short
                 fixtures::IndexEntry::Raw(1 << 20, 16, 4 | 4 << 16),     // past light.mul
                 fixtures::LightEntry(0, 5, {}),                          // no pixels
                 fixtures::LightEntry(2, 2, {1, 2, 3, 4})});
    EXPECT_FALSE(GetLight(0));
    EXPECT_FALSE(GetLight(1));
    EXPECT_FALSE(GetLight(2));
    const LightPicture good = GetLight(3);
    // The test must stop here if the picture is missing, as its levels are read next.
    ASSERT_TRUE(good);
    EXPECT_EQ(good.width, 2);
    EXPECT_EQ(good.levels[3], 4);
    EXPECT_FALSE(GetLight(4));    // past lightidx.mul
    EXPECT_FALSE(GetLight(100));  // never used
}

// 5 - 20 = -15 is held to 0, and 200 is held to 31.
TEST(AmbientLight, IsTheGlobalLevelLessThePersonalLightHeldToTheRange) {
    EXPECT_EQ(AmbientLightLevel(20, 5), 15);
    EXPECT_EQ(AmbientLightLevel(5, 20), 0);
    EXPECT_EQ(AmbientLightLevel(200, 0), 31);
}

}  // namespace
