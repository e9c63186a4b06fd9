#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/RecordFile.h"
#include "fixtures/VerDataFile.h"
#include "platform/headless/Headless.h"
#include "shell/Config.h"

namespace {

using fixtures::IndexEntry;
using fixtures::VerDataPatch;

std::string Text(const uint8_t* p, uint32_t length) {
    return p ? std::string(reinterpret_cast<const char*>(p), length) : std::string("<null>");
}

std::string ArtText(CDataFiles& files, uint32_t index) {
    uint32_t length = 0, extra = 0;
    const uint8_t* p = files.GetEntry(3, 4, index, length, extra);
    return Text(p, length);
}

struct TablePatch {
    uint32_t group;
    uint32_t length;
};
std::vector<TablePatch> g_tilePatches, g_animPatches, g_fontPatches;
const uint8_t* g_firstTileData = nullptr;

struct DataFilesOverlayTest : ::testing::Test {
    void SetUp() override {
        fixtures::WriteMinimalDataFiles(env.ProgramFolder());
        fixtures::WriteIndexedPair(env.ProgramFolder(), "artidx.mul", "art.mul",
                                   {IndexEntry::Of("zero", 0), IndexEntry::Of("one", 1),
                                    IndexEntry::Of("two", 2), IndexEntry::Absent(3)});
        fixtures::WriteRecordFile(
            env.ProgramFolder(), "map0.mul", 196,
            {fixtures::Pattern(196, 0), fixtures::Pattern(196, 1), fixtures::Pattern(196, 2)});
        g_tilePatches.clear();
        g_animPatches.clear();
        g_fontPatches.clear();
        saved = g_VerDataHooks;
        g_VerDataHooks.patchTileData = [](uint32_t group, const uint8_t* data, uint32_t length) {
            if (g_tilePatches.empty()) g_firstTileData = data;
            g_tilePatches.push_back({group, length});
        };
        g_VerDataHooks.patchAnimData = [](uint32_t group, const uint8_t*, uint32_t length) {
            g_animPatches.push_back({group, length});
        };
        g_VerDataHooks.replaceFont = [](uint32_t font, const uint8_t*, uint32_t length) {
            g_fontPatches.push_back({font, length});
        };
    }
    void TearDown() override { g_VerDataHooks = saved; }

