// The skill names from skills.mul and the skill groups of skillgrp.mul.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/SkillsFile.h"
#include "ingame/SkillTables.h"
#include "shell/CApp.h"

namespace {

// Loads and saves the skill tables through real files in a temporary set of data files. The name
// tests write the skill files, open the set and then load, in that order; the group tests write
// skillgrp.mul whole and load it without opening the set. Results land in global tables, which the
// tests read directly. GroupFile builds the group bytes from a count and one group number, also
// for counts and numbers that loading must refuse.
class SkillTablesTest : public ::testing::Test {
protected:
    void SetUp() override { fixtures::WriteMinimalDataFiles(files.ProgramFolder()); }

    // A skillgrp.mul of the given count with names "G1", "G2", ... and every skill in group
    // groupOfAll.
    static std::string GroupFile(int32_t count, int32_t groupOfAll) {
        std::string bytes;
        // The count goes in as given, even 0 or 13. Names follow only for groups 1 and up, as
        // group 0 has none in the file.
        fixtures::PutI32(bytes, count);
        for (int32_t g = 1; g < count; ++g) {
            // 17 zero bytes, so a name may have 16 characters and its end.
            std::string slot(17, '\0');
            slot[0] = 'G';
            slot[1] = static_cast<char>('0' + g);
            bytes += slot;
        }
        // There are always 50 numbers, however many skills have names; three groups thus give 4 +
        // 34 + 200 = 238 bytes.
        for (int32_t s = 0; s < 50; ++s) fixtures::PutI32(bytes, groupOfAll);
        return bytes;
    }
    void WriteGroups(const std::string& bytes) {
        fixtures::WriteFixtureFile(files.ProgramFolder(), "skillgrp.mul", bytes);
    }

    fixtures::DataFilesEnvironment files;
};

TEST_F(SkillTablesTest, MissingEntriesKeepTheirSlotAndTheOrderComparesUnsignedBytes) {
    fixtures::WriteSkillsFiles(
        files.ProgramFolder(),
        {fixtures::SkillEntry{1, "Tracking"}, std::nullopt, fixtures::SkillEntry{0, "\xC9tude"},
         fixtures::SkillEntry{2, "Alchemy"}, fixtures::SkillEntry{0, "Zeal"}});
    files.Open();
    LoadSkillNames();
    EXPECT_EQ(SkillCount, 5);
    EXPECT_STREQ(SkillNames[0], "Tracking");
    // The missing entry stays as an empty name, so the skills behind it keep their numbers.
    EXPECT_STREQ(SkillNames[1], "");
    EXPECT_STREQ(SkillNames[3], "Alchemy");
    EXPECT_EQ(SkillFlags[0], 1);
    EXPECT_EQ(SkillFlags[3], 2);
    // "" < "Alchemy" < "Tracking" < "Zeal" < "\xC9tude".
    const uint8_t expected[] = {1, 3, 0, 4, 2};
    // Read as a signed char, \xC9 would be negative and put skill 2 ahead of Alchemy; as an
    // unsigned byte it comes last.
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(SkillOrder[i], expected[i]) << i;
}

TEST_F(SkillTablesTest, ALongNameIsCutTo79Characters) {
    fixtures::WriteSkillsFiles(files.ProgramFolder(),
                               {fixtures::SkillEntry{1, std::string(100, 'n')}});
    files.Open();
    LoadSkillNames();
    // The string is built up to the first zero, so this also proves that the cut name is closed.
    EXPECT_EQ(std::string(SkillNames[0]), std::string(79, 'n'));
}

TEST_F(SkillTablesTest, AValidFileGivesItsGroups) {
    // 2 is the highest group number that a count of 3 allows.
    WriteGroups(GroupFile(3, 2));
    LoadSkillGroups();
    EXPECT_EQ(SkillGroupCount, 3);
    EXPECT_STREQ(SkillGroupNames[0], "Miscellaneous");
    EXPECT_STREQ(SkillGroupNames[2], "G2");
    EXPECT_EQ(SkillGroupOf[49], 2);
    // The placeholders stand until the names are loaded.
    EXPECT_EQ(SkillCount, 9);
    EXPECT_STREQ(SkillNames[8], "Alchemy");
}

TEST_F(SkillTablesTest, ABadFileLeavesTheSingleGroup) {
    std::string unterminated = GroupFile(2, 0);
    // Fills all 17 bytes of group 1's name, its closing zero included.
    std::memset(&unterminated[4], 'x', 17);
    std::string lastSkillOutOfRange = GroupFile(3, 0);
    // The low byte of the last skill's number, at 234. With three groups the numbers end at 2, so
    // 3 is the first one too high.
    lastSkillOutOfRange[4 + 34 + 49 * 4] = 3;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no groups", GroupFile(0, 0)},
        {"thirteen groups", GroupFile(13, 0)},
        {"a byte short", GroupFile(3, 0).substr(0, 237)},
        {"a byte over", GroupFile(3, 0) + '\0'},
        {"cut in its count", std::string("\x03\x00", 2)},
        {"a name without its end", unterminated},
        {"a group below -1", GroupFile(3, -2)},
        {"a group beyond the count", lastSkillOutOfRange},
    };
    for (const Case& c : cases) {
        WriteGroups(c.bytes);
        LoadSkillGroups();
        EXPECT_EQ(SkillGroupCount, 1) << c.what;
        EXPECT_EQ(SkillGroupOf[49], 0) << c.what;
    }
}

TEST_F(SkillTablesTest, AGroupOfMinusOneAndAMissingFileAreAccepted) {
    WriteGroups(GroupFile(1, -1));
    LoadSkillGroups();
    EXPECT_EQ(SkillGroupOf[0], -1);
    // With the file gone, loading must reset the tables and not keep the -1 of the load before.
    std::remove(g_App->GetDataPath("skillgrp.mul"));
    LoadSkillGroups();
    EXPECT_EQ(SkillGroupCount, 1);
    EXPECT_EQ(SkillGroupOf[0], 0);
}

TEST_F(SkillTablesTest, SavingWritesTheGroupsWhole) {
    LoadSkillGroups();
    SkillGroupCount = 3;
    std::strcpy(SkillGroupNames[1], "Crafts");
    // Exactly 16 characters, the longest name that leaves room for the closing zero in its slot.
    std::strcpy(SkillGroupNames[2], "Sixteen letters!");
    SkillGroupOf[0] = 2;
    SkillGroupOf[49] = -1;
    ASSERT_TRUE(SaveSkillGroups());
    const std::string bytes = files.ReadProgramFile("skillgrp.mul");
    ASSERT_EQ(bytes.size(), 238u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
    // The rest of the slot has to be zeros, not bytes left over from memory.
    EXPECT_EQ(bytes.substr(4, 17), std::string("Crafts") + std::string(11, '\0'));
    EXPECT_EQ(bytes.substr(21, 17), std::string("Sixteen letters!") + '\0');
    EXPECT_EQ(bytes.substr(38, 4), std::string("\x02\x00\x00\x00", 4));
    // The numbers begin at 38, behind the count and two names, so skill 49 is at 38 + 49 * 4 =
    // 234; -1 is stored as four bytes of FF.
    EXPECT_EQ(bytes.substr(234, 4), std::string("\xFF\xFF\xFF\xFF", 4));
    // Read back, the same groups.
    LoadSkillGroups();
    EXPECT_EQ(SkillGroupCount, 3);
    EXPECT_STREQ(SkillGroupNames[2], "Sixteen letters!");
    EXPECT_EQ(SkillGroupOf[0], 2);
}

}  // namespace
