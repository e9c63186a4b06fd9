// Action lines, key names and macros.txt: reading, writing and the round trip.
#include <vector>

#include "MacroTestKit.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/SkillsFile.h"
#include "ingame/MacroFile.h"

namespace {

// The expected form of one action, short enough to write in tables and compared field by field
// with a MacroAction.
struct Action {
    int32_t code, argument;
    std::string text;
};

TEST(ParseMacroAction, ReadsEachActionLine) {
    SetSkills();
    struct Case {
        const char* line;
        Action action;
    };
    // Runs of spaces inside an argument shrink to one, for spoken text and for names alike, so
    // "Animal   Lore" is still found as skill 1. An unknown direction falls back to 0, but an
    // unknown skill or spell turns the whole action into code 0.
    const Case cases[] = {
        {"Say hello   there  world", {1, 0, "hello there world"}},
        {"Emote", {2, 0, ""}},
        {"Walk N", {3, 1, ""}},
        {"Walk NW", {3, 0, ""}},
        {"Walk North", {3, 0, ""}},  // an unknown direction is the first
        {"War/Peace ", {4, 0, ""}},
        {"Paste", {5, 0, ""}},
        {"Open Backpack", {6, 7, ""}},
        {"Close Journal", {7, 3, ""}},
        {"Maximize Overview", {9, 8, ""}},
        {"OpenDoor ", {10, 0, ""}},
        {"UseSkill Animal   Lore", {11, 1, ""}},
        {"UseSkill Cooking", {0, 0, ""}},  // no such skill: the macro does nothing for it
        {"LastSkill", {12, 0, ""}},
        {"CastSpell Stumble", {13, 2, ""}},
        {"CastSpell Kindle", {13, 0, ""}},
        {"CastSpell Fireball", {0, 0, ""}},  // no such spell: nothing, never spell 1
        {"LastSpell", {14, 0, ""}},
        {"LastObject", {15, 0, ""}},
        {"Bow", {16, 0, ""}},
        {"Salute x", {17, 0, ""}},
        {"QuitGame", {18, 0, ""}},
        {"say hi", {0, 0, ""}},  // names are compared with their case
        {"NULL ", {0, 0, ""}},
        {"", {0, 0, ""}},
    };
    for (const Case& c : cases) {
        MacroAction a;
        // Old text in the action shows whether parsing clears it for actions that carry none.
        a.text = "old";
        ParseMacroAction(c.line, a);
        EXPECT_EQ(a.code, c.action.code) << c.line;
        EXPECT_EQ(a.argument, c.action.argument) << c.line;
        EXPECT_EQ(a.text, c.action.text) << c.line;
    }
    ClearSkills();
}

TEST(FormatMacroAction, WritesTheNameASpaceAndTheArgument) {
    SetSkills();
    struct Case {
        Action action;
        const char* line;
    };
    // The space after the name is written even when nothing follows. The argument and the text are
    // used only by actions that take them, so the text given to Bow is dropped.
    const Case cases[] = {
        {{1, 0, "hi there"}, "Say hi there"},
        {{2, 0, ""}, "Emote "},
        {{3, 1, ""}, "Walk N"},
        {{3, 7, ""}, "Walk W"},
        {{6, 7, ""}, "Open Backpack"},
        {{8, 2, ""}, "Minimize Status"},
        {{11, 1, ""}, "UseSkill Animal Lore"},
        {{13, 2, ""}, "CastSpell Stumble"},
        {{16, 0, "ignored"}, "Bow "},
        {{0, 0, ""}, "NULL "},
        {{4, 0, ""}, "War/Peace "},
    };
    for (const Case& c : cases) {
        MacroAction a;
        a.code = c.action.code;
        a.argument = c.action.argument;
        a.text = c.action.text;
        std::string line;
        FormatMacroAction(line, a);
        EXPECT_EQ(line, c.line);
    }
    ClearSkills();
}

TEST(SplitMacroLines, EveryKindOfLineEndEndsOneLine) {
    // A return and a newline next to each other, in either order, are one line end, while either
    // of them alone is also one.
    EXPECT_EQ(SplitMacroLines("a\r\nb\n\rc\rd\ne"),
              (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // Two equal characters are two line ends, so "b\n\n" gives "b" and an empty line. The last
    // line end closes its line and does not open another.
    EXPECT_EQ(SplitMacroLines("a\r\n\r\nb\n\n"), (std::vector<std::string>{"a", "", "b", ""}));
}

using MacroFile = MacroAppTest;

// The key and its flags as they should be after loading, in the order of the record's checks.
// keyData holds the scan code shifted up by 16 bits.
struct Expected {
    uint32_t vk, keyData, ctrl, alt, shift;
    std::vector<Action> actions;
};

// Walks the application's list beside the expected one. The checks that stop the test come before
// the record or its actions are read, so a short list fails cleanly and is not read past its end.
// The final null check catches extra records that macroCount does not show.
void ExpectMacros(const std::vector<Expected>& expected) {
    const MacroRecord* m = g_App->macros;
    EXPECT_EQ(g_App->macroCount, static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i, m = m->next) {
        ASSERT_NE(m, nullptr) << i;
        const Expected& e = expected[i];
        EXPECT_EQ(m->vk, e.vk) << i;
        EXPECT_EQ(m->keyData, e.keyData) << i;
        EXPECT_EQ(m->ctrl, e.ctrl) << i;
        EXPECT_EQ(m->alt, e.alt) << i;
        EXPECT_EQ(m->shift, e.shift) << i;
        ASSERT_EQ(m->count, static_cast<int32_t>(e.actions.size())) << i;
        for (size_t a = 0; a < e.actions.size(); ++a) {
            EXPECT_EQ(m->actions[a].code, e.actions[a].code) << i << " " << a;
            EXPECT_EQ(m->actions[a].argument, e.actions[a].argument) << i << " " << a;
            EXPECT_EQ(m->actions[a].text, e.actions[a].text) << i << " " << a;
        }
    }
    EXPECT_EQ(m, nullptr);
}

TEST_F(MacroFile, ReadsEntriesWhateverTheirLineEnds) {
    std::string eleven;
    for (int i = 0; i < 11; ++i) eleven += "Say " + std::to_string(i) + "\n\r";
    // Each entry uses another line end. The three numbers after the key name are ctrl, alt and
    // shift, and a name may itself contain a space, as in "Num 7". A flag other than 0 is stored
    // as 1, so the 5 gives alt 1.
    folder.Write("macros.txt",
                 "F1 0 0 0\r\nSay one\r\n########\r\n"
                 "Zed 1 1 1\nSay skipped\nBow \n########\n"  // no such key: skipped whole
                 "\r\n"
                 "Num 7 1 0 1\rWalk N\r########\r"  // a key name with a space
                 "A 0 5 0\n\r" +
                     eleven +  // the eleventh action is left out
                     "########\n\r"
                     "F2 0 0 0\r\nSalute");  // the last line has no line end
    g_App->LoadMacros();
    std::vector<Action> ten;
    for (int i = 0; i < 10; ++i) ten.push_back({1, 0, std::to_string(i)});
    // Four of the five entries remain. The unknown key takes its own actions with it, up to the
    // line of hashes, and the empty line after it is passed over. The last entry ends with the
    // file, without a closing line.
    ExpectMacros({
        {0x70, kScanF1 << 16, 0, 0, 0, {{1, 0, "one"}}},
        {0x24, kScanNum7 << 16, 1, 0, 1, {{3, 1, ""}}},
        {'A', kScanA << 16, 0, 1, 0, ten},
        {0x71, kScanF2 << 16, 0, 0, 0, {{17, 0, ""}}},
    });
}

TEST_F(MacroFile, WithoutItsEndLineAnEntryTakesTheNextHeaderAsAnAction) {
    // "F2 0 0 0" is read as an action line, matches no name and becomes code 0, so Salute also
    // ends up under F1. A single "#" is enough to end the last entry.
    folder.Write("macros.txt", "F1 0 0 0\nBow \nF2 0 0 0\nSalute \n########\nA 0 0 0\nBow \n#\n");
    g_App->LoadMacros();
    ExpectMacros({
        {0x70, kScanF1 << 16, 0, 0, 0, {{16, 0, ""}, {0, 0, ""}, {17, 0, ""}}},
        {'A', kScanA << 16, 0, 0, 0, {{16, 0, ""}}},
    });
}

TEST_F(MacroFile, WithoutKeyNamesNoMacroIsRead) {
    folder.Write("macros.txt", "F1 0 0 0\nBow \n########\n");
    // The fixture's folder has a key name file, which must go before loading. Without it no header
    // can be matched to a key, so even a well-formed entry is left out.
    std::remove(folder.File("keynames.txt").c_str());
    g_App->LoadMacros();
    ExpectMacros({});
    EXPECT_FALSE(g_KeyNames.loaded);
    EXPECT_EQ(g_KeyNames.Find("F1"), -1);
}

TEST_F(MacroFile, LoadingReplacesTheListAndAMissingFileEmptiesIt) {
    folder.Write("macros.txt", "F1 0 0 0\nBow \n########\nF2 0 0 0\n########\n");
    g_App->LoadMacros();
    // The second entry has no actions and still counts as a macro.
    ASSERT_EQ(g_App->macroCount, 2);
    std::remove(folder.File("macros.txt").c_str());
    // A missing file must not leave the old two macros in place.
    g_App->LoadMacros();
    ExpectMacros({});
}

// Builds one record for saving. The caller links it into the application's list and sets
// macroCount itself.
MacroRecord* Record(uint32_t scan, uint32_t ctrl, uint32_t alt, uint32_t shift,
                    const std::vector<Action>& actions) {
    auto* m = new MacroRecord;
    m->keyData = scan << 16;
    m->vk = 0x99;  // whatever the key gave; the file keeps only its name
    m->ctrl = ctrl;
    m->alt = alt;
    m->shift = shift;
    for (const Action& a : actions) {
        m->actions[m->count].code = a.code;
        m->actions[m->count].argument = a.argument;
        m->actions[m->count].text = a.text;
        ++m->count;
    }
    return m;
}

// Loading reads the skill names of skills.mul again, so the skills come from the data files.
TEST(MacroRoundTrip, SavesWithCrLfAndLoadsBackTheSameList) {
    fixtures::DataFilesEnvironment files;
    fixtures::WriteMinimalDataFiles(files.ProgramFolder());
    fixtures::WriteSkillsFiles(files.ProgramFolder(), {fixtures::SkillEntry{1, "Alchemy"},
                                                       fixtures::SkillEntry{1, "Animal Lore"},
                                                       fixtures::SkillEntry{0, "Begging"}});
    files.Open();
    LoadSkillNames();
    // The folder is stored with a slash at its end, so that file names can be put straight behind
    // it.
    std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                  files.ProgramFolder().c_str());
    fixtures::WriteFixtureFile(files.ProgramFolder(), "keynames.txt", KeyNamesText());
    g_App->macros = Record(kScanF1, 1, 0, 1, {{1, 0, "hi there"}, {16, 0, ""}});
    // The arguments include both ends of the name tables, such as spell 63 and direction 0.
    // Begging has a 0 in its skill entry and must still be written and found again by name.
    g_App->macros->next = Record(kScanNum7, 0, 1, 0,
                                 {{3, 0, ""},
                                  {2, 0, "waves"},
                                  {6, 8, ""},
                                  {11, 2, ""},
                                  {13, 63, ""},
                                  {0, 0, ""},
                                  {18, 0, ""}});
    g_App->macroCount = 2;
    g_App->SaveMacros();
    EXPECT_EQ(files.ReadProgramFile("macros.txt"),
              "F1 1 0 1\r\nSay hi there\r\nBow \r\n########\r\n"
              "Num 7 0 1 0\r\nWalk NW\r\nEmote waves\r\nOpen Overview\r\nUseSkill Begging\r\n"
              "CastSpell Water Spirit\r\nNULL \r\nQuitGame \r\n########\r\n");
    g_App->LoadMacros();
    // The records were saved with vk 0x99 and come back with 0x70 and 0x24. The virtual key is
    // worked out from the key name on loading, so it is the one field that does not survive as it
    // was.
    ExpectMacros({
        {0x70, kScanF1 << 16, 1, 0, 1, {{1, 0, "hi there"}, {16, 0, ""}}},
        {0x24,
         kScanNum7 << 16,
         0,
         1,
         0,
         {{3, 0, ""},
          {2, 0, "waves"},
          {6, 8, ""},
          {11, 2, ""},
          {13, 63, ""},
          {0, 0, ""},
          {18, 0, ""}}},
    });
    // This is a plain test without a fixture, so it puts back the shared skill and key name tables
    // for the tests that follow.
    ClearSkills();
    g_KeyNames = KeyNameTable{};
}

TEST_F(MacroFile, ConstructionLoadsTheMacrosOfTheProgramFolder) {
    // The fixture has already constructed the application, so it is destroyed first. The macro
    // file and the path must be in place before it is constructed again, as loading happens during
    // construction. The program folder is taken from the path of the executable.
    g_App.Destroy();
    folder.Write("macros.txt", "F2 0 1 0\nOpenDoor \n########\n");
    headless::SettingsStore()["ExePath"] = folder.Path() + "/veldrun";
    g_App.Construct();
    ExpectMacros({{0x71, kScanF2 << 16, 0, 1, 0, {{10, 0, ""}}}});
}

}  // namespace
