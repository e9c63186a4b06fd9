/*
 * Checks the animation table of 16384 entries, read from groups of eight records, and the stepping
 * of a single entry through its frames. The fixture builds the global table before each test and
 * destroys it afterwards. Tests fill it through Load, by constructing it again with a program
 * folder set, or through a version overlay. They read it back with Get, which answers for any id,
 * or Find, which gives null outside the table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/TileDataFile.h"
#include "fixtures/VerDataFile.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CVersionOverlay.h"
#include "shell/Config.h"
#include "support/TempFolder.h"
#include "world/CAnimData.h"

namespace {

struct AnimDataTest : ::testing::Test {
    TempFolder folder;
    void SetUp() override { g_AnimData.Construct(); }
    void TearDown() override { g_AnimData.Destroy(); }
};

TEST_F(AnimDataTest, LoadsEntryNFromRecordNMod8OfGroupNDiv8) {
    // After the frames come the frame index, frame count, interval and start delay. Frames are
    // signed bytes, so 0xFF reads back as -1.
    FixtureAnim water{"\x01\x02\xFF", 1, 3, 4, 2};
    ASSERT_TRUE(g_AnimData->Load(
        folder.Write("animdata.mul", AnimDataFile({{8 * 5 + 3, water}}, 0xEEEEEEEE))));
    const AnimDataEntry& e = g_AnimData->Get(43);
    EXPECT_EQ(e.frames[0], 1);
    EXPECT_EQ(e.frames[2], -1);
    EXPECT_EQ(e.frameIndex, 1);
    EXPECT_EQ(e.frameCount, 3);
    EXPECT_EQ(e.interval, 4);
    EXPECT_EQ(e.startDelay, 2);
    // The frame index is 1, so this is frames[1].
    EXPECT_EQ(e.CurrentFrame(), 2);
    // Records without data have interval 0 from the file.
    EXPECT_EQ(g_AnimData->Get(42).interval, 0);
}

TEST_F(AnimDataTest, ConstructionLoadsTheProgramFoldersFile) {
    folder.Write("AnimData.mul", AnimDataFile({{9, {"\x04", 0, 1, 3, 0}}}));
    headless::Reset();
    g_Config = ConfigSettings{};
    g_App.Construct();
    std::strcpy(g_App->installFolder, (folder.Path() + "/").c_str());
    // The table is built a second time because the install folder must be set before construction
    // looks for the file.
    g_AnimData.Construct();
    EXPECT_EQ(g_AnimData->Get(9).interval, 3);
    g_App.Destroy();
}

TEST_F(AnimDataTest, MissingFileLeavesTheTableClearedWithInterval8) {
    // Entry 7 gets real values first, so that the failed load has something to clear.
    ASSERT_TRUE(
        g_AnimData->Load(folder.Write("animdata.mul", AnimDataFile({{7, {"\x05", 0, 1, 2, 0}}}))));
    EXPECT_FALSE(g_AnimData->Load(folder.File("none.mul")));
    const AnimDataEntry& e = g_AnimData->Get(7);
    EXPECT_EQ(e.interval, 8);
    EXPECT_EQ(e.frameCount, 0);
    EXPECT_EQ(e.frames[0], 0);
}

// Entry 0 has index 200 and count 250: the count is cut to 64 and the index, being outside,
// becomes 0. Entry 1 has index 63 and count 64, the highest valid pair.
TEST_F(AnimDataTest, FrameCountsAndIndexesAreHeldToTheFrames) {
    std::string frames(64, '\0');
    frames[0] = 9;
    frames[63] = 7;
    ASSERT_TRUE(g_AnimData->Load(
        folder.Write("animdata.mul",
                     AnimDataFile({{0, {frames, 200, 250, 1, 0}}, {1, {frames, 63, 64, 1, 0}}}))));
    AnimDataEntry* wild = g_AnimData->Find(0);
    EXPECT_EQ(wild->frameCount, 64);
    EXPECT_EQ(wild->frameIndex, 0);
    AnimDataEntry* last = g_AnimData->Find(1);
    EXPECT_EQ(last->CurrentFrame(), 7);
    // 63 + 1 reaches the count of 64, so the index goes back to 0.
    last->Step();
    EXPECT_EQ(last->frameIndex, 0);
    EXPECT_EQ(last->CurrentFrame(), 9);
}

TEST_F(AnimDataTest, StepWrapsAtTheFrameCount) {
    AnimDataEntry e;
    e.frameCount = 3;
    for (uint8_t expected : {1, 2, 0, 1}) {
        e.Step();
        EXPECT_EQ(e.frameIndex, expected);
    }
    AnimDataEntry none;  // no frames: stays at 0
    none.Step();
    EXPECT_EQ(none.frameIndex, 0);
}

// Outside the table Get gives an entry with interval 0, unlike an unloaded entry inside it, which
// has 8.
TEST_F(AnimDataTest, IdsOutsideTheTable) {
    EXPECT_EQ(g_AnimData->Find(-1), nullptr);
    EXPECT_EQ(g_AnimData->Find(16384), nullptr);
    EXPECT_EQ(g_AnimData->Get(16384).frameCount, 0);
    EXPECT_EQ(g_AnimData->Get(-5).interval, 0);
    EXPECT_EQ(g_AnimData->Get(16383).interval, 8);
}

// Group 2047 holds ids 2047 x 8 = 16376 to 16383, so its record 7 is the table's last entry.
TEST_F(AnimDataTest, VersionOverlayPatchReplacesOneGroup) {
    std::string group = AnimGroup(0, {{7, {"\x03", 0, 2, 5, 1}}});
    CVersionOverlay overlay;
    ASSERT_TRUE(overlay.Load(fixtures::WriteVerData(folder.Path(), {{31, 2047, group}})));
    EXPECT_EQ(g_AnimData->Get(16383).frameCount, 2);
    EXPECT_EQ(g_AnimData->Get(16383).interval, 5);
    // A blank record in the patch also replaces its entry: the interval goes from the default 8 to
    // 0.
    EXPECT_EQ(g_AnimData->Get(16376).interval, 0);
    // Group 2048 would start at id 16384, just past the table; the next call is refused for being
    // one byte short.
    EXPECT_FALSE(g_AnimData->ApplyGroup(2048, reinterpret_cast<const uint8_t*>(group.data()),
                                        static_cast<uint32_t>(group.size())));
    EXPECT_FALSE(g_AnimData->ApplyGroup(0, reinterpret_cast<const uint8_t*>(group.data()),
                                        static_cast<uint32_t>(group.size() - 1)));
}

}  // namespace
