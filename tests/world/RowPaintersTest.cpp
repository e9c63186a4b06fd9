#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "BlitterTestSupport.h"
#include "world/RowPainters.h"

namespace {

using RowPainters = BlitterTest;

// The sources of every case: black, grey (16, 16, 16), nearly grey (16, 16, 17), white.
constexpr std::array<uint16_t, 4> kSources{0x0000, 0x4210, 0x4211, 0x7FFF};

struct PainterCase {
    const char* name;
    const RowPainter* painter;
    std::array<uint16_t, 4> overBlack, overWhite;  // destination 0, destination 0x7FFF
};

// The hue colours are 0x03E0 for red 0, 0x001F for red 16 and 0x7C00 for red 31.
// Three-to-one per channel c of source s over destination d: ((s4 + d4) / 2 + s0) / 2, with
// s4, d4 the values without their two lowest bits and s0 without the lowest, blue | 1.
const PainterCase k555Cases[] = {
    {"Copy", &BlitRowCopy, {0x0000, 0x4210, 0x4211, 0x7FFF}, {0x0000, 0x4210, 0x4211, 0x7FFF}},
    {"HuedOpaque",
     &BlitRowHuedOpaque,
     {0x03E0, 0x001F, 0x001F, 0x7C00},
     {0x03E0, 0x001F, 0x001F, 0x7C00}},
    {"HueGreyOpaque",
     &BlitRowHueGreyOpaque,
     {0x03E0, 0x001F, 0x4211, 0x7C00},
     {0x03E0, 0x001F, 0x4211, 0x7C00}},
    // 16 over 0 gives 12, over 31 gives 19; 0 over 31 gives 7.
    {"BlendOpaque",
     &BlitRowBlendOpaque,
     {0x0001, 0x318D, 0x318D, 0x5AD7},
     {0x1CE7, 0x4E73, 0x4E73, 0x77BD}},
    // The destination over the source: 0 over 16 gives 4, 31 over 16 gives 26.
    {"BlendBehind",
     &BlitRowBlendBehind,
     {0x0001, 0x1085, 0x1085, 0x1CE7},
     {0x5AD7, 0x6B5B, 0x6B5B, 0x77BD}},
    {"HuedBlendOpaque",
     &BlitRowHuedBlendOpaque,
     {0x02C1, 0x0017, 0x0017, 0x5801},
     {0x1FA7, 0x1CFD, 0x1CFD, 0x74E7}},
    {"HueGreyBlendOpaque",
     &BlitRowHueGreyBlendOpaque,
     {0x02C1, 0x0017, 0x4211, 0x5801},
     {0x1FA7, 0x1CFD, 0x4211, 0x74E7}},
    {"Transparent",
     &BlitRowTransparent,
     {0x0000, 0x4210, 0x4211, 0x7FFF},
     {0x7FFF, 0x4210, 0x4211, 0x7FFF}},
    {"Blend", &BlitRowBlend, {0x0000, 0x318D, 0x318D, 0x5AD7}, {0x7FFF, 0x4E73, 0x4E73, 0x77BD}},
    {"Hued", &BlitRowHued, {0x0000, 0x001F, 0x001F, 0x7C00}, {0x7FFF, 0x001F, 0x001F, 0x7C00}},
    {"HueGrey",
     &BlitRowHueGrey,
     {0x0000, 0x001F, 0x4211, 0x7C00},
     {0x7FFF, 0x001F, 0x4211, 0x7C00}},
    {"HuedBlend",
     &BlitRowHuedBlend,
     {0x0000, 0x0017, 0x0017, 0x5801},
     {0x7FFF, 0x1CFD, 0x1CFD, 0x74E7}},
    {"HueGreyBlend",
     &BlitRowHueGreyBlend,
     {0x0000, 0x0017, 0x4211, 0x5801},
     {0x7FFF, 0x1CFD, 0x4211, 0x74E7}},
};

// Onto a 5-6-5 picture: the sources become 0x8410, 0x8411, 0xFFDF (green six bits, its lowest
// 0), the hue colours 0x07C0, 0x001F, 0xF800, and the destination 0x7FFF is red 15, green 63,
// blue 31.
const PainterCase k565Cases[] = {
    {"Copy", &BlitRowCopy, {0x0000, 0x8410, 0x8411, 0xFFDF}, {0x0000, 0x8410, 0x8411, 0xFFDF}},
    {"HuedOpaque",
     &BlitRowHuedOpaque,
     {0x07C0, 0x001F, 0x001F, 0xF800},
     {0x07C0, 0x001F, 0x001F, 0xF800}},
    {"HueGreyOpaque",
     &BlitRowHueGreyOpaque,
     {0x07C0, 0x001F, 0x8411, 0xF800},
     {0x07C0, 0x001F, 0x8411, 0xF800}},
    // Green 32 over 0 gives 24, over 63 gives 39; white over 0x7FFF gives (25, 61, 29).
    {"BlendOpaque",
     &BlitRowBlendOpaque,
     {0x0001, 0x630D, 0x630D, 0xB5D7},
     {0x19E7, 0x7CF3, 0x7CF3, 0xCFBD}},
    {"BlendBehind",
     &BlitRowBlendBehind,
     {0x0001, 0x2105, 0x2105, 0x39E7},
     {0x55D7, 0x76DB, 0x76DB, 0x8FBD}},
    {"HuedBlendOpaque",
     &BlitRowHuedBlendOpaque,
     {0x05C1, 0x0017, 0x0017, 0xB001},
     {0x1FA7, 0x19FD, 0x19FD, 0xC9E7}},
    {"HueGreyBlendOpaque",
     &BlitRowHueGreyBlendOpaque,
     {0x05C1, 0x0017, 0x8411, 0xB001},
     {0x1FA7, 0x19FD, 0x8411, 0xC9E7}},
    {"Transparent",
     &BlitRowTransparent,
     {0x0000, 0x8410, 0x8411, 0xFFDF},
     {0x7FFF, 0x8410, 0x8411, 0xFFDF}},
    {"Blend", &BlitRowBlend, {0x0000, 0x630D, 0x630D, 0xB5D7}, {0x7FFF, 0x7CF3, 0x7CF3, 0xCFBD}},
    {"Hued", &BlitRowHued, {0x0000, 0x001F, 0x001F, 0xF800}, {0x7FFF, 0x001F, 0x001F, 0xF800}},
    {"HueGrey",
     &BlitRowHueGrey,
     {0x0000, 0x001F, 0x8411, 0xF800},
     {0x7FFF, 0x001F, 0x8411, 0xF800}},
    {"HuedBlend",
     &BlitRowHuedBlend,
     {0x0000, 0x0017, 0x0017, 0xB001},
     {0x7FFF, 0x19FD, 0x19FD, 0xC9E7}},
    {"HueGreyBlend",
     &BlitRowHueGreyBlend,
     {0x0000, 0x0017, 0x8411, 0xB001},
     {0x7FFF, 0x19FD, 0x8411, 0xC9E7}},
};

std::array<uint16_t, 4> Paint(RowPaintFn paint, uint16_t destination) {
    std::array<uint16_t, 4> row;
    row.fill(destination);
    paint(row.data(), kSources.data(), 4);
    return row;
}

void ExpectTable(const PainterCase (&cases)[13], PixelFormat format) {
    for (const PainterCase& c : cases) {
        RowPaintFn paint = c.painter->For(format);
        EXPECT_EQ(Paint(paint, 0x0000), c.overBlack) << c.name;
        EXPECT_EQ(Paint(paint, 0x7FFF), c.overWhite) << c.name;
    }
}

TEST_F(RowPainters, EachPainterOver555Pictures) {
    MakeHues();
    SetCurrentHue(kTestHueIndex);
    ExpectTable(k555Cases, PixelFormat::Rgb555);
}

TEST_F(RowPainters, EachPainterOver565Pictures) {
    MakeHues();
    SetCurrentHue(kTestHueIndex);
    ExpectTable(k565Cases, PixelFormat::Rgb565);
}

TEST_F(RowPainters, HuedGreyTakesTheHueItIsGiven) {
    MakeHues();
    SetCurrentHue(0);  // not the one passed
    std::array<uint16_t, 4> row{};
    BlitRowHuedGrey(row.data(), kSources.data(), 4, kTestHueIndex);
    EXPECT_EQ(row, (std::array<uint16_t, 4>{0x0000, 0x001F, 0x4211, 0x7C00}));
    row.fill(0x7FFF);
    BlitRowHuedGrey.rgb565(row.data(), kSources.data(), 4, kTestHueIndex);
    EXPECT_EQ(row, (std::array<uint16_t, 4>{0x7FFF, 0x001F, 0x8411, 0xF800}));
}

// 0xC210 is the grey 0x4210 with the top bit set: the packed test finds it not grey, the
// channel test of the glyph painter over 5-6-5 pictures finds it grey (red 16: colour 16).
TEST_F(RowPainters, HuedGreyOver565ComparesTheChannels) {
    MakeHues();
    const uint16_t source = 0xC210;
    uint16_t pixel = 0;
    BlitRowHuedGrey(&pixel, &source, 1, kTestHueIndex);
    EXPECT_EQ(pixel, 0xC210);
    BlitRowHuedGrey.rgb565(&pixel, &source, 1, kTestHueIndex);
    EXPECT_EQ(pixel, 0x001F);  // blue only, the same in 5-6-5
    SetCurrentHue(kTestHueIndex);
    BlitRowHueGrey.rgb565(&pixel, &source, 1);
    EXPECT_EQ(pixel, 0x8410);  // not grey: 0xC210 in 5-6-5, the top bit dropped
}

TEST_F(RowPainters, CallingAPainterPaints555) {
    MakeHues();
    std::array<uint16_t, 4> row{};
    BlitRowCopy(row.data(), kSources.data(), 4);
    EXPECT_EQ(row, kSources);
}

// Every colour k of a ramp is reached by the pixels whose red channel is k, in the first, a
// middle and the last hue of the table.
TEST_F(RowPainters, RedChannelPicksTheRampColour) {
    std::map<int, FixtureHue> entries;
    for (int index : {0, 1234, 2999}) {
        FixtureHue hue;
        for (int k = 0; k < 32; ++k) hue.colours[k] = static_cast<uint16_t>(index + 100 * k + 1);
        entries[index] = hue;
    }
    MakeHues(entries);
    for (int index : {0, 1234, 2999}) {
        SetCurrentHue(index);
        for (int k = 0; k < 32; ++k) {
            uint16_t source = static_cast<uint16_t>(k << 10 | 0x0155);  // green 10, blue 21
            uint16_t destination = 0;
            BlitRowHued(&destination, &source, 1);
            EXPECT_EQ(destination, index + 100 * k + 1) << index << " colour " << k;
        }
    }
}

// A hue index outside the table is no hue: the hued painters draw the source colours.
TEST_F(RowPainters, HueOutsideTheTableDrawsTheSource) {
    MakeHues();
    for (int32_t index : {-1, 3000, 0x7FFF}) {
        SetCurrentHue(index);
        EXPECT_EQ(Paint(BlitRowHued.rgb555, 0x7FFF),
                  (std::array<uint16_t, 4>{0x7FFF, 0x4210, 0x4211, 0x7FFF}))
            << index;
        EXPECT_EQ(Paint(BlitRowHuedOpaque.rgb565, 0x7FFF),
                  (std::array<uint16_t, 4>{0x0000, 0x8410, 0x8411, 0xFFDF}))
            << index;
        EXPECT_EQ(Paint(BlitRowHueGreyBlendOpaque.rgb555, 0x0000),
                  (std::array<uint16_t, 4>{0x0001, 0x318D, 0x4211, 0x5AD7}))
            << index;
    }
    g_Hues.Destroy();  // no table at all
    SetCurrentHue(kTestHueIndex);
    EXPECT_EQ(Paint(BlitRowHued.rgb555, 0),
              (std::array<uint16_t, 4>{0x0000, 0x4210, 0x4211, 0x7FFF}));
}

// A source pixel with bit 15 set still selects a colour of the ramp (its red is 31).
TEST_F(RowPainters, TopBitOfASourceStaysInsideTheRamp) {
    MakeHues();
    SetCurrentHue(kTestHueIndex);
    uint16_t source = 0xFC00, destination = 0;
    BlitRowHued(&destination, &source, 1);
    EXPECT_EQ(destination, kHueColour31);
}

TEST_F(RowPainters, OddLengthsAndZeroCount) {
    MakeHues();
    uint16_t source[5] = {1, 2, 3, 4, 5}, destination[6] = {9, 9, 9, 9, 9, 9};
    BlitRowCopy(destination, source, 5);
    EXPECT_EQ(destination[4], 5);
    EXPECT_EQ(destination[5], 9);
    BlitRowCopy(destination, source + 1, 0);
    EXPECT_EQ(destination[0], 1);
}

}  // namespace

