/*
 * Checks the tile data tables through the ways data reaches them: loading a whole file, patching
 * one group of 32 records, and a version overlay. Group numbers 0 to 511 are land and 512 to 1023
 * are items, so item group 5 is patched as 517. The tests work on the global g_TileData, built
 * afresh for each test, and read it back through the lookup functions. Where a patch may touch the
 * file, its bytes are compared as well.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/TileDataFile.h"
#include "fixtures/VerDataFile.h"
#include "shell/CVersionOverlay.h"
#include "support/TempFolder.h"
#include "world/TileData.h"

namespace {

// The pointer is valid only while the string lives unchanged, so callers pass named strings, not
// temporaries.
const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}
uint32_t Size(const std::string& s) {
    return static_cast<uint32_t>(s.size());
}

struct TileDataTest : ::testing::Test {
    TempFolder folder;
    void SetUp() override { g_TileData.Construct(); }
    // Some tests destroy the tables themselves, so this call must also work when they are already
    // gone.
    void TearDown() override { g_TileData.Destroy(); }
};

TEST_F(TileDataTest, LoadsLandAndItemRecordsByGroupAndIndex) {
    // Land 33 is record 1 of group 1; item 16383 is the last record of the last item group.
    FixtureItem lamp{0x00800801, 90,     29,
                     0x00012345, 0x0190, 0x0021,
                     0x0003,     7,      "lamp post%s/%xxxxxxx"};  // a name of all 20 characters
    std::string path = folder.Write(
        "tiledata.mul", TileDataFile({{33, {0x40, 0x1234, "grass"}}}, {{16383, lamp}}, 0xFFFFFFFF));
    ASSERT_TRUE(g_TileData->Load(path));

    const TileDataLand& land = GetTileDataLand(33);
    EXPECT_EQ(land.flags, 0x40u);
    EXPECT_EQ(land.textureId, 0x1234);
    EXPECT_STREQ(land.name, "grass");
    // The record before the filled one must stay zero, which shows that records are not shifted by
    // one.
    EXPECT_EQ(GetTileDataLand(32).flags, 0u);

    const TileDataItem& item = GetTileDataItem(16383);
    EXPECT_EQ(item.flags, 0x00800801u);
    EXPECT_EQ(item.weight, 90);
    EXPECT_EQ(item.layer, 29);
    EXPECT_EQ(item.staticAmount, 0x00012345u);
    EXPECT_EQ(item.animation, 0x0190);
    EXPECT_EQ(item.staticHue, 0x0021);
    EXPECT_EQ(item.lightId, 0x0003);
    EXPECT_EQ(item.height, 7);
    // The name uses all 20 characters and leaves no room for a terminator, so the length is given.
    // Reading it as a C string could run past the field.
    EXPECT_EQ(std::string(item.name, 20), "lamp post%s/%xxxxxxx");
}

TEST_F(TileDataTest, IdsOutsideTheTablesReadAllZeroRecords) {
    FixtureItem full{0xFFFFFFFF, 255, 255, 0xFFFFFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 255, "x"};
    // The first and last records are filled so that a clamped or wrapped id would show: masked to
    // 14 bits, -1 would read record 16383 and 16384 would read record 0.
    ASSERT_TRUE(g_TileData->Load(folder.Write(
        "tiledata.mul", TileDataFile({{0, {0xFFFFFFFF, 0xFFFF, "x"}}, {16383, {1, 1, "x"}}},
                                     {{0, full}, {16383, full}}))));
    for (int32_t id : {-1, -32768, 16384, 0x7FFFFFFF}) {
        SCOPED_TRACE(id);
        const TileDataItem& item = GetTileDataItem(id);
        EXPECT_EQ(item.flags, 0u);
        EXPECT_EQ(item.height, 0);
        EXPECT_EQ(item.name[0], '\0');
        EXPECT_EQ(GetTileDataLand(id).flags, 0u);
        EXPECT_EQ(GetTileDataLand(id).textureId, 0);
    }
    // Lookups must still answer with the zero record when there is no table behind them.
    g_TileData.Destroy();
    EXPECT_EQ(GetTileDataItem(0).flags, 0u);  // before the world loads the tables
}

TEST_F(TileDataTest, MissingOrShortFileKeepsWhatItDoesNotHold) {
    EXPECT_FALSE(g_TileData->Load(folder.File("none.mul")));
    // Only the first land group and 2 records of the second.
    std::string whole = TileDataFile({{0, {5, 6, "a"}}, {32, {7, 8, "b"}}, {34, {9, 9, "c"}}}, {});
    // 836 bytes are the first land group, 4 the header of the second and 52 two records of 26
    // bytes. Land 32 and 33 are therefore read and land 34 is not, yet the load succeeds.
    ASSERT_TRUE(g_TileData->Load(folder.Write("tiledata.mul", whole.substr(0, 836 + 4 + 52))));
    EXPECT_EQ(GetTileDataLand(0).textureId, 6);
    EXPECT_EQ(GetTileDataLand(32).textureId, 8);
    EXPECT_EQ(GetTileDataLand(34).textureId, 0);
}

TEST_F(TileDataTest, ServerPatchWritesTheGroupInPlaceAndReportsChanges) {
    std::string original = TileDataFile({{64 + 3, {0, 0x10, "old"}}, {64 + 4, {0, 0x20, "same"}}},
                                        {{32 * 5 + 1, {0x800000, 1, 2, 3, 4, 0x11, 6, 7, "torch"}},
                                         {32 * 5 + 2, {0x1, 1, 2, 3, 4, 0x11, 6, 7, "rock"}},
                                         {32 * 5 + 3, {0x2, 1, 2, 3, 4, 0x11, 6, 7, "wall"}}},
                                        0x01010101);
    std::string path = folder.Write("tiledata.mul", original);
    ASSERT_TRUE(g_TileData->Load(path));

    // Land group 2: record 3 changes its texture, record 4 only its name.
    std::string land = LandGroup(0xAABBCCDD, {{3, {0, 0x11, "new"}}, {4, {0, 0x20, "other"}}});
    TileGroupChanges changes;
    ASSERT_TRUE(g_TileData->PatchGroup(path, 2, Bytes(land), Size(land), changes));
    // Bit n stands for record n within the group. Record 4 sets no bit because its texture is the
    // same, though its new name still reaches the table.
    EXPECT_EQ(changes.landTexture, 1u << 3);
    EXPECT_TRUE(changes.fileWritten);
    EXPECT_EQ(GetTileDataLand(67).textureId, 0x11);
    EXPECT_STREQ(GetTileDataLand(68).name, "other");

    // Item group 512 + 5: record 1 loses its light, record 2 changes its hue, record 3 only
    // its weight.
    std::string items = ItemGroup(0x55, {{1, {0x0, 1, 2, 3, 4, 0x11, 6, 7, "torch"}},
                                         {2, {0x1, 1, 2, 3, 4, 0x12, 6, 7, "rock"}},
                                         {3, {0x2, 9, 2, 3, 4, 0x11, 6, 7, "wall"}}});
    ASSERT_TRUE(g_TileData->PatchGroup(path, 517, Bytes(items), Size(items), changes));
    // Record 3 sets no bit, since weight is neither flags nor hue. Its new weight is checked below
    // at item 5 * 32 + 3 = 163.
    EXPECT_EQ(changes.itemFlagsOrHue, (1u << 1) | (1u << 2));
    EXPECT_TRUE(changes.lightOrAnimated);
    EXPECT_EQ(GetTileDataItem(163).weight, 9);
    // The same changes object served the land patch, so this shows that each patch clears what an
    // earlier one reported.
    EXPECT_EQ(changes.landTexture, 0u);

    // The file: same size, the two groups replaced at 2 x 836 and 428032 + 5 x 1188, the rest
    // as it was.
    std::string expected = original;
    // Each replacement is as long as the group it covers, so the second offset still holds after
    // the first. 428032 is 512 land groups of 836 bytes.
    expected.replace(2 * 836, land.size(), land);
    expected.replace(428032 + 5 * 1188, items.size(), items);
    std::string now = folder.Read("tiledata.mul");
    ASSERT_EQ(now.size(), original.size());
    EXPECT_TRUE(now == expected);
}

TEST_F(TileDataTest, PatchRefusesBadGroupsAndShortData) {
    std::string path = folder.Write("tiledata.mul", TileDataFile({}, {}));
    std::string land = LandGroup(0, {{0, {1, 2, "x"}}});
    std::string items = ItemGroup(0, {{0, {1, 2, 3, 4, 5, 6, 7, 8, "x"}}});
    TileGroupChanges changes;
    // The last item group is 1023, so 1024 is the first number refused.
    EXPECT_FALSE(g_TileData->PatchGroup(path, 1024, Bytes(items), Size(items), changes));
    EXPECT_FALSE(g_TileData->PatchGroup(path, 0, Bytes(land), Size(land) - 1, changes));
    // A land group's worth of bytes is too short for an item group.
    EXPECT_FALSE(g_TileData->PatchGroup(path, 512, Bytes(items), Size(land), changes));
    // A refused patch must leave no trace: tables and file are both as they were before the calls.
    EXPECT_EQ(GetTileDataLand(0).flags, 0u);
    EXPECT_EQ(GetTileDataItem(0).flags, 0u);
    EXPECT_TRUE(folder.Read("tiledata.mul") == TileDataFile({}, {}));
}

TEST_F(TileDataTest, PatchWithoutTheFileStillChangesTheTables) {
    std::string land = LandGroup(0, {{0, {1, 2, "x"}}});
    TileGroupChanges changes;
    ASSERT_TRUE(
        g_TileData->PatchGroup(folder.File("none.mul"), 0, Bytes(land), Size(land), changes));
    // The return value speaks for the tables alone. Whether the file was written is reported
    // separately, and a missing file is not created.
    EXPECT_FALSE(changes.fileWritten);
    EXPECT_FALSE(folder.Exists("none.mul"));
    EXPECT_EQ(GetTileDataLand(0).textureId, 2);
}

TEST_F(TileDataTest, VersionOverlayPatchReachesTheTablesOnly) {
    const std::string file = TileDataFile({}, {});
    ASSERT_TRUE(g_TileData->Load(folder.Write("tiledata.mul", file)));
    std::string items = ItemGroup(0, {{31, {0x20000, 1, 2, 3, 4, 5, 6, 7, "tree"}}});
    const std::string verData = fixtures::WriteVerData(folder.Path(), {{30, 512 + 1, items}});
    CVersionOverlay overlay;
    ASSERT_TRUE(overlay.Load(verData));
    EXPECT_EQ(GetTileDataItem(63).flags, 0x20000u);  // item group 1, record 31
    EXPECT_TRUE(folder.Read("tiledata.mul") == file) << "the file is not written";
    // The overlay is loaded again with the tables gone, and must still succeed.
    g_TileData.Destroy();
    EXPECT_TRUE(overlay.Load(verData)) << "without a table the patch is passed over";
}

}  // namespace
