/*
 * Checks how a region table reads regions.mul and writes it back. The helpers build records byte
 * by byte, the reading tests put them in the folder before they construct a CRegionTable, and
 * Region lookups are then compared with what was written. The first two bytes choose the record
 * form: below 0xFACE there is no tag and a record takes 58 bytes, after 0xFACE it takes 103, and
 * after 0xFB00 it takes 107. The last test goes the other way, from SetRegion to the file and on
 * into a second table.
 */
#include "shell/CRegionTable.h"

#include <cstring>
#include <string>

#include "ShellTest.h"
#include "fixtures/FixtureBytes.h"

namespace {

using fixtures::PutU16;
using fixtures::PutU32;
using fixtures::PutU8;

// A 40-byte text field.
std::string Text40(const std::string& text) {
    std::string field = text;
    // Cuts a longer text as well as padding a shorter one. A text of exactly 40 characters leaves
    // no terminator in the field.
    field.resize(40, '\0');
    return field;
}

// The fields every form begins with: name, slot index, six coords (slot + 1 ...), a u32.
std::string Common(const std::string& name, int16_t slot) {
    std::string out = Text40(name);
    PutU16(out, static_cast<uint16_t>(slot));
    // The coords follow from the slot, so ExpectCoords can check them knowing nothing else: slot 5
    // gives 6 to 11.
    for (int i = 0; i < 6; ++i) PutU16(out, static_cast<uint16_t>(slot + 1 + i));
    PutU32(out, 0xDEADBEEF);
    return out;
}

class CRegionTableTest : public ShellTest {
protected:
    // The app stands before a test makes its table, and goes after the table, a local of the test
    // body, is gone.
    void SetUp() override { ConstructApp(); }
    void TearDown() override { g_App.Destroy(); }