// The wide painters against the plain loops on random rows: random colours (the top bit, 0
// and greys among them) over random pictures, in lengths that end inside and outside a block,
// through a hue of random colours.
TEST_F(RowPainters, WidePaintersGiveThePlainPixels) {
    UseWideRowPainters(true);
    if (!WideRowPainters()) GTEST_SKIP() << "the processor has no wide vectors";
    std::mt19937 random(7);
    FixtureHue hue = TestHue();
    for (uint16_t& c : hue.colours) c = static_cast<uint16_t>(random());
    MakeHues({{kTestHueIndex, hue}});
    SetCurrentHue(kTestHueIndex);
    const auto colour = [&] {
        switch (random() % 4) {
            case 0:
                return uint16_t{0};
            case 1:
                return static_cast<uint16_t>((random() & 0x8000) | 0x0421 * (random() % 32));
            default:
                return static_cast<uint16_t>(random());
        }
    };
    const RowPainter* painters[] = {&BlitRowCopy,
                                    &BlitRowHuedOpaque,
                                    &BlitRowHueGreyOpaque,
                                    &BlitRowBlendOpaque,
                                    &BlitRowBlendBehind,
                                    &BlitRowHuedBlendOpaque,
                                    &BlitRowHueGreyBlendOpaque,
                                    &BlitRowTransparent,
                                    &BlitRowBlend,
                                    &BlitRowHued,
                                    &BlitRowHueGrey,
                                    &BlitRowHuedBlend,
                                    &BlitRowHueGreyBlend};
    for (PixelFormat format : {PixelFormat::Rgb555, PixelFormat::Rgb565}) {
        for (int round = 0; round < 200; ++round) {
            const int32_t n = static_cast<int32_t>(random() % 120), at = random() % 5;
            std::vector<uint16_t> source(size_t(n + at)), picture(source.size());
            for (uint16_t& p : source) p = colour();
            for (uint16_t& p : picture) p = static_cast<uint16_t>(random());
            const auto paint = [&](bool wide, auto&& draw) {
                UseWideRowPainters(wide);
                std::vector<uint16_t> out = picture;
                draw(out.data() + at, source.data() + at, n);
                return out;
            };
            for (size_t i = 0; i < std::size(painters); ++i) {
                RowPaintFn fn = painters[i]->For(format);
                const auto draw = [&](uint16_t* d, const uint16_t* s, int32_t count) {
                    fn(d, s, count);
                };
                ASSERT_EQ(paint(true, draw), paint(false, draw))
                    << "painter " << i << " format " << int(format) << " length " << n;
            }
            HuedGreyPaintFn grey = BlitRowHuedGrey.For(format);
            const auto drawGrey = [&](uint16_t* d, const uint16_t* s, int32_t count) {
                grey(d, s, count, kTestHueIndex);
            };
            ASSERT_EQ(paint(true, drawGrey), paint(false, drawGrey)) << "hued grey, length " << n;
        }
    }
    UseWideRowPainters(true);
}
