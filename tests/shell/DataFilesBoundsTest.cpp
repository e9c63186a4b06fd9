/*
 * Feeds damaged data files to CDataFiles and checks that whatever lies outside a file comes back
 * as null, not as a pointer past its data. SetUp writes the files and opens them, and the tests
 * then ask g_DataFiles for fixed-size records by GetRecord and for indexed entries by GetEntry.
 * Each test runs twice, once for either place the files can be read from, and must give the same
 * answers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/RecordFile.h"

namespace {

using fixtures::IndexEntry;

// The same damaged files read straight from the program folder and through the disk cache.
class DataFilesBoundsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        bool cached = GetParam();
        std::string where = cached ? env.CdFolder() : env.ProgramFolder();
        std::vector<std::string> onCd;
        // Names the same five files that are written below, so the damaged ones land in the folder
        // that holds their minimal versions.
        if (cached) onCd = {"map0.mul", "staidx0.mul", "statics0.mul", "skills.idx", "skills.mul"};
        // The complete minimal set comes first and the damaged files then take their places. Open
        // has to come last, when everything is on disk.
        fixtures::WriteMinimalDataFiles(env.ProgramFolder(), env.CdFolder(), onCd);
        fixtures::WriteRecordFile(where, "map0.mul", 196,
                                  {fixtures::Pattern(196, 0), fixtures::Pattern(196, 9)});
        // statics0.mul is 20 bytes long.
        fixtures::WriteIndexedPair(where, "staidx0.mul", "statics0.mul",
                                   {
                                       IndexEntry::Of(fixtures::Pattern(14, 1), 5),
                                       IndexEntry::Raw(14, 6, 6),    // ends at the end
                                       IndexEntry::Raw(14, 7, 7),    // one byte past it
                                       IndexEntry::Raw(20, 0, 8),    // empty, at the end
                                       IndexEntry::Raw(-5, 100, 9),  // absent
                                       IndexEntry::Raw(0x7FFFFFF0, 64, 10),
                                       IndexEntry::Raw(0, 0xFFFFFFFF, 11),
                                       IndexEntry::Of(fixtures::Pattern(6, 100), 12),
                                   });
        // Five records: the only chunk of skills.idx runs past the end of the file.
        fixtures::WriteIndexedPair(
            where, "skills.idx", "skills.mul",
            {IndexEntry::Of("\1Alchemy"), IndexEntry::Of("\2Anatomy"), IndexEntry::Absent(),
             IndexEntry::Absent(), IndexEntry::Of("\1Tracking", 77)});
        env.Open();
    }
    fixtures::DataFilesEnvironment env;
};

TEST_P(DataFilesBoundsTest, RecordsOutsideTheFileAreNull) {
    CDataFiles& files = *g_DataFiles;
    EXPECT_NE(files.GetRecord(0, 1), nullptr);
    // The file has two records, 392 bytes, so 2 is the first index past it. For the two largest
    // indices a 32-bit offset, index times 196, would wrap to 0xFFFFFF3C, and adding 196 for the
    // end would give 0, which looks like a place inside the file.
    for (uint32_t index : {2u, 3u, 100000u, 0x7FFFFFFFu, 0xFFFFFFFFu})
        EXPECT_EQ(files.GetRecord(0, index), nullptr) << index;
    EXPECT_EQ(files.GetRecord(17, 0), nullptr);
    EXPECT_EQ(files.GetRecord(2, 0), nullptr);  // a variable-length file has no records
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(files.GetRecord(0, 1)), 196),
              fixtures::Pattern(196, 9));
}

TEST_P(DataFilesBoundsTest, EntriesOutsideTheirDataFileAreNullWithLengthZero) {
    struct Case {
        uint32_t index;
        bool present;
        uint32_t length, extra;
    };
    // The data file has 20 bytes: 14 + 6 ends exactly there and is present, 14 + 7 is not. Entry 5
    // starts at 0x7FFFFFF0, and its 64 bytes would carry the end past the signed 32-bit range. A
    // refused entry still reports the extra value from its index record; an index past the index
    // file reports 0.
    const Case cases[] = {
        {0, true, 14, 5}, {1, true, 6, 6},     {2, false, 0, 7},          {3, false, 0, 8},
        {4, false, 0, 9}, {5, false, 0, 10},   {6, false, 0, 11},         {7, true, 6, 12},
        {8, false, 0, 0}, {4096, false, 0, 0}, {0xFFFFFFFF, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from 99 proves that the call itself writes both results, also when it returns
        // null.
        uint32_t length = 99, extra = 99;
        const uint8_t* p = g_DataFiles->GetEntry(1, 2, c.index, length, extra);
        EXPECT_EQ(p != nullptr, c.present) << c.index;
        EXPECT_EQ(length, c.length) << c.index;
        EXPECT_EQ(extra, c.extra) << c.index;
    }
    uint32_t length = 0, extra = 0;
    // Entry 7 comes after all the bad ones, so its content shows that they did not disturb the
    // reading of later entries.
    const uint8_t* last = g_DataFiles->GetEntry(1, 2, 7, length, extra);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(last), length), fixtures::Pattern(6, 100));
}

TEST_P(DataFilesBoundsTest, MismatchedFilePairsAreNull) {
    uint32_t length = 99, extra = 99;
    // Both numbers must belong together: an index file with another pair's data file is refused,
    // as is a data file given in place of an index.
    EXPECT_EQ(g_DataFiles->GetEntry(1, 4, 0, length, extra), nullptr);
    EXPECT_EQ(g_DataFiles->GetEntry(2, 3, 0, length, extra), nullptr);
    EXPECT_EQ(g_DataFiles->GetEntry(17, 18, 0, length, extra), nullptr);
    EXPECT_EQ(length, 0u);
}

TEST_P(DataFilesBoundsTest, LastChunkOfAShortIndexFileIsReadUpToItsEnd) {
    uint32_t length = 0, extra = 0;
    const uint8_t* p = g_DataFiles->GetEntry(15, 16, 4, length, extra);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), length), "\1Tracking");
    EXPECT_EQ(extra, 77u);
    // Index 4 was the fifth and last record, so 5 is the first one past the end of the index file.
    EXPECT_EQ(g_DataFiles->GetEntry(15, 16, 5, length, extra), nullptr);
    EXPECT_EQ(g_DataFiles->GetEntry(15, 16, 255, length, extra), nullptr);
}

INSTANTIATE_TEST_SUITE_P(DirectAndCached, DataFilesBoundsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Gives the two runs readable names in the test output; GoogleTest
                             // needs such names to be unique and free of blanks.
                             return info.param ? std::string("Cached") : std::string("Direct");
                         });

}  // namespace
