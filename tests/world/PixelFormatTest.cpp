/*
 * Checks the 16-bit colour helpers in both screen layouts, 5-5-5 and 5-6-5. Conversions are
 * compared with tables of known pixels, and the fast 3 to 1 blend with a plain 32-bit version of
 * the same sum. The screen helpers read the layout from g_Config.use565 at each call, so a test
 * sets that flag before it calls them.
 */
#include <gtest/gtest.h>

#include <random>

#include "shell/CDisplay.h"
#include "shell/Config.h"
#include "world/PixelFormat.h"

namespace {

struct PixelFormatTest : ::testing::Test {
    // The layout flag is global; left at 5-6-5 it would break tests that rely on the default, such
    // as the first checks of ScreenMasksFollowUse565.
    void TearDown() override { g_Config = ConfigSettings{}; }
};

// Blue stays in place and the lowest green bit is left 0, which is why white becomes 0xFFDF and
// not 0xFFFF. For 0x4210, red and green 0x4200 shift to 0x8400, and blue 0x10 makes it 0x8410.
TEST_F(PixelFormatTest, To565MovesRedAndGreenUpOneBit) {
    struct Case {
        uint16_t p555, p565;
    };
    const Case cases[] = {
        {0x0000, 0x0000}, {0x7FFF, 0xFFDF}, {0x7C00, 0xF800}, {0x03E0, 0x07C0},
        {0x001F, 0x001F}, {0x4210, 0x8410}, {0x8001, 0x0001},  // bit 15 is dropped
    };
    for (const Case& c : cases) EXPECT_EQ(To565(c.p555), c.p565) << std::hex << c.p555;
}

// Each channel keeps its top five bits: 169, 152 and 99 shifted right by 3 give 21, 19 and 12, and
// anything below 8 becomes 0.
TEST_F(PixelFormatTest, MakeColor16FollowsTheScreenLayout) {
    struct Case {
        uint8_t r, g, b;
        uint16_t p555, p565;
    };
    const Case cases[] = {
        {255, 255, 255, 0x7FFF, 0xFFDF}, {8, 8, 8, 0x0421, 0x0841},
        {169, 152, 99, 0x566C, 0xACCC},  // (21, 19, 12)
        {243, 243, 243, 0x7BDE, 0xF79E}, {7, 7, 7, 0x0000, 0x0000},
        {255, 0, 0, 0x7C00, 0xF800},     {0, 255, 0, 0x03E0, 0x07C0},
    };
    for (const Case& c : cases) {
        g_Config.use565 = false;
        EXPECT_EQ(CDisplay::MakeColor16(c.r, c.g, c.b), c.p555) << +c.r << "," << +c.g;
        g_Config.use565 = true;
        EXPECT_EQ(CDisplay::MakeColor16(c.r, c.g, c.b), c.p565) << +c.r << "," << +c.g;
    }
}

// Each five-bit channel comes back times 8, so white reads F8 and not FF. For 0x566C the channels
// 21, 19 and 12 become 0xA8, 0x98 and 0x60.
TEST_F(PixelFormatTest, ToColorRefPutsRedInTheLowByte) {
    struct Case {
        bool use565;
        uint16_t pixel;
        uint32_t colour;
    };
    const Case cases[] = {
        {false, 0x7FFF, 0xF8F8F8}, {false, 0x7C00, 0x0000F8}, {false, 0x03E0, 0x00F800},
        {false, 0x001F, 0xF80000}, {false, 0x8000, 0x000000}, {false, 0x566C, 0x6098A8},
        {true, 0xFFDF, 0xF8F8F8},  {true, 0xF800, 0x0000F8},  {true, 0x07C0, 0x00F800},
        {true, 0x0020, 0x000000},  // the lowest green bit is below the five that count
        {true, 0x001F, 0xF80000},
    };
    for (const Case& c : cases) {
        g_Config.use565 = c.use565;
        EXPECT_EQ(CDisplay::ToColorRef(c.pixel), c.colour) << std::hex << c.pixel;
    }
}

// m0 clears the lowest bit of each channel and m4 the lowest two, so that a shift by one or two
// cannot push bits into the channel below; half is white after m0 and one shift.
TEST_F(PixelFormatTest, ScreenMasksFollowUse565) {
    EXPECT_EQ(ScreenBlendMasks().m0, 0x7BDE);
    EXPECT_EQ(ScreenBlendMasks().m4, 0x739C);
    EXPECT_EQ(ScreenBlendMasks().half, 0x3DEF);
    g_Config.use565 = true;
    EXPECT_EQ(ScreenPixelFormat(), PixelFormat::Rgb565);
    EXPECT_EQ(ScreenBlendMasks().m0, 0xF7DE);
    EXPECT_EQ(ScreenBlendMasks().m4, 0xE79C);
    EXPECT_EQ(ScreenBlendMasks().half, 0x7BEF);
}

TEST_F(PixelFormatTest, LightenHalfIsAnEvenBlendWithWhite) {
    EXPECT_EQ(LightenHalf(0x0000, kBlendMasks555), 0x3DEF);
    EXPECT_EQ(LightenHalf(0x7FFF, kBlendMasks555), 0x7BDE);  // (30, 30, 30)
    EXPECT_EQ(LightenHalf(0x0000, kBlendMasks565), 0x7BEF);
    EXPECT_EQ(LightenHalf(0xFFDF, kBlendMasks565), 0xF7DE);  // (30, 62, 30)
}

// The blend in the plain 32-bit form, whose top channel's sums pass 16 bits in 5-6-5.
uint16_t Blend3To1In32Bits(uint16_t s, uint16_t d, const BlendMasks& m) {
    // Half of s plus a quarter each of s and d gives three parts s to one part d. In 5-5-5, white
    // over black gives 22 in each channel, and the final | 1 raises blue to 23.
    uint32_t quarter = (uint32_t{s} & m.m4) + (uint32_t{d} & m.m4);
    return static_cast<uint16_t>((((quarter >> 1) + (uint32_t{s} & m.m0)) >> 1) | 1);
}

TEST_F(PixelFormatTest, Blend3To1In16BitsGivesThe32BitBlend) {
    // The fixed seed repeats the same pixel pairs in each run, so a mismatch can be reproduced.
    std::mt19937 random(11);
    const uint16_t edges[] = {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF, 0xF800, 0x07E0, 0x001F};
    for (const BlendMasks* m : {&kBlendMasks555, &kBlendMasks565}) {
        for (uint16_t s : edges)
            for (uint16_t d : edges) ASSERT_EQ(Blend3To1(s, d, *m), Blend3To1In32Bits(s, d, *m));
        for (int i = 0; i < 1000000; ++i) {
            const auto s = static_cast<uint16_t>(random()), d = static_cast<uint16_t>(random());
            ASSERT_EQ(Blend3To1(s, d, *m), Blend3To1In32Bits(s, d, *m)) << s << " over " << d;
        }
    }
}

}  // namespace