    fixtures::DataFilesEnvironment env;
    VerDataHooks saved;
};

TEST_F(DataFilesOverlayTest, PatchedEntriesWinDeletedOnesAreGoneAndTheLaterPatchWins) {
    fixtures::WriteVerData(env.ProgramFolder(), {
                                                    {4, 1, "patched", 0x101},
                                                    {4, 2, "", 0x202},
                                                    {4, 3, "new", 0x303},
                                                    {4, 1, "later", 0x404},
                                                    {4, 1025, "same bucket", 5},
                                                });
    CDataFiles& files = env.Open(true);
    struct Case {
        uint32_t index;
        std::string bytes;
        uint32_t length, extra;
    };
    const Case cases[] = {
        {0, "zero", 4, 0},             // not patched: read from art.mul
        {1, "later", 5, 0x404},        // the later of two patches
        {2, "<null>", 0, 0x202},       // length 0 deletes, extra still reported
        {3, "new", 3, 0x303},          // an entry the file does not have
        {1025, "same bucket", 11, 5},  // shares a bucket with index 1
    };
    for (const Case& c : cases) {
        uint32_t length = 99, extra = 99;
        const uint8_t* p = files.GetEntry(3, 4, c.index, length, extra);
        EXPECT_EQ(Text(p, length), c.bytes) << c.index;
        EXPECT_EQ(length, c.length) << c.index;
        EXPECT_EQ(extra, c.extra) << c.index;
    }
}

TEST_F(DataFilesOverlayTest, RecordPatchesReplaceOrDeleteMapBlocks) {
    std::string block = fixtures::Pattern(196, 0x80);
    fixtures::WriteVerData(
        env.ProgramFolder(),
        {
            {0, 1, block}, {0, 2, ""}, {0, 0, std::string(100, 'x')},  // too short
        });
    CDataFiles& files = env.Open(true);
    EXPECT_EQ(Text(files.GetRecord(0, 1), 196), block);
    EXPECT_EQ(files.GetRecord(0, 2), nullptr);
    EXPECT_EQ(Text(files.GetRecord(0, 0), 196), fixtures::Pattern(196, 0));
}

TEST_F(DataFilesOverlayTest, DamagedCountAndPatchesAreCutToTheFile) {
    std::string bytes = fixtures::BuildVerData({
        {4, 0, "fine", 1},
        {4, 1, "outside", 2},
    });
    // The second patch's length now reaches one byte past the end, and the count claims more
    // records than the file holds.
    uint32_t badLength = 8;
    bytes.replace(fixtures::VerDataRecordField(1, 12), 4, reinterpret_cast<char*>(&badLength), 4);
    uint32_t count = 1000;
    bytes.replace(0, 4, reinterpret_cast<char*>(&count), 4);
    fixtures::WriteFixtureFile(env.ProgramFolder(), "verdata.mul", bytes);
    CDataFiles& files = env.Open(true);
    EXPECT_EQ(ArtText(files, 0), "fine");
    EXPECT_EQ(ArtText(files, 1), "one");
}

TEST_F(DataFilesOverlayTest, TablePatchesGoToTheirTablesWhenLongEnough) {
    fixtures::WriteVerData(env.ProgramFolder(),
                           {
                               {30, 3, std::string(836, 'L')},    // a land group
                               {30, 600, std::string(836, 'I')},  // items need 1188 bytes
                               {30, 600, std::string(1188, 'I')},
                               {30, 1024, std::string(1188, 'X')},  // no such group
                               {31, 2, std::string(548, 'A')},
                               {31, 2, std::string(547, 'A')},
                               {31, 2048, std::string(548, 'A')},
                               {33, 4, "font"},
                               {32, 0, "ignored"},
                           });
    CDataFiles& files = env.Open(true);
    ASSERT_EQ(g_tilePatches.size(), 2u);
    EXPECT_EQ(g_tilePatches[0].group, 3u);
    EXPECT_EQ(g_tilePatches[0].length, 836u);
    EXPECT_EQ(g_tilePatches[1].group, 600u);
    EXPECT_EQ(g_tilePatches[1].length, 1188u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_firstTileData), 836),
              std::string(836, 'L'));
    ASSERT_EQ(g_animPatches.size(), 1u);
    EXPECT_EQ(g_animPatches[0].group, 2u);
    ASSERT_EQ(g_fontPatches.size(), 1u);
    EXPECT_EQ(g_fontPatches[0].group, 4u);
    EXPECT_EQ(g_fontPatches[0].length, 4u);
    EXPECT_FALSE(files.overlay.IsActive());
}

TEST_F(DataFilesOverlayTest, OverlayIsFoundWithoutRegardToCaseAndOnlyWhenSwitchedOn) {
    fixtures::WriteVerData(env.ProgramFolder(), {{4, 0, "patched"}}, "VerData.MUL");
    g_Config.useVerData = false;
    CDataFiles& files = env.Open(true);
    EXPECT_EQ(ArtText(files, 0), "zero");
    g_Config.useVerData = true;
    files.LoadVerData();
    EXPECT_EQ(ArtText(files, 0), "patched");
}

TEST_F(DataFilesOverlayTest, MissingOrTinyVerDataGivesNoOverlayAndNoMessage) {
    CDataFiles& files = env.Open(true);
    EXPECT_FALSE(files.overlay.IsActive());
    fixtures::WriteFixtureFile(env.ProgramFolder(), "verdata.mul", "ab");
    files.LoadVerData();
    EXPECT_FALSE(files.overlay.IsActive());
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
