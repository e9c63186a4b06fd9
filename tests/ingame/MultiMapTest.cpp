#include "ingame/MultiMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/RadarFiles.h"

namespace {

LandCounts Count(const std::string& file, const WorldPictureArea& area) {
    return CountMultiMapLand(reinterpret_cast<const uint8_t*>(file.data()), file.size(), area);
}

WorldPictureArea WholeWorld(int32_t width, int32_t height) {
    return WorldPictureArea{0, 0, 5120, 4096, width, height};
}

TEST(MultiMap, RunsSkipAndCountAcrossRowEndsIntoScaledCells) {
    // A 10 x 4 picture into 5 x 2 cells: two file pixels per cell across, two rows per cell.
    // Land 0-2 of row 0, skip to 8, land 8 and 9 (the row ends there), skip the whole of row 1
    // (x reaches 10: row 2), land at (0, 2).
    const std::string file = fixtures::MultiMapFile(10, 4, {0x83, 0x05, 0x82, 0x0A, 0x81});
    const LandCounts land = Count(file, WholeWorld(5, 2));
    EXPECT_EQ(land.counts, (std::vector<uint8_t>{2, 1, 0, 0, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(land.max, 2);
}

TEST(MultiMap, TheSourceWindowIsTheWorldRectangleInFilePixels) {
    // 8 x 8 pixels for the whole world: x 2560-5120 is file columns 4-7. Five skips of a whole
    // row and one of 6 reach (6, 5), which is cell (1, 1) of a 2 x 2 picture.
    const std::string file =
        fixtures::MultiMapFile(8, 8, {0x08, 0x08, 0x08, 0x08, 0x08, 0x06, 0x81, 0x81});
    const LandCounts land = Count(file, WorldPictureArea{2560, 0, 5120, 4096, 2, 2});
    EXPECT_EQ(land.counts, (std::vector<uint8_t>{0, 0, 0, 2}));
}

TEST(MultiMap, CountsStopAt255) {
    // 300 land pixels of a 300 x 1 file all fall into one cell.
    const std::vector<uint8_t> runs{0xFF, 0xFF, 0x80 | 46};  // 127 + 127 + 46
    const LandCounts land = Count(fixtures::MultiMapFile(300, 1, runs), WholeWorld(1, 1));
    EXPECT_EQ(land.counts, std::vector<uint8_t>{255});
    EXPECT_EQ(land.max, 255);
}

TEST(MultiMap, AFileCutShortOrWithHugeSizesReadsOnlyItsBytes) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<uint8_t> counts;
    };
    const Case cases[] = {
        {"no bytes", "", {0, 0}},
        {"half a header", std::string("\x08\x00\x00", 3), {0, 0}},
        {"header only", fixtures::MultiMapFile(2, 1, {}), {0, 0}},
        // Sizes whose products with the world's coordinates pass 32 bits (and with each other
        // 63): the scale truncates to 0, so the one land pixel falls into the first cell.
        {"huge width", fixtures::MultiMapFile(0x80000000u, 1, {0x81}), {1, 0}},
        {"huge both", fixtures::MultiMapFile(0xFFFFFFFFu, 0xFFFFFFFFu, {0x81, 0x7F}), {1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Count(c.file, WholeWorld(2, 1)).counts, c.counts) << c.what;
}

TEST(MultiMap, AnEmptyRectangleOrPictureCountsNothing) {
    const std::string file = fixtures::MultiMapFile(4, 4, {0x90});
    EXPECT_EQ(Count(file, WorldPictureArea{0, 0, 0, 4096, 2, 2}).counts,
              (std::vector<uint8_t>{0, 0, 0, 0}));  // x1 = x2: no column lies inside
    EXPECT_TRUE(Count(file, WholeWorld(0, 5)).counts.empty());
}

}  // namespace
