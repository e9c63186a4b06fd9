// The skill window's list: skills without a group first, headers, folded and expanded groups,
// and the dragged skill shown in the group it would go to.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ingame/SkillLines.h"

namespace {

// Five skills in alphabetical order 0 to 4; skill 4 has no group, 0 and 2 are in group 0,
// 1 and 3 in group 2; group 1 is empty.
void SetTables() {
    // These are globals that Build reads, so they are set again for each case.
    SkillCount = 5;
    for (int32_t s = 0; s < 5; ++s) SkillOrder[s] = static_cast<uint8_t>(s);
    SkillGroupCount = 3;
    const int32_t groups[5] = {0, 2, 0, 2, -1};
    // The slots behind the fifth hold group 0 as well, yet do not appear in its lines, because the
    // lists end at SkillCount.
    for (int32_t s = 0; s < kMaxSkills; ++s) SkillGroupOf[s] = s < 5 ? groups[s] : 0;
}

std::string Listed(const SkillLines& lines) {
    std::string out;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const SkillLine& line = lines.At(i);
        out += (out.empty() ? "" : " ") + std::string(line.header ? "H" : "s") +
               std::to_string(line.index);
    }
    return out;
}

TEST(SkillLinesTest, TheListFollowsTheFoldsAndTheDraggedSkill) {
    struct Case {
        const char* what;
        uint32_t expanded[3];
        int32_t dragged, dropGroup;
        const char* lines;
    };
    // A dragged skill is listed in the drop group instead of its own, at its alphabetical place:
    // skill 2 stands between 1 and 3. A folded drop group hides it altogether. A drop group of -1
    // means no group and puts the skill at the front, while kNoDropGroup leaves it where it was.
    const Case cases[] = {
        {"all folded", {0, 0, 0}, kNoDrag, kNoDropGroup, "s4 H0 H1 H2"},
        {"group 0 open", {1, 0, 0}, kNoDrag, kNoDropGroup, "s4 H0 s0 s2 H1 H2"},
        {"all open", {1, 1, 1}, kNoDrag, kNoDropGroup, "s4 H0 s0 s2 H1 H2 s1 s3"},
        {"skill 2 over group 2", {1, 1, 1}, 2, 2, "s4 H0 s0 H1 H2 s1 s2 s3"},
        {"skill 2 over the empty group", {1, 1, 1}, 2, 1, "s4 H0 s0 H1 s2 H2 s1 s3"},
        {"skill 2 over a folded group", {1, 0, 0}, 2, 2, "s4 H0 s0 H1 H2"},
        {"skill 0 out of any group", {1, 0, 0}, 0, -1, "s0 s4 H0 s2 H1 H2"},
        {"a drag not yet over a group", {1, 0, 0}, 2, kNoDropGroup, "s4 H0 s0 s2 H1 H2"},
    };
    for (const Case& c : cases) {
        SetTables();
        SkillLines lines;
        lines.Build(c.expanded, c.dragged, c.dropGroup);
        EXPECT_EQ(Listed(lines), c.lines) << c.what;
    }
    // The counts go back to an empty list with a single group, so later tests do not meet these
    // five skills.
    SkillCount = 0;
    SkillGroupCount = 1;
}

TEST(SkillLinesTest, GroupsCountTheirSkillsAndTheFirstLineIsTheFirstUngroupedSkill) {
    SetTables();
    EXPECT_EQ(GroupSkillCount(2), 2);
    EXPECT_FALSE(GroupHasSkills(1));
    const uint32_t folded[kMaxSkillGroups] = {};
    SkillLines lines;
    lines.Build(folded, kNoDrag, kNoDropGroup);
    EXPECT_EQ(lines.First(), (SkillLine{false, 4}));
    // Folded, the list is s4 H0 H1 H2, which puts the header of group 2 at 3.
    EXPECT_EQ(lines.IndexOf(SkillLine{true, 2}), 3);
    EXPECT_EQ(lines.IndexOf(SkillLine{false, 0}), -1);  // folded away
    // With skill 4 in a group nothing stands before the headers, and group 0 comes first.
    SkillGroupOf[4] = 0;
    lines.Build(folded, kNoDrag, kNoDropGroup);
    EXPECT_EQ(lines.First(), (SkillLine{true, 0}));
    SkillCount = 0;
    SkillGroupCount = 1;
    std::memset(SkillGroupOf, 0, sizeof SkillGroupOf);
}

}  // namespace
