#pragma once
// The lines of the skill window's list: first the skills without a group, then for each group
// its header and, while it is expanded, its skills in alphabetical order. A skill being dragged
// is shown in the group it would be dropped into instead of its own.
#include <cstdint>

#include "ingame/SkillTables.h"

struct SkillLine {
    bool header = true;
    int32_t index = 0;  // the group of a header, the SkillOrder position of a skill
    bool operator==(const SkillLine&) const = default;
};

constexpr int32_t kMaxSkillLines = kMaxSkills + kMaxSkillGroups;
constexpr int32_t kNoDrag = -1;
constexpr int32_t kNoDropGroup = -2;

// The group a skill's line stands in: the drop group for the dragged skill, else its own.
int32_t ShownGroupOf(int32_t position, int32_t dragged, int32_t dropGroup);
// Whether any skill belongs to the group.
bool GroupHasSkills(int32_t group);
// The skills of the group.
int32_t GroupSkillCount(int32_t group);

class SkillLines {
public:
    // The list for the groups' expanded flags and the skill being dragged (kNoDrag for none).
    void Build(const uint32_t expanded[kMaxSkillGroups], int32_t dragged, int32_t dropGroup);

    int32_t Count() const { return count_; }
    const SkillLine& At(int32_t i) const { return lines_[i]; }
    // The line's place in the list, -1 when it is not in it.
    int32_t IndexOf(const SkillLine& line) const;
    // The first line: the first skill without a group, else the first header.
    SkillLine First() const { return count_ ? lines_[0] : SkillLine{}; }

private:
    SkillLine lines_[kMaxSkillLines];
    int32_t count_ = 0;
};
