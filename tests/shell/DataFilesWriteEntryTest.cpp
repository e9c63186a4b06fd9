/*
 * Checks how WriteEntry updates an index and data file pair. A table of updates runs one write
 * each on a fresh installed pair, compares both files byte for byte, and reads the entry back
 * through the same CDataFiles. Two further tests cover a pair whose data file lies in the CD
 * folder, where the write drops the cached entry but stores nothing, and an index file that is
 * gone by the time of the write, which ends the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/IndexedFile.h"

namespace {

using fixtures::IndexEntry;
using fixtures::IndexRecordBytes;

// multi.idx / multi.mul before every update: data file "AAAABBBBBBBB" (12 bytes).
const std::vector<IndexEntry> kMultis = {
    IndexEntry::Of("AAAA", 1), IndexEntry::Of("BBBBBBBB", 2),
    IndexEntry::Absent(3),     IndexEntry::Raw(-1, 50, 4),  // deleted, with a stale length
    IndexEntry::Raw(10, 9, 5),  // damaged: reaches past the end of the data file
};

// Also the expected index when an update must leave the file alone.
std::string OldIndex() {
    return fixtures::BuildIndexedPair(kMultis).index;
}

// The index file with record index replaced.
std::string IndexWith(uint32_t index, int32_t offset, uint32_t length, uint32_t extra) {
    // An index record is 12 bytes: offset, length and extra. Record 1 takes bytes 12 to 23. The
    // index has to be 0 to 4, one of the records in kMultis, so that the file keeps its length.
    std::string bytes = OldIndex();
    bytes.replace(index * 12, 12, IndexRecordBytes(offset, length, extra));
    return bytes;
}

// One WriteEntry call and the full contents of both files after it. The length is kept apart from
// the data because it can be zero or negative, which deletes the entry even when data is given.
struct Update {
    const char* name;
    uint32_t index;
    std::string data;
    int32_t length;
    std::string index_after, data_after;
    const char* entry_after;  // what GetEntry then gives, or null
};

class DataFilesWriteEntryTest : public ::testing::TestWithParam<Update> {};

TEST_P(DataFilesWriteEntryTest, StoresTheEntryInTheInstalledFiles) {
    const Update& u = GetParam();
    fixtures::DataFilesEnvironment env(/*maxInstall=*/true);
    fixtures::WriteMinimalDataFiles(env.ProgramFolder());
    fixtures::WriteIndexedPair(env.ProgramFolder(), "multi.idx", "multi.mul", kMultis);
    CDataFiles& files = env.Open();
    // 0xE0 + index differs from the extra values 1 to 5 in kMultis, so a match shows that the new
    // value was stored.
    files.WriteEntry(13, 14, u.index, 0xE0 + u.index,
                     reinterpret_cast<const uint8_t*>(u.data.data()), u.length);
    EXPECT_EQ(env.ReadProgramFile("multi.idx"), u.index_after);
    EXPECT_EQ(env.ReadProgramFile("multi.mul"), u.data_after);

    uint32_t length = 0, extra = 0;
    const uint8_t* p = files.GetEntry(13, 14, u.index, length, extra);
    if (u.entry_after) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), length), u.entry_after);
        EXPECT_EQ(extra, 0xE0 + u.index);
    } else {
        EXPECT_EQ(p, nullptr);
    }
}

