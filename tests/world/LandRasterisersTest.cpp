/*
 * Draws land tiles and textured triangles into a plain pixel vector and reads pixels back to see
 * which source pixel landed where. Sources are mostly numbered, so a copied colour tells its own
 * position, and a marker colour shows what was left untouched. Tile tests go through art files
 * that the fixture writes before opening them; triangle tests hand their textures over directly.
 * Where results of overlapping draws are compared, the frame is refilled first, as leftovers would
 * count as drawn.
 */
#include "world/LandRasterisers.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/PictureEntries.h"
#include "world/BackBufferRing.h"
#include "world/ShadeTables.h"

namespace {

// 0x1234 is 4660, above the highest texel of the 64 x 64 texture (4095), so an unshaded pixel from
// it cannot pass for background. The 128 x 128 texture does hold this value, at texel (52, 36),
// which matters to a check of whole rows.
constexpr uint16_t kBackground = 0x1234;

// Land art whose pixel i is colour i + 1, so every copied pixel names its source.
std::vector<uint16_t> NumberedLand(uint16_t add = 0) {
    std::vector<uint16_t> pixels(kLandArtPixels);
    for (int32_t i = 0; i < kLandArtPixels; ++i) pixels[i] = static_cast<uint16_t>(i + 1 + add);
    return pixels;
}

struct LandTileTest : ::testing::Test {
    std::optional<fixtures::DataFilesEnvironment> files;
    std::vector<uint16_t> frame = std::vector<uint16_t>(kRingSize, kBackground);