    static void ExpectCoords(const CRegion* region, int slot) {
        ASSERT_NE(region, nullptr);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(region->coords[i], slot + 1 + i) << i;
    }
};

TEST_F(CRegionTableTest, AFileStartingWithLettersIsReadAsUntaggedShortRecords) {
    // The first u16 is "Ha" = 0x6148, below the tag; the second record is cut short.
    folder.Write("regions.mul",
                 Common("Harbour", 5) + Common("Fen", 6) + Common("Cut", 7).substr(0, 50));
    // The third record has 50 of its 58 bytes, enough for its name, slot and four coords. It must
    // be dropped whole, not kept half filled.
    CRegionTable table;
    const CRegion* region = table.Region(5);
    ExpectCoords(region, 5);
    EXPECT_STREQ(region->name, "Harbour");
    EXPECT_STREQ(region->text, "");
    // The short form carries none of these values, so one nonzero bit in the combined result shows
    // a field left unset.
    EXPECT_EQ(region->value1 | region->value2 | region->value3 | region->value4 | region->flag, 0);
    ExpectCoords(table.Region(6), 6);
    EXPECT_EQ(table.Region(7), nullptr);
}

TEST_F(CRegionTableTest, TheTagFaceIsFollowedByMiddleRecords) {
    // The low byte comes first, so these two bytes are the u16 0xFACE.
    std::string bytes("\xCE\xFA", 2);
    bytes += Common("Moor", 12) + Text40("second");
    PutU16(bytes, 0x1111);
    PutU16(bytes, 0x2222);
    PutU8(bytes, 0x33);
    folder.Write("regions.mul", bytes);
    CRegionTable table;
    const CRegion* region = table.Region(12);
    ExpectCoords(region, 12);
    EXPECT_STREQ(region->name, "Moor");
    EXPECT_STREQ(region->text, "second");
    EXPECT_EQ(region->value1, 0x1111);
    EXPECT_EQ(region->value2, 0x2222);
    EXPECT_EQ(region->flag, 0x33);
    EXPECT_EQ(region->value3, 0);
    EXPECT_EQ(region->value4, 0);
}

TEST_F(CRegionTableTest, ATagAboveFaceIsFollowedByFullRecordsAndBadSlotsAreSkipped) {
    // Here value3 comes before the flag and value4 after it: 58 + 40 + 2 + 2 + 2 + 1 + 2 = 107
    // bytes.
    auto full = [](const std::string& name, int16_t slot) {
        std::string out = Common(name, slot) + Text40("inner");
        PutU16(out, 1);
        PutU16(out, 2);
        PutU16(out, 3);
        PutU8(out, 4);
        PutU16(out, 5);
        return out;
    };
    std::string bytes;
    PutU16(bytes, 0xFB00);
    // The bad slots come first on purpose: their records must still be consumed whole, or "Last"
    // would be read from a wrong offset. 8191 is the highest slot taken.
    bytes += full("Minus", -1) + full("Past", 8192) + full("Last", 8191);
    folder.Write("regions.mul", bytes);
    CRegionTable table;
    const CRegion* region = table.Region(8191);
    ExpectCoords(region, 8191);
    EXPECT_STREQ(region->name, "Last");
    EXPECT_STREQ(region->text, "inner");
    EXPECT_EQ(region->value1, 1);
    EXPECT_EQ(region->value2, 2);
    EXPECT_EQ(region->value3, 3);
    EXPECT_EQ(region->flag, 4);
    EXPECT_EQ(region->value4, 5);
    EXPECT_EQ(table.Region(-1), nullptr);
    EXPECT_EQ(table.Region(8192), nullptr);
}

TEST_F(CRegionTableTest, AnUnterminatedNameIsReadWithinItsField) {
    // "ZZ" is 0x5A5A, below the tag, so this is a short record. The 40th Z gives way to the
    // terminator.
    folder.Write("regions.mul", Common(std::string(40, 'Z'), 3));
    CRegionTable table;
    ASSERT_NE(table.Region(3), nullptr);
    EXPECT_EQ(std::string(table.Region(3)->name), std::string(39, 'Z'));
}

TEST_F(CRegionTableTest, AMissingFileGivesAnEmptyTable) {
    CRegionTable table;
    for (int slot : {0, 1, 8191}) EXPECT_EQ(table.Region(slot), nullptr);
}

TEST_F(CRegionTableTest, SetRegionStoresBlanksForUnderscoresDeletesOnEmptyNamesAndSaves) {
    CRegionTable table;
    CRegion region;
    std::strcpy(region.name, "Old_Mill_Road");
    std::strcpy(region.text, "a_b");
    for (int i = 0; i < 6; ++i) region.coords[i] = static_cast<uint16_t>(100 + i);
    region.value1 = 7;
    region.value2 = 8;
    region.value3 = 9;
    region.flag = 0xAB;
    region.value4 = 0xCDEF;
    table.SetRegion(40, region);
    table.SetRegion(41, region);
    table.SetRegion(8192, region);
    table.SetRegion(-1, region);
    ASSERT_NE(table.Region(40), nullptr);
    EXPECT_STREQ(table.Region(40)->name, "Old Mill Road");
    EXPECT_STREQ(table.Region(40)->text, "a_b");

    CRegion empty;
    // The table is still alive when the file is read below, so SetRegion itself must save, not the
    // destructor.
    table.SetRegion(41, empty);
    EXPECT_EQ(table.Region(41), nullptr);

    // 2 bytes of tag and one 107-byte record remain in the file.
    EXPECT_EQ(folder.Read("regions.mul").size(), 2u + 107u);
    CRegionTable loaded;
    const CRegion* back = loaded.Region(40);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->name, "Old Mill Road");
    EXPECT_STREQ(back->text, "a_b");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(back->coords[i], 100 + i);
    EXPECT_EQ(back->value1, 7);
    EXPECT_EQ(back->value2, 8);
    EXPECT_EQ(back->value3, 9);
    EXPECT_EQ(back->flag, 0xAB);
    EXPECT_EQ(back->value4, 0xCDEF);
    EXPECT_EQ(loaded.Region(41), nullptr);
}

}  // namespace