// Entry 1 has 8 bytes at offset 4: "xyz" fits, so it overwrites bytes 4 to 6 and the old tail
// "BBBBB" stays in the file. Ten bytes do not fit the 4 of entry 0, so they go to the end, at
// offset 12, and "AAAA" remains unreferenced. Entry 3 claims 50 bytes but has offset -1, and entry
// 4 runs to 10 + 9 = 19 in a 12-byte file, so neither old length may be taken as room; both are
// appended.
INSTANTIATE_TEST_SUITE_P(
    Updates, DataFilesWriteEntryTest,
    ::testing::Values(
        Update{"FitsInPlace", 1, "xyz", 3, IndexWith(1, 4, 3, 0xE1), "AAAAxyzBBBBB", "xyz"},
        Update{"SameLengthInPlace", 0, "wxyz", 4, IndexWith(0, 0, 4, 0xE0), "wxyzBBBBBBBB", "wxyz"},
        Update{"GrowsAndIsAppended", 0, "0123456789", 10, IndexWith(0, 12, 10, 0xE0),
               "AAAABBBBBBBB0123456789", "0123456789"},
        Update{"LengthZeroDeletes", 1, "", 0, IndexWith(1, -1, 0, 0xE1), "AAAABBBBBBBB", nullptr},
        Update{"NegativeLengthDeletes", 0, "abc", -3, IndexWith(0, -1, 0, 0xE0), "AAAABBBBBBBB",
               nullptr},
        Update{"AbsentEntryIsAppended", 2, "new", 3, IndexWith(2, 12, 3, 0xE2), "AAAABBBBBBBBnew",
               "new"},
        Update{"DeletedEntryWithStaleLengthIsAppended", 3, "abc", 3, IndexWith(3, 12, 3, 0xE3),
               "AAAABBBBBBBBabc", "abc"},
        Update{"DamagedEntryIsAppended", 4, "abc", 3, IndexWith(4, 12, 3, 0xE4), "AAAABBBBBBBBabc",
               "abc"},
        Update{"IndexPastTheIndexFileIsIgnored", 5, "abc", 3, OldIndex(), "AAAABBBBBBBB", nullptr}),
    [](const ::testing::TestParamInfo<Update>& info) { return std::string(info.param.name); });

TEST(DataFilesWriteEntry, PairNotReadDirectlyIsNotStoredButItsCachedEntryIsDropped) {
    fixtures::DataFilesEnvironment env;
    fixtures::WriteMinimalDataFiles(env.ProgramFolder(), env.CdFolder(), {"multi.mul"});
    fixtures::WriteIndexedPair(env.ProgramFolder(), "multi.idx", "multi.mul", kMultis);
    // Moving the data file before Open leaves the index in the program folder and the data in the
    // CD folder.
    std::filesystem::rename(env.ProgramFile("multi.mul"), env.CdFolder() + "/multi.mul");
    CDataFiles& files = env.Open();
    uint32_t length = 0, extra = 0;
    ASSERT_NE(files.GetEntry(13, 14, 1, length, extra), nullptr);
    ASSERT_NE(files.cache.header->usedHead, kNoSlot);

    files.WriteEntry(13, 14, 1, 9, reinterpret_cast<const uint8_t*>("xyz"), 3);
    // The entry was the one chunk in use, so dropping it empties the used list.
    EXPECT_EQ(files.cache.header->usedHead, kNoSlot);
    EXPECT_EQ(env.ReadProgramFile("multi.idx"), OldIndex());
    // With the cached chunk gone, this reads the file again, and the old bytes show that the write
    // did not reach it.
    const uint8_t* p = files.GetEntry(13, 14, 1, length, extra);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), length), "BBBBBBBB");
}

TEST(DataFilesWriteEntryDeathTest, IndexFileThatCannotBeOpenedForUpdateEndsTheProgram) {
    // In this style the child process runs the test again from its start, so it makes its own
    // files before it reaches the exit.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fixtures::DataFilesEnvironment env(/*maxInstall=*/true);
    fixtures::WriteMinimalDataFiles(env.ProgramFolder());
    fixtures::WriteIndexedPair(env.ProgramFolder(), "multi.idx", "multi.mul", kMultis);
    CDataFiles& files = env.Open();
    // The index is removed after Open, so the failure comes from WriteEntry and not from opening
    // the data files.
    std::filesystem::remove(env.ProgramFile("multi.idx"));
    EXPECT_EXIT(files.WriteEntry(13, 14, 0, 0, reinterpret_cast<const uint8_t*>("x"), 1),
                ::testing::ExitedWithCode(1),
                fixtures::MessageBoxPattern(
                    "Error",
                    "You are using a maximum install, but do not have your CdRomDataPath set to "
                    "the installed directory in your vn.cfg file. With a maximum install, this "
                    "should not point to your cdrom drive, but instead to the location where the "
                    "files are installed."));
}

}  // namespace