    void SetUp() override {
        files.emplace();
        fixtures::WriteMinimalDataFiles(files->ProgramFolder());
        // Art 0 starts at 2001 and art 5 at 1, which tells a fallback to art 0 from the art asked
        // for.
        WriteArtFiles(files->ProgramFolder(), {{0, {LandArtEntry(NumberedLand(2000))}},
                                               {5, {LandArtEntry(NumberedLand())}}});
        files->Open();
    }
    void TearDown() override { files.reset(); }
    uint16_t At(int32_t x, int32_t y) const { return frame[y * kViewWidth + x]; }
    // The art pixel that row r, column c of the diamond shows, or the background.
    static uint16_t DiamondPixel(int32_t r, int32_t c, uint16_t add = 0) {
        // r indexes the table unchecked, so callers keep it in 0 to 43. A row's colours run on
        // from d.start, plus the 1 that NumberedLand adds.
        const LandRow& d = kLandDiamond[r];
        if (c < d.first || c >= d.first + d.count) return kBackground;
        return static_cast<uint16_t>(d.start + (c - d.first) + 1 + add);
    }
};

TEST_F(LandTileTest, TheDiamondIsCopiedRowByRowInsideTheClip) {
    struct Case {
        int32_t x, y;
        Rect clip;
    };
    const Case cases[] = {
        {100, 100, {0, 0, 640, 480}},
        {-10, 50, {0, 0, 640, 480}},   // only the columns from 10 on
        {200, 200, {0, 0, 640, 222}},  // only rows 0 to 21
        {300, 300, {310, 305, 330, 340}},
        {620, 460, {0, 0, 640, 480}},  // held to the view
    };
    for (const Case& c : cases) {
        std::fill(frame.begin(), frame.end(), kBackground);
        DrawLandTile(frame.data(), 5, c.x, c.y, c.clip);
        for (int32_t r = -1; r <= 44; ++r)
            for (int32_t col = -1; col <= 44; ++col) {
                const int32_t x = c.x + col, y = c.y + r;
                // At does not check its arguments: x = -1 would read the last pixel of the row
                // above. In the last case 20 columns and 20 rows remain, as 620 + 19 = 639 and 460
                // + 19 = 479.
                if (x < 0 || x >= kViewWidth || y < 0 || y >= kViewHeight) continue;
                const bool inClip =
                    x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom;
                // The bounds on r must be tested before DiamondPixel is called, since r runs from
                // -1 to 44 here.
                const uint16_t want = inClip && r >= 0 && r < 44 && col >= 0 && col < 44
                                          ? DiamondPixel(r, col)
                                          : kBackground;
                ASSERT_EQ(At(x, y), want) << c.x << "," << c.y << " row " << r << " col " << col;
            }
    }
}

TEST_F(LandTileTest, AMissingLandArtDrawsLandArtZero) {
    DrawLandTile(frame.data(), 77, 10, 10, {0, 0, 640, 480});
    EXPECT_EQ(At(10 + 21, 10), DiamondPixel(0, 21, 2000));
    DrawLandTile(frame.data(), 0x8005, 100, 10, {0, 0, 640, 480});  // id & 0x7FFF
    EXPECT_EQ(At(100 + 21, 10), DiamondPixel(0, 21));
}

TEST_F(LandTileTest, TheGreyFormPassesEveryPixelThroughTheTable) {
    std::vector<uint16_t> grey(32768);
    // The table has one entry for each 15-bit colour. Flipping bits with 0x5555 changes every one
    // of them, so a pixel that skipped the table would show.
    for (uint32_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<uint16_t>(i ^ 0x5555);
    DrawLandTileGrey(frame.data(), 5, 100, 100, {0, 0, 640, 480}, grey.data());
    EXPECT_EQ(At(121, 100), DiamondPixel(0, 21) ^ 0x5555);
    EXPECT_EQ(At(100, 121), DiamondPixel(21, 0) ^ 0x5555);
    EXPECT_EQ(At(100, 122), kBackground);
}

// A 64 x 64 or 128 x 128 texture whose texel (u, v) is u + 64 v (as a 5-5-5 pixel), or
// u + 128 v & 0x7FFF for the large one.
std::vector<uint16_t> NumberedTexture(int32_t size) {
    std::vector<uint16_t> t(size * size);
    for (int32_t v = 0; v < size; ++v)
        for (int32_t u = 0; u < size; ++u)
            t[v * size + u] = static_cast<uint16_t>((u + size * v) & 0x7FFF);
    return t;
}

// A vertex is x, y and a corner number that picks its texel: in the small texture 1 is (0, 0) and
// 2 is (63, 0). The number beside the texture pointer selects the size, 0 for 64 and 1 for 128.
struct TriangleTest : ::testing::Test {
    std::vector<uint16_t> frame = std::vector<uint16_t>(kRingSize, kBackground);
    std::vector<uint16_t> small = NumberedTexture(64), large = NumberedTexture(128);
    uint16_t At(int32_t x, int32_t y) const { return frame[y * kViewWidth + x]; }
    // The columns drawn in row y.
    std::vector<int32_t> Row(int32_t y) const {
        std::vector<int32_t> columns;
        for (int32_t x = 0; x < kViewWidth; ++x)
            if (At(x, y) != kBackground) columns.push_back(x);
        return columns;
    }
    // The end is excluded, and equal bounds give the empty list that stands for an undrawn row.
    static std::vector<int32_t> Span(int32_t from, int32_t to) {
        std::vector<int32_t> s;
        for (int32_t x = from; x < to; ++x) s.push_back(x);
        return s;
    }
};

constexpr Rect kWhole{0, 0, 640, 480};

TEST_F(TriangleTest, SpansRunFromOnePixelLeftOfTheLeftEdgeToTheRightEdge) {
    // Top (10, 0), right (14, 4), bottom (10, 8): the middle lies right of the vertical long
    // edge, whose left edge starts at column 9.
    const LandVertex v[3] = {{10, 0, 1}, {14, 4, 2}, {10, 8, 3}};
    DrawTexturedTriangle(frame.data(), {small.data(), 0}, v, {0, 0, 0}, kWhole);
    // Each end is exclusive and follows the right edge by one column per row: row 2 draws 9 to 11
    // and row 4 draws 9 to 13, after which the span narrows again.
    const int32_t ends[] = {10, 11, 12, 13, 14, 13, 12, 11, 10};
    for (int32_t y = 0; y <= 8; ++y) EXPECT_EQ(Row(y), Span(9, ends[y])) << y;
    EXPECT_EQ(Row(9), Span(0, 0));
    // Row 4, light 0: texels (31, 31), (36, 26), (41, 21), (47, 15), (52, 10) unchanged.
    const uint16_t row4[] = {31 + 64 * 31, 36 + 64 * 26, 41 + 64 * 21, 47 + 64 * 15, 52 + 64 * 10};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(At(9 + i, 4), row4[i]) << i;
    EXPECT_EQ(At(9, 0), 0);  // the top vertex's texel (0, 0)
}

TEST_F(TriangleTest, AFlatTopRunsBothEdgesToTheBottom) {
    // Top and middle share row 0; the left edge starts at the one with the smaller x.
    const LandVertex v[3] = {{20, 0, 2}, {10, 0, 1}, {15, 5, 3}};
    DrawTexturedTriangle(frame.data(), {small.data(), 0}, v, {0, 0, 0}, kWhole);
    EXPECT_EQ(Row(0), Span(9, 20));
    EXPECT_EQ(Row(5), Span(14, 15));
    EXPECT_EQ(Row(6), Span(0, 0));
}

TEST_F(TriangleTest, CornerLightShadesEveryChannel) {
    const LandVertex v[3] = {{10, 0, 1}, {14, 4, 2}, {10, 8, 3}};
    std::vector<uint16_t> white(64 * 64, 0x7FFF);
    struct Case {
        int32_t light;
        uint16_t pixel;
    };
    // Light 15 keeps 17 / 32 of a channel: 31 * 17 / 32 = 16, or 0x4210 as a pixel. The white
    // texture and equal corner lights make the result the same across the triangle.
    const Case cases[] = {{0, 0x7FFF}, {15, static_cast<uint16_t>((31 * 17 / 32) * 0x0421)}};
    for (const Case& c : cases) {
        std::fill(frame.begin(), frame.end(), kBackground);
        DrawTexturedTriangle(frame.data(), {white.data(), 0}, v, {c.light, c.light, c.light},
                             kWhole);
        for (int32_t y = 0; y <= 8; ++y)
            for (int32_t x : Row(y)) EXPECT_EQ(At(x, y), c.pixel) << x << "," << y;
    }
}

TEST_F(TriangleTest, ALargeTextureMapsTheRightVertexToTexel127) {
    // The right vertex on top: its single pixel in row 0 takes texel (127, 0).
    const LandVertex v[3] = {{30, 0, 2}, {34, 4, 3}, {30, 8, 4}};
    DrawTexturedTriangle(frame.data(), {large.data(), 1}, v, {0, 0, 0}, kWhole);
    EXPECT_EQ(Row(0), Span(29, 30));
    EXPECT_EQ(At(29, 0), 127);
    std::fill(frame.begin(), frame.end(), kBackground);
    DrawTexturedTriangle(frame.data(), {small.data(), 0}, v, {0, 0, 0}, kWhole);
    EXPECT_EQ(At(29, 0), 63);
}

TEST_F(TriangleTest, TheClipAndTheGreyTableApply) {
    const LandVertex v[3] = {{10, 0, 1}, {14, 4, 2}, {10, 8, 3}};
    std::vector<uint16_t> grey(32768, 0x0421);
    DrawTexturedTriangleGrey(frame.data(), {small.data(), 0}, v, {0, 0, 0}, {10, 2, 12, 6},
                             grey.data());
    // The clip holds rows 2 to 5 and columns 10 and 11, so row 4 shrinks from 9..13 to 10..11
    // while rows 1 and 6 stay empty.
    EXPECT_EQ(Row(1), Span(0, 0));
    EXPECT_EQ(Row(4), Span(10, 12));
    EXPECT_EQ(At(10, 4), 0x0421);
    EXPECT_EQ(Row(6), Span(0, 0));
}

TEST_F(TriangleTest, DegenerateTrianglesAndBadTexturesDrawSafely) {
    const LandVertex line[3] = {{10, 3, 1}, {12, 3, 2}, {14, 3, 3}};  // one row
    DrawTexturedTriangle(frame.data(), {small.data(), 0}, line, {0, 0, 0}, kWhole);
    const LandVertex point[3] = {{5, 5, 1}, {5, 5, 2}, {5, 5, 3}};
    DrawTexturedTriangle(frame.data(), {small.data(), 0}, point, {0, 0, 0}, kWhole);
    const LandVertex off[3] = {{-50, -40, 1}, {900, 300, 2}, {-50, 700, 3}};
    // The first three draws have no expectation of their own and only have to return. This one has
    // vertices beyond all four sides of the view and lights outside 0 to 31.
    DrawTexturedTriangle(frame.data(), {small.data(), 0}, off, {0, 40, -3}, kWhole);
    std::fill(frame.begin(), frame.end(), kBackground);
    const LandVertex v[3] = {{10, 0, 1}, {14, 4, 2}, {10, 8, 3}};
    DrawTexturedTriangle(frame.data(), {small.data(), 2}, v, {0, 0, 0}, kWhole);
    DrawTexturedTriangle(frame.data(), {nullptr, 0}, v, {0, 0, 0}, kWhole);
    // Row 4 is this triangle's widest, so finding it empty shows that neither size number 2 nor
    // null pixels drew there.
    EXPECT_EQ(Row(4), Span(0, 0));
}

}  // namespace
