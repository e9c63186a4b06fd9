/*
 * Checks that patches from verdata.mul override the installed data when it is read back. The tests
 * write small data files and a verdata.mul into the program folder, open the data files with the
 * overlay loaded, and then read through GetEntry, GetRecord or the global tile, animation and font
 * tables. The data files have to be on disk, and those global tables constructed, before Open. A
 * verdata.mul that is written or switched on later takes effect through another LoadVerData call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/FontsFile.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/RecordFile.h"
#include "fixtures/TileDataFile.h"
#include "fixtures/VerDataFile.h"
#include "platform/headless/Headless.h"
#include "shell/Config.h"
#include "world/CAnimData.h"
#include "world/CFontTable.h"
#include "world/TileData.h"

namespace {

using fixtures::IndexEntry;
using fixtures::VerDataPatch;

// A null pointer becomes "<null>" whatever the length, so one string comparison covers both a
// missing result and wrong bytes.
std::string Text(const uint8_t* p, uint32_t length) {
    return p ? std::string(reinterpret_cast<const char*>(p), length) : std::string("<null>");
}

// Reads through index file 3 (artidx.mul) and data file 4 (art.mul). Patches name the data file's
// id, so a patch {4, 1, ...} changes what index 1 gives here.
std::string ArtText(CDataFiles& files, uint32_t index) {
    uint32_t length = 0, extra = 0;
    const uint8_t* p = files.GetEntry(3, 4, index, length, extra);
    return Text(p, length);
}

struct DataFilesOverlayTest : ::testing::Test {
    // Indexes 0 to 2 hold different texts and index 3 is absent, so an installed entry, a patched
    // one and a patch that fills a hole can be told apart. No verdata.mul is written here; the
    // tests that need one add it.
    void SetUp() override {
        fixtures::WriteMinimalDataFiles(env.ProgramFolder());
        fixtures::WriteIndexedPair(env.ProgramFolder(), "artidx.mul", "art.mul",
                                   {IndexEntry::Of("zero", 0), IndexEntry::Of("one", 1),
                                    IndexEntry::Of("two", 2), IndexEntry::Absent(3)});
        // The three blocks have different pattern seeds, so the bytes returned show which block
        // was read.
        fixtures::WriteRecordFile(
            env.ProgramFolder(), "map0.mul", 196,
            {fixtures::Pattern(196, 0), fixtures::Pattern(196, 1), fixtures::Pattern(196, 2)});
    }

    fixtures::DataFilesEnvironment env;
};

// The tables that the overlay's table patches go to, made before the overlay is read as at
// start-up: no tile data, no animation data (every entry with interval 8) and no fonts.
struct DataFilesOverlayTablesTest : DataFilesOverlayTest {
    // fonts.mul is written without fonts before the font table is constructed, so a font found
    // later came from a patch.
    void SetUp() override {
        DataFilesOverlayTest::SetUp();
        fixtures::WriteFixtureFile(env.ProgramFolder(), "fonts.mul", FontsFile({}));
        g_TileData.Construct();
        g_AnimData.Construct();
        g_FontTable.Construct();
    }
    // The tables are globals that outlive a test, so they are destroyed here, in reverse order of
    // construction, to keep one test's patches out of the next.
    void TearDown() override {
        g_FontTable.Destroy();
        g_AnimData.Destroy();
        g_TileData.Destroy();
    }
};

TEST_F(DataFilesOverlayTest, PatchedEntriesWinDeletedOnesAreGoneAndTheLaterPatchWins) {
    // 1025 is 1 + 1024, chosen to collide with index 1: the lookup must compare whole indexes, or
    // one of the two would answer for the other.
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
        // No case expects 99, so an output that GetEntry leaves unset shows up, also for the
        // deleted entry, whose length must come back as 0.
        uint32_t length = 99, extra = 99;
        const uint8_t* p = files.GetEntry(3, 4, c.index, length, extra);
        EXPECT_EQ(Text(p, length), c.bytes) << c.index;
        EXPECT_EQ(length, c.length) << c.index;
        EXPECT_EQ(extra, c.extra) << c.index;
    }
}

TEST_F(DataFilesOverlayTest, RecordPatchesReplaceOrDeleteMapBlocks) {
    // Seed 0x80 differs from the seeds of the installed blocks, so a match can come from the patch
    // alone.
    std::string block = fixtures::Pattern(196, 0x80);
    fixtures::WriteVerData(
        env.ProgramFolder(),
        {
            {0, 1, block}, {0, 2, ""}, {0, 0, std::string(100, 'x')},  // too short
        });
    CDataFiles& files = env.Open(true);
    EXPECT_EQ(Text(files.GetRecord(0, 1), 196), block);
    EXPECT_EQ(files.GetRecord(0, 2), nullptr);
    // A 100-byte patch cannot fill a 196-byte block, so it is dropped and the block of map0.mul
    // still shows; unlike length 0, it does not delete.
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
    // "outside" has 7 bytes and ends the file, so a length of 8 runs over. The four bytes are
    // replaced in place, which leaves the file size and the data offsets as they were.
    bytes.replace(fixtures::VerDataRecordField(1, 12), 4, reinterpret_cast<char*>(&badLength), 4);
    uint32_t count = 1000;
    bytes.replace(0, 4, reinterpret_cast<char*>(&count), 4);
    fixtures::WriteFixtureFile(env.ProgramFolder(), "verdata.mul", bytes);
    CDataFiles& files = env.Open(true);
    EXPECT_EQ(ArtText(files, 0), "fine");
    // The overlong patch is dropped whole rather than shortened, so the installed entry shows
    // through.
    EXPECT_EQ(ArtText(files, 1), "one");
}

TEST_F(DataFilesOverlayTablesTest, TablePatchesGoToTheirTablesWhenLongEnough) {
    // A tile data group holds 32 tiles: land group 3 starts at 3 * 32 = 96, so its tile 5 is 101.
    // Item groups count from 512, so group 600 starts at (600 - 512) * 32 = 2816 and its item 2 is
    // 2818. Animation groups hold 8 entries, so entry 1 of group 2 is 17.
    const std::string land = LandGroup(0, {{5, {0x40, 0x1234, "grass"}}});  // 836 bytes
    FixtureItem tree;
    tree.flags = 0x20000;
    // Item 0 is set too because it lies within the first 836 bytes: if the cut group 601 were
    // applied in part, item 2848 would get the flag. 836 is also the size of a whole land group,
    // so a check against that size would let the cut group pass.
    const std::string items = ItemGroup(0, {{2, tree}, {0, tree}});       // 1188 bytes
    const std::string anims = AnimGroup(0, {{1, {"\x03", 0, 2, 5, 1}}});  // 548 bytes
    FixtureFont wide;
    wide['a'] = SolidGlyph(7, 1, 0, 0x0001);
    const std::string font = FontRecord(wide);
    fixtures::WriteVerData(env.ProgramFolder(),
                           {
                               {30, 3, land},                    // land 96-127
                               {30, 600, items},                 // items 2816-2847
                               {30, 601, items.substr(0, 836)},  // items need 1188 bytes
                               {30, 1024, items},                // no such group
                               {31, 2, anims},                   // entries 16-23
                               {31, 3, anims.substr(0, 547)},    // one byte short
                               {31, 2048, anims},                // no such group
                               {33, 4, font},
                               {33, 5, ""},
                               {33, 25, font},  // no such font
                               {32, 0, "ignored"},
                           });
    CDataFiles& files = env.Open(true);
    EXPECT_EQ(GetTileDataLand(101).flags, 0x40u);
    EXPECT_EQ(GetTileDataLand(101).textureId, 0x1234);
    EXPECT_STREQ(GetTileDataLand(101).name, "grass");
    EXPECT_EQ(GetTileDataItem(2818).flags, 0x20000u);
    EXPECT_EQ(GetTileDataItem(2848).flags, 0u) << "the short group changed nothing";
    EXPECT_EQ(g_AnimData->Get(17).frameCount, 2);
    EXPECT_EQ(g_AnimData->Get(17).interval, 5);
    // Entry 16 is not set in the group and so carries interval 0, which replaces the 8 from
    // construction.
    EXPECT_EQ(g_AnimData->Get(16).interval, 0) << "the whole group was taken";
    EXPECT_EQ(g_AnimData->Get(25).interval, 8) << "the short group changed nothing";
    EXPECT_EQ(g_FontTable->GetCharWidth(4, 'a'), 7);
    EXPECT_FALSE(g_FontTable->HasFont(5));
    EXPECT_FALSE(files.overlay.IsActive()) << "no record or entry of the data files is patched";
}

TEST_F(DataFilesOverlayTest, OverlayIsFoundWithoutRegardToCaseAndOnlyWhenSwitchedOn) {
    fixtures::WriteVerData(env.ProgramFolder(), {{4, 0, "patched"}}, "VerData.MUL");
    g_Config.useVerData = false;
    CDataFiles& files = env.Open(true);
    EXPECT_EQ(ArtText(files, 0), "zero");
    g_Config.useVerData = true;
    // Entry 0 has just been read from art.mul, so the patch has to win over an entry that was
    // already read.
    files.LoadVerData();
    EXPECT_EQ(ArtText(files, 0), "patched");
}

TEST_F(DataFilesOverlayTest, MissingOrTinyVerDataGivesNoOverlayAndNoMessage) {
    CDataFiles& files = env.Open(true);
    EXPECT_FALSE(files.overlay.IsActive());
    // Two bytes cannot hold even the 4-byte record count.
    fixtures::WriteFixtureFile(env.ProgramFolder(), "verdata.mul", "ab");
    files.LoadVerData();
    EXPECT_FALSE(files.overlay.IsActive());
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
