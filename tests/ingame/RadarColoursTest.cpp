/*
 * Checks how the radar colour table is filled, first from bytes in memory and then from a file in
 * the program folder. Entries are 16 bits wide with the low byte first, and whatever the data does
 * not reach ends up zero.
 */
#include "ingame/RadarColours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/RadarFiles.h"

namespace {

TEST(RadarColours, EntriesAreLittleEndianAndAShortFileLeavesTheRestZero) {
    auto table = std::make_unique<RadarColours>();
    for (uint16_t& c : table->colours) c = 0x5555;  // what an earlier read left
    const std::string file = fixtures::RadarColoursFile({{0, 0x1234}, {1, 0x7FFF}}, 2) + "\x78";
    ReadRadarColours(reinterpret_cast<const uint8_t*>(file.data()), file.size(), *table);
    EXPECT_EQ(table->colours[0], 0x1234);
    EXPECT_EQ(table->colours[1], 0x7FFF);
    EXPECT_EQ(table->colours[2], 0);  // half an entry
    EXPECT_EQ(table->colours[65535], 0);
}

TEST(RadarColours, TheFileIsReadFromTheProgramFolder) {
    fixtures::DataFilesEnvironment env;
    auto table = std::make_unique<RadarColours>();
    // The load is tried before the file exists, so the same table shows first the failure and then
    // the success.
    EXPECT_FALSE(LoadRadarColours(*table));
    EXPECT_EQ(table->colours[7], 0);
    fixtures::WriteFixtureFile(env.ProgramFolder(), "radarcol.mul",
                               fixtures::RadarColoursFile({{7, 0x0123}, {0x4000 + 9, 0x0456}}));
    EXPECT_TRUE(LoadRadarColours(*table));
    EXPECT_EQ(table->colours[7], 0x0123);
    // The second entry has index 0x4000 + 9 = 0x4009.
    EXPECT_EQ(table->colours[0x4009], 0x0456);
}

}  // namespace
