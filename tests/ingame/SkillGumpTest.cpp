// The skill window: folding groups, selecting and renaming them, new and deleted groups,
// dragging skills between groups, the use buttons, resizing and the desktop layout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/SkillsFile.h"
#include "gump/CButtonGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CResizeGump.h"
#include "gump/CThumbGump.h"
#include "gump/SimpleGumpTestKit.h"
#include "ingame/CSkillGump.h"
#include "net/CConnection.h"

namespace {

// The text area runs from row 76 (its top + 2); line k stands at 76 + 17 k and 8 lines show.
// The arrow of a header is left of x 49, its name from there; a skill's line from x 50.
constexpr int32_t kArrowX = 35, kNameX = 60;
constexpr int32_t LineY(int32_t k) {
    return 76 + 17 * k + 5;
}

// Sets up five skills whose numbers follow the alphabet, the window's art and a connection, and
// gives the tests clicks at local points and text forms of the lines, the use buttons and the
// saved file. The skill and group tables are globals, so a test changes them after SetUp, and
// before opening the window where the window should start with them.
class SkillGumpTest : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        // Flags: bit 0 usable (a use button), bit 1 a wider line.
        fixtures::WriteSkillsFiles(
            ProgramFolder(),
            {fixtures::SkillEntry{1, "Alchemy"}, fixtures::SkillEntry{0, "Begging"},
             fixtures::SkillEntry{1, "Camping"}, fixtures::SkillEntry{2, "Dancing"},
             fixtures::SkillEntry{0, "Eating"}});
        std::map<uint32_t, PictureEntry> art;
        art[2080] = SolidArt(270, 40, 1);
        art[2081] = SolidArt(250, 30, 2);
        art[2082] = SolidArt(250, 30, 3);
        art[2083] = SolidArt(270, 40, 4);
        for (uint32_t id : {2084u, 2085u, 2086u, 2087u, 2095u, 2103u, 2104u, 2106u})
            art[id] = SolidArt(10, 10, 6);
        art[2088] = SolidArt(12, 16, 5);
        art[2093] = SolidArt(16, 12, 6);
        art[2094] = SolidArt(16, 10, 6);
        art[2105] = SolidArt(60, 20, 8);
        std::vector<std::optional<FixtureFont>> fonts(10, BlockFont());
        Open(art, fonts);
        LoadSkillGroups();
        g_App->connection = new CConnection;
        // No skill has this number, so the use button test can tell that its click set the value.
        LastSkill = -1;
    }
    void TearDown() override {
        delete g_App->connection;
        g_App->connection = nullptr;
        SimpleGumpFixture::TearDown();
        // Loaded once more after the base has finished, so that the groups a test set do not stay
        // in the globals for the next one.
        LoadSkillGroups();
    }

    // Groups named G1, G2, ... with the skills' groups.
    static void SetGroups(int32_t count, std::vector<int32_t> groupOfSkill) {
        // Only the tables in memory change, not the file. Group 0 keeps its loaded name, and
        // skills beyond the given vector keep their group.
        SkillGroupCount = count;
        for (int32_t g = 1; g < count; ++g)
            std::snprintf(SkillGroupNames[g], kSkillGroupNameSize, "G%d", g);
        for (size_t s = 0; s < groupOfSkill.size(); ++s) SkillGroupOf[s] = groupOfSkill[s];
    }
    CSkillGump* OpenWindow() {
        auto* skills = new CSkillGump(0, 0);
        skills->AddToParent(nullptr);
        Manager().skillGump = skills;
        return skills;
    }
    // A press and release at a local point, the pointer still; a header acts at once.
    static void Click(CSkillGump* skills, int32_t x, int32_t y) {
        skills->OnLButtonDown(x, y);
        skills->OnLButtonUp(x, y);
    }
    std::string GroupFile() {
        // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty
        // string.
        std::ifstream file(ProgramFolder() + "/skillgrp.mul", std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    static std::string Lines(const CSkillGump* skills) {
        std::string out;
        // Takes the whole list, including lines scrolled out of view; H stands before a group
        // number and s before a skill number.
        const SkillLines& lines = skills->Lines();
        for (int32_t i = 0; i < lines.Count(); ++i)
            out += (out.empty() ? "" : " ") + std::string(lines.At(i).header ? "H" : "s") +
                   std::to_string(lines.At(i).index);
        return out;
    }
    // The use buttons: "y skill" each, front first.
    static std::vector<std::string> UseButtons(const CSkillGump* skills) {
        std::vector<std::string> out;
        for (CGump* g = skills->firstChild; g; g = g->next) {
            if (!g->IsButtonGump()) continue;
            auto* b = static_cast<CButtonGump*>(g);
            // Buttons without a value are passed over, so the window's other controls do not show
            // up in the result.
            if (b->hasValue)
                out.push_back(std::to_string(b->y) + " " + std::to_string(b->buttonValue));
        }
        return out;
    }
};

TEST_F(SkillGumpTest, TheWindowOpensFoldedAtGroupZeroWithTheNamesLoaded) {
    CSkillGump* skills = OpenWindow();
    EXPECT_EQ(SkillCount, 5);
    EXPECT_EQ(skills->width, 270);
    EXPECT_EQ(skills->height, 300);
    // The area ends 80 rows above the window's lower edge, 300 - 80, and the resize test finds the
    // same distance at 460.
    EXPECT_EQ(skills->textArea.bottom, 220);
    EXPECT_EQ(Lines(skills), "H0");
    EXPECT_EQ(skills->lineCount, 1);
    EXPECT_TRUE(UseButtons(skills).empty());
}

TEST_F(SkillGumpTest, TheArrowOfAHeaderFoldsItsGroupAndAnEmptyGroupStays) {
    SetGroups(3, {0, 2, 0, 2, 0});
    CSkillGump* skills = OpenWindow();
    Click(skills, kArrowX, LineY(0));
    EXPECT_EQ(Lines(skills), "H0 s0 s2 s4 H1 H2");
    EXPECT_EQ(skills->lineCount, 6);
    // The usable skills 0 and 2 have their buttons, one row below their line's top.
    EXPECT_EQ(UseButtons(skills), (std::vector<std::string>{"111 2", "94 0"}));
    Click(skills, kArrowX, LineY(4));  // group 1 has no skills
    EXPECT_EQ(skills->lineCount, 6);
    Click(skills, kArrowX, LineY(0));
    EXPECT_EQ(Lines(skills), "H0 H1 H2");
    EXPECT_EQ(skills->lineCount, 3);
}

TEST_F(SkillGumpTest, ClickingANameSelectsItThenOpensTheEditorAndEnterStoresTheName) {
    SetGroups(2, {1, 1, 0, 0, 0});
    CSkillGump* skills = OpenWindow();
    Click(skills, kNameX, LineY(1));
    EXPECT_EQ(skills->selectedGroup, 1);
    EXPECT_EQ(Manager().focus.Get(), skills);
    // The first click only selects the header and gives the window the focus; a click on the
    // header already selected opens the editor, which then takes the focus.
    Click(skills, kNameX, LineY(1));
    ASSERT_NE(skills->nameEditor, nullptr);
    EXPECT_EQ(skills->editing, 1u);
    EXPECT_EQ(skills->selectedGroup, 1);
    EXPECT_EQ(Manager().focus.Get(), skills->nameEditor);
    EXPECT_STREQ(skills->nameEditor->text, "G1");
    // The text is added behind the old name, and the carriage return acts as Enter: it stores the
    // name, closes the editor, drops the selection and writes the file.
    TypeText("xy\r");
    EXPECT_STREQ(SkillGroupNames[1], "G1xy");
    EXPECT_EQ(skills->nameEditor, nullptr);
    EXPECT_EQ(skills->selectedGroup, -1);
    // Group 1's name follows the 4 bytes of the count, as group 0 has no name in the file. The
    // explicit length keeps the closing zero in the comparison.
    EXPECT_EQ(GroupFile().substr(4, 5), std::string("G1xy\0", 5));
}

TEST_F(SkillGumpTest, AnEmptyNameOrGroupZerosNameLeavesTheOldOne) {
    SetGroups(2, {1, 1, 0, 0, 0});
    for (int32_t line : {0, 1}) {
        CSkillGump* skills = OpenWindow();
        Click(skills, kNameX, LineY(line));
        Click(skills, kNameX, LineY(line));
        ASSERT_NE(skills->nameEditor, nullptr) << line;
        if (line == 1) {
            skills->nameEditor->SetText("");
        } else {
            skills->nameEditor->SetText("Mine");
        }
        skills->OnEnter();
        delete skills;
    }
    EXPECT_STREQ(SkillGroupNames[0], "Miscellaneous");
    EXPECT_STREQ(SkillGroupNames[1], "G1");
}

TEST_F(SkillGumpTest, LosingTheFocusDropsTheSelectionAndClosingKeepsAnOpenEdit) {
    SetGroups(2, {1, 1, 0, 0, 0});
    CSkillGump* skills = OpenWindow();
    Click(skills, kNameX, LineY(1));
    Manager().ReleaseFocus();
    EXPECT_EQ(skills->selectedGroup, -1);
    // The selection is gone, so it takes two clicks again to reach the editor.
    Click(skills, kNameX, LineY(1));
    Click(skills, kNameX, LineY(1));
    TypeText("z");
    // The right button closes the window. The open edit has to be stored before that, since the
    // editor goes with it; the skills pointer is not used afterwards.
    skills->OnRButtonUp(0, 0);
    EXPECT_EQ(Manager().skillGump.Get(), nullptr);
    EXPECT_STREQ(SkillGroupNames[1], "G1z");
    EXPECT_EQ(GroupFile().substr(4, 4), std::string("G1z\0", 4));
}

TEST_F(SkillGumpTest, DeletingAGroupMovesTheLaterGroupsDownAndRecountsTheLines) {
    SetGroups(4, {2, 3, 1, 3, 0});
    CSkillGump* skills = OpenWindow();
    // Group 3 is opened so that the test can see its fold move along when the group becomes number
    // 2.
    skills->expanded[3] = 1;
    Click(skills, kArrowX, LineY(0));  // group 0 open: H0 s4 H1 H2 H3 s1 s3
    CSkillGump::ScrollDown(skills);
    CSkillGump::ScrollDown(skills);
    EXPECT_EQ(skills->topLineNumber, 2);
    Click(skills, kNameX, LineY(1));  // the header of group 2
    ASSERT_EQ(skills->selectedGroup, 2);
    // The skills' groups go from {2, 3, 1, 3, 0} to {0, 2, 1, 2, 0}. Names and folds must shift by
    // the same step, or a group would show its neighbour's.
    skills->OnKey(kGumpKeyDelete);
    EXPECT_EQ(SkillGroupCount, 3);
    EXPECT_EQ(SkillGroupOf[0], 0);  // group 2's skill went to group 0
    EXPECT_EQ(SkillGroupOf[1], 2);  // group 3's skills moved down
    EXPECT_EQ(SkillGroupOf[3], 2);
    EXPECT_EQ(SkillGroupOf[2], 1);
    EXPECT_STREQ(SkillGroupNames[2], "G3");
    // The former group 3 keeps its open fold; the list starts again at its top.
    EXPECT_EQ(Lines(skills), "H0 s0 s4 H1 H2 s1 s3");
    EXPECT_EQ(skills->lineCount, 7);
    EXPECT_EQ(skills->topLineNumber, 0);
    // 4 bytes of count, 2 names of 17 and 50 group numbers of 4 make 238. The file holds all 50
    // numbers although only five skills have names.
    EXPECT_EQ(GroupFile().size(), 238u);
}

TEST_F(SkillGumpTest, GroupZeroIsNeverDeletedAndAThirteenthGroupIsRefused) {
    CSkillGump* skills = OpenWindow();
    Click(skills, kNameX, LineY(0));
    skills->OnKey(kGumpKeyDelete);
    EXPECT_EQ(FrontBoxText(), "Cannot delete this group.");
    EXPECT_EQ(SkillGroupCount, 1);
    // The message is removed here, so that the check for no boxes further down speaks only of the
    // new groups.
    delete Boxes().front();

    CSkillGump::NewGroup(skills);
    EXPECT_EQ(SkillGroupCount, 2);
    EXPECT_STREQ(SkillGroupNames[1], "New Group");
    EXPECT_EQ(skills->TopLine(), (SkillLine{true, 1}));
    EXPECT_EQ(skills->topLineNumber, 1);
    // 204 is the size with group 0 alone, 4 + 50 * 4; each further group adds a name of 17 bytes.
    EXPECT_EQ(GroupFile().size(), 204u + 17u);
    // Ten more on top of the two make 12, the most allowed, and none of them may raise a message.
    for (int i = 0; i < 10; ++i) CSkillGump::NewGroup(skills);
    EXPECT_EQ(SkillGroupCount, 12);
    EXPECT_TRUE(Boxes().empty());
    CSkillGump::NewGroup(skills);
    EXPECT_EQ(SkillGroupCount, 12);
    EXPECT_EQ(FrontBoxText(), "Too many skill groups.");
}

TEST_F(SkillGumpTest, ASkillDraggedOntoAFoldedHeaderGoesIntoThatGroup) {
    SetGroups(2, {0, 0, 0, 0, 0});
    CSkillGump* skills = OpenWindow();
    Click(skills, kArrowX, LineY(0));         // H0 s0 s1 s2 s3 s4 H1
    skills->OnLButtonDown(kNameX, LineY(2));  // Begging
    // Six rows are enough to start the drag, while y 121 is still within the skill's own line, 110
    // to 126. The drop group is therefore still its own.
    skills->OnMouseMove(kNameX, LineY(2) + 6);
    EXPECT_EQ(skills->dragged, 1);
    EXPECT_EQ(skills->dropGroup, 0);
    skills->OnMouseMove(kNameX, LineY(6));  // over the header of group 1
    EXPECT_EQ(skills->dropGroup, 1);
    EXPECT_EQ(Lines(skills), "H0 s0 s2 s3 s4 H1");
    // The folded header that would take the skill is highlighted below its name, on line 5.
    const uint16_t highlight = CDisplay::MakeColor16(169, 152, 99);
    EXPECT_EQ(SimpleGumpFixture::PixelOf(skills->frames[0].picture.get(), 44, 76 + 17 * 5 + 10),
              highlight);
    // The line above, skill 4, must stay without the highlight.
    EXPECT_NE(SimpleGumpFixture::PixelOf(skills->frames[0].picture.get(), 44, 76 + 17 * 4 + 10),
              highlight);
    // The pointer is now below the last line, but the release still uses the drop group found by
    // the last move.
    skills->OnLButtonUp(kNameX, LineY(6));
    EXPECT_EQ(SkillGroupOf[1], 1);
    EXPECT_EQ(skills->dragged, kNoDrag);
    EXPECT_EQ(skills->lineCount, 6);
    // Skill 1's number lies behind the count, one name and skill 0's number, at byte 25, with its
    // low byte first.
    EXPECT_EQ(GroupFile().substr(4 + 17 + 4, 4), std::string("\x01\x00\x00\x00", 4));
}

TEST_F(SkillGumpTest, DraggingOutsideTheLinesMovesTheWindow) {
    CSkillGump* skills = OpenWindow();
    // Row 30 is above the text area, so the press takes hold of the window and not of a line. The
    // window opened at 0, 0, so its new position is the shift of 10 and 10.
    skills->OnLButtonDown(200, 30);
    skills->OnMouseMove(210, 40);
    skills->OnLButtonUp(210, 40);
    EXPECT_EQ(skills->x, 10);
    EXPECT_EQ(skills->y, 10);
    EXPECT_EQ(skills->dragging, 0u);
}

TEST_F(SkillGumpTest, AUseButtonAsksTheServerToUseItsSkill) {
    SkillGroupOf[2] = -1;  // Camping, without a group, comes first
    CSkillGump* skills = OpenWindow();
    // The window opens at group 0's header; the skill stands above it.
    EXPECT_TRUE(UseButtons(skills).empty());
    CSkillGump::ScrollUp(skills);
    ASSERT_EQ(UseButtons(skills), (std::vector<std::string>{"77 2"}));
    ClickAt(skills->textArea.left + 9, 78);
    EXPECT_EQ(LastSkill, 2);
    CConnection& c = *g_App->connection;
    // Bytes two and three hold the length of the whole packet, 8, high byte first. The text names
    // skill 2 and ends with a zero, which the length includes.
    EXPECT_EQ(Bytes(c.sendBuffer, c.sendBuffer + c.sendFill),
              (Bytes{0x12, 0, 8, 0x24, '2', ' ', '0', 0}));
}

TEST_F(SkillGumpTest, ResizingKeepsTheHeightWithinItsBoundsAndMovesTheLowerControls) {
    CSkillGump* skills = OpenWindow();
    const int32_t thumbEnd = skills->thumb->maxY;
    skills->Resize(skills->width, 1000);
    EXPECT_EQ(skills->height, 460);
    // The height grew from 300 to 460, and the thumb's track takes up all 160 rows.
    EXPECT_EQ(skills->thumb->maxY, thumbEnd + 160);
    EXPECT_EQ(skills->textArea.bottom, 380);
    skills->Resize(skills->width, 10);
    EXPECT_EQ(skills->height, 220);
    // Standing low, the window has no room: the resize frame's largest height is its least.
    skills->y = 400;
    CSkillGump::BeginResize(skills);
    auto* frame = static_cast<CResizeGump*>(Manager().head);
    // The front gump is cast unchecked, so its name is compared before the frame's height limits
    // are read.
    ASSERT_EQ(std::string(frame->name), "resize gump");
    EXPECT_EQ(frame->minHeight, 220);
    EXPECT_EQ(frame->maxHeight, 220);
    delete frame;
}

TEST_F(SkillGumpTest, ThePendingDesktopLayoutPlacesTheWindow) {
    // The record has to be in place before the window opens, because opening uses it up: the count
    // falls to 0 and the restore flag is cleared.
    Manager().pendingRestore = 1;
    Manager().pendingCount = 1;
    Manager().pendingRecords[0] = DesktopRecord{4, 1, 50, 60, 270, 400};
    CSkillGump* skills = OpenWindow();
    EXPECT_EQ(skills->x, 50);
    EXPECT_EQ(skills->y, 60);
    EXPECT_EQ(skills->minimised, 1u);
    EXPECT_EQ(skills->height, 400);
    EXPECT_EQ(Manager().pendingCount, 0);
    EXPECT_EQ(Manager().pendingRestore, 0u);
    // Minimised, a double click brings it back.
    skills->OnLButtonDown(5, 5);
    skills->OnLButtonUp(5, 5);
    skills->OnLButtonDown(5, 5);
    skills->OnLButtonUp(5, 5);
    EXPECT_EQ(skills->minimised, 0u);
}

TEST_F(SkillGumpTest, TheThumbPicksTheLineAtItsShareAndNeverDividesByZero) {
    SetGroups(3, {0, 0, 0, 0, 0});
    CSkillGump* skills = OpenWindow();
    Click(skills, kArrowX, LineY(0));  // 8 lines
    skills->OnThumbMove(50, 100, skills->thumb);
    EXPECT_EQ(skills->TopLine(), (SkillLine{false, 3}));
    skills->OnThumbMove(100, 100, skills->thumb);
    EXPECT_EQ(skills->TopLine(), (SkillLine{true, 2}));
    skills->OnThumbMove(7, 0, skills->thumb);
    // With a range of 0 there is no share to work out, and the list goes to its first line.
    EXPECT_EQ(skills->TopLine(), (SkillLine{true, 0}));
}

}  // namespace
