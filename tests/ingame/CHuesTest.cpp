/*
 * Checks how the hue table is built from the files of the install folder and how hues are looked
 * up in it. Building first reads hues.mul, or writes a blank one when it is missing, and then lets
 * text lists of colours replace entries in memory. Each test writes its files into a folder of its
 * own, calls Load and reads the entries. The files must be in place before Load, since
 * constructing the table is what reads them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/HuesFile.h"
#include "ingame/CHues.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "support/TempFolder.h"

namespace {

struct HuesTest : ::testing::Test {
    TempFolder folder;

    void SetUp() override {
        headless::Reset();
        g_App.Construct();
        // The table finds its files through this path, so it is set before any test can call Load.
        std::strcpy(g_App->installFolder, folder.Path().c_str());
    }
    void TearDown() override {
        // The table and the application are globals shared by the tests; both are destroyed so the
        // next test starts from new ones.
        g_Hues.Destroy();
        g_App.Destroy();
    }
    CHues& Load() { return g_Hues.Construct(); }
};

using Hues = HuesTest;

// An entry takes 88 bytes: 32 colours of 2, start and end of 2 each, and a name of 20. An entry
// counts as used when its start or end is not 0, and then a stored colour 0 is read as 1. Entry 8
// has the end 5, so its colour 0 becomes 1, while entry 7 keeps its zeros.
TEST_F(Hues, ReadsEntriesAsStored) {
    FixtureHue first;
    for (int i = 0; i < 32; ++i) first.colours[i] = static_cast<uint16_t>(0x100 + i);
    first.start = 0x0123;
    first.end = 0x4567;
    first.name = "First";
    FixtureHue last = first;
    last.colours[0] = 0x7FFF;
    last.name = "Last";
    FixtureHue unused;  // start and end 0: its zeros stay
    unused.colours[3] = 0x0042;
    unused.name = "Unused";
    FixtureHue zeroColour;  // used: a colour 0 would be transparent
    zeroColour.end = 5;
    zeroColour.colours[6] = 0x0300;
    zeroColour.name = "Zero";
    folder.Write("hues.mul", HuesFile({{0, first}, {7, unused}, {8, zeroColour}, {2999, last}}));
    CHues& hues = Load();

    EXPECT_EQ(hues.entries[0].colours[0], 0x100);
    EXPECT_EQ(hues.entries[0].colours[31], 0x11F);
    EXPECT_EQ(hues.entries[0].startColour, 0x0123);
    EXPECT_EQ(hues.entries[0].endColour, 0x4567);
    EXPECT_STREQ(hues.entries[0].name, "First");
    EXPECT_EQ(hues.entries[2999].colours[0], 0x7FFF);
    EXPECT_STREQ(hues.entries[2999].name, "Last");
    // Entry 7 ends the first group and entry 8 follows the second group's header.
    EXPECT_EQ(hues.entries[7].colours[3], 0x0042);
    EXPECT_EQ(hues.entries[7].colours[0], 0);
    EXPECT_STREQ(hues.entries[7].name, "Unused");
    EXPECT_EQ(hues.entries[8].colours[7], 1);
    EXPECT_EQ(hues.entries[8].colours[6], 0x0300);
    EXPECT_EQ(hues.entries[8].colours[0], 1);
    EXPECT_EQ(hues.entries[8].endColour, 5);
    EXPECT_EQ(hues.entries[1].colours[0], 0);  // never written: all zero, unused
    EXPECT_STREQ(hues.entries[1].name, "");
    EXPECT_EQ(hues.skinGroupCount, 0);  // no skinhue.txt
}

// Twenty letters leave no room for a closing zero in the file. The last one is given up for it, so
// 19 remain.
TEST_F(Hues, NameFillingAllTwentyBytesIsCut) {
    FixtureHue hue;
    hue.name = "ABCDEFGHIJKLMNOPQRST";
    folder.Write("hues.mul", HuesFile({{3, hue}}));
    EXPECT_STREQ(Load().entries[3].name, "ABCDEFGHIJKLMNOPQRS");
}

TEST_F(Hues, MissingFileIsWrittenBlank) {
    CHues& hues = Load();
    std::string bytes = folder.Read("hues.mul");
    // 3000 entries in groups of 8 make 375 groups, each of 4 + 8 * 88 = 708 bytes: 375 * 708 =
    // 265500.
    ASSERT_EQ(bytes.size(), 265500u);
    auto blankName = std::string("Blank Color") + std::string(9, '\0');
    // Entry 0 at 4 (after its group's header), entry 8 at 708 + 4, entry 2999 at
    // 374 * 708 + 4 + 7 * 88; names at 68 into each entry.
    for (size_t entry : {4u, 712u, 265412u}) {
        EXPECT_EQ(bytes.substr(entry, 68), std::string(68, '\0')) << entry;
        EXPECT_EQ(bytes.substr(entry + 68, 20), blankName) << entry;
    }
    EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.substr(708, 4), std::string(4, '\0'));
    size_t names = 0;
    for (size_t at = bytes.find("Blank Color"); at != std::string::npos;
         at = bytes.find("Blank Color", at + 1))
        ++names;
    EXPECT_EQ(names, 3000u);
    for (int i : {0, 1500, 2999}) {
        EXPECT_STREQ(hues.entries[i].name, "Blank Color");
        EXPECT_EQ(hues.entries[i].colours[16], 0);
        EXPECT_EQ(hues.entries[i].endColour, 0);
    }
    // No temporary file may be left next to the finished one.
    EXPECT_FALSE(folder.Exists("hues.mul.tmp"));
    // The next start reads the blank file back as it was written.
    CHues& again = Load();
    EXPECT_STREQ(again.entries[2999].name, "Blank Color");
    EXPECT_EQ(again.entries[2999].colours[0], 0);  // unused: its zeros stay
    EXPECT_EQ(folder.Read("hues.mul"), bytes);
}

TEST_F(Hues, UnwritableFolderGivesABlankTable) {
    // With no such folder the file can be neither read nor written, yet the table in memory must
    // still be usable.
    std::strcpy(g_App->installFolder, folder.File("missing-folder").c_str());
    CHues& hues = Load();
    EXPECT_STREQ(hues.entries[0].name, "Blank Color");
    EXPECT_STREQ(hues.entries[2999].name, "Blank Color");
    EXPECT_FALSE(folder.Exists("missing-folder/hues.mul"));
}

TEST_F(Hues, ShortFileLeavesTheRestBlank) {
    FixtureHue hue;
    hue.colours[1] = 0x0777;
    hue.name = "Kept";
    // Two whole groups and a part of the third's first entry.
    folder.Write("hues.mul", HuesFile({{9, hue}}).substr(0, 2 * 708 + 4 + 40));
    CHues& hues = Load();
    EXPECT_EQ(hues.entries[9].colours[1], 0x0777);
    EXPECT_STREQ(hues.entries[9].name, "Kept");
    EXPECT_STREQ(hues.entries[16].name, "Blank Color");
    EXPECT_STREQ(hues.entries[2999].name, "Blank Color");
}

// Skin colours start at entry 1001. A line of zeros ends a group and takes no entry, so blue
// follows red directly at 1002. Groups are counted from 1, and their starts are offsets from the
// first skin entry: 0 for red, 1 for blue.
TEST_F(Hues, SkinListMakesGroupsAtLinesOfZeros) {
    folder.Write("hues.mul", HuesFile({}));
    folder.Write("skinhue.txt", "(255,0,0)\r\n(0,0,0)\r\n(0,0,255)\r\n");
    CHues& hues = Load();
    const HueEntry& red = hues.entries[1001];
    EXPECT_STREQ(red.name, "SkinHue #1001");
    EXPECT_EQ(red.startColour, 1);
    EXPECT_EQ(red.endColour, 0x7C00);
    // From (0, 0, 8) toward (248, 0, 0): red 248 i / 32, blue 8 (32 - i) / 32.
    EXPECT_EQ(red.colours[0], 0x0001);
    EXPECT_EQ(red.colours[16], 15 << 10);  // red 124, blue 4
    EXPECT_EQ(red.colours[31], 30 << 10);  // red 240.25, blue 0.25
    const HueEntry& blue = hues.entries[1002];
    EXPECT_STREQ(blue.name, "SkinHue #1002");
    EXPECT_EQ(blue.endColour, 0x001F);
    // Blue 8 + 7.5 i.
    EXPECT_EQ(blue.colours[1], 0x0001);   // 15.5
    EXPECT_EQ(blue.colours[16], 0x0010);  // 128
    EXPECT_EQ(blue.colours[31], 0x001E);  // 240.5
    EXPECT_EQ(hues.skinGroupCount, 2);
    EXPECT_EQ(hues.skinGroupStarts[1], 0);
    EXPECT_EQ(hues.skinGroupStarts[2], 1);
    EXPECT_EQ(hues.entries[1003].startColour, 0);  // the separator made no entry
}

// In these lists zeros are a colour like others and take entry 1300. Each channel is divided by 8,
// so (8,16,24) becomes 1, 2, 3.
TEST_F(Hues, OrdinaryListsTakeZerosAsAColour) {
    folder.Write("hues.mul", HuesFile({}));
    folder.Write("blues.txt", "(0,0,0)\n(255,255,255)\n");
    folder.Write("metals.txt", "(8,16,24)\n");
    CHues& hues = Load();
    const HueEntry& black = hues.entries[1300];
    EXPECT_STREQ(black.name, "Blues #0");
    EXPECT_EQ(black.colours[0], 0x0001);  // the start colour
    EXPECT_EQ(black.colours[1], 0);       // blue 7.75 is below one step
    EXPECT_EQ(black.colours[31], 0);
    EXPECT_STREQ(hues.entries[1301].name, "Blues #1");
    EXPECT_EQ(hues.entries[1301].endColour, 0x7FFF);
    EXPECT_STREQ(hues.entries[2400].name, "Metals #0");
    EXPECT_EQ(hues.entries[2400].endColour, 1 << 10 | 2 << 5 | 3);
    EXPECT_EQ(hues.skinGroupCount, 0);
}

// The separator at the head of the hair list takes no entry, so the first colour replaces 1101.
// Entry 1102 is beyond the list and keeps what the file gave it, and the file itself stays
// unchanged.
TEST_F(Hues, ListsReplaceEntriesInMemoryOnly) {
    FixtureHue stored;
    stored.end = 0x1234;
    stored.name = "Stored";
    std::string file = HuesFile({{1101, stored}, {1102, stored}});
    folder.Write("hues.mul", file);
    folder.Write("hairhue.txt", "(0,0,0)\n(16,8,0)\n");  // a separator, then entry 1101
    CHues& hues = Load();
    EXPECT_STREQ(hues.entries[1101].name, "HairHue #1101");
    EXPECT_EQ(hues.entries[1101].endColour, 2 << 10 | 1 << 5);
    EXPECT_STREQ(hues.entries[1102].name, "Stored");
    EXPECT_EQ(hues.skinGroupCount, 0);  // only the skin list keeps groups
    EXPECT_EQ(folder.Read("hues.mul"), file);
}

// A line must begin with the bracket and give three numbers. Channels are held to 0 to 255, so 300
// counts as 255 and -5 as 0. Skipped lines use up no number: the second good line is #1.
TEST_F(Hues, LinesThatAreNoColourAreSkipped) {
    folder.Write("hues.mul", HuesFile({}));
    folder.Write("reds.txt", "junk\n (1,2,3)\n(300,-5,12)\n(8, 8,8)\n(9,9\n");
    CHues& hues = Load();
    EXPECT_STREQ(hues.entries[1600].name, "Reds #0");
    EXPECT_EQ(hues.entries[1600].endColour, 31 << 10 | 1);  // (255, 0, 12)
    EXPECT_STREQ(hues.entries[1601].name, "Reds #1");       // "%d" skips the blank
    EXPECT_EQ(hues.entries[1601].endColour, 1 << 10 | 1 << 5 | 1);
    EXPECT_STREQ(hues.entries[1602].name, "");
}

// Metals start at 2400, so the 600th fills entry 2999 and the 601st has no place. Skin groups
// beyond the limit are not recorded, but their colours still get entries: the 40th is 1001 + 39 =
// 1040.
TEST_F(Hues, ColoursPastTheTableAndGroupsPastTheRoomAreDropped) {
    folder.Write("hues.mul", HuesFile({}));
    std::string metals, skins;
    for (int i = 0; i < 601; ++i) metals += "(8,8,8)\n";
    for (int i = 0; i < 40; ++i) skins += "(8,0,0)\n(0,0,0)\n";
    folder.Write("metals.txt", metals);
    folder.Write("skinhue.txt", skins);
    CHues& hues = Load();
    EXPECT_STREQ(hues.entries[2999].name, "Metals #599");
    EXPECT_EQ(hues.skinGroupCount, kMaxSkinGroups);
    EXPECT_EQ(hues.skinGroupStarts[kMaxSkinGroups], kMaxSkinGroups - 1);
    EXPECT_STREQ(hues.entries[1040].name, "SkinHue #1040");
}

// Hue 1 is entry 0, and hue 0 means none. The bit 0x8000 asks for grey pixels alone, so 0x8005 is
// hue 5, entry 4, with that flag. 0x10001 gives nothing: it is not cut down to 1. Entry, in
// contrast, counts from 0.
TEST_F(Hues, LookupIsOneBasedAndBounded) {
    CHues& hues = Load();
    struct Case {
        uint32_t hue;
        const HueEntry* entry;
        bool greyOnly;
    };
    const Case cases[] = {
        {0, nullptr, false},      {1, &hues.entries[0], false}, {3000, &hues.entries[2999], false},
        {3001, nullptr, false},   {0x7FFF, nullptr, false},     {0x8005, &hues.entries[4], true},
        {0x8000, nullptr, false}, {0x10001, nullptr, false},
    };
    for (const Case& c : cases) {
        HueRef ref = hues.Lookup(c.hue);
        EXPECT_EQ(ref.ramp, c.entry ? c.entry->colours : nullptr) << c.hue;
        EXPECT_EQ(ref.greyOnly, c.greyOnly) << c.hue;
    }
    EXPECT_EQ(hues.Entry(-1), nullptr);
    EXPECT_EQ(hues.Entry(3000), nullptr);
}

TEST_F(Hues, SetHueRampOutsideTheTableChangesNothing) {
    CHues& hues = Load();
    hues.SetHueRamp(-1, 1, 0x7FFF, "Nowhere");
    hues.SetHueRamp(3000, 1, 0x7FFF, "Nowhere");
    // The name is cut to 19 characters, which leaves the blank after "than" as the last one.
    hues.SetHueRamp(2999, 0x7FFF, 0x7FFF, "A name longer than twenty");
    EXPECT_STREQ(hues.entries[2999].name, "A name longer than ");
    EXPECT_EQ(hues.entries[2999].colours[0], 0x7FFF);  // 248 of each channel keeps 31
    EXPECT_STREQ(hues.entries[0].name, "Blank Color");
}

}  // namespace
