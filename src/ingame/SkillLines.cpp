/*
 * Flattens the skill groups into one list of lines, rebuilt from the shared skill tables on each
 * Build.
 */
#include "ingame/SkillLines.h"

#include <algorithm>

namespace {

int32_t SkillCountInOrder() {
    // Holds the count to the table size, so that a bad value cannot index past the arrays.
    return std::clamp(SkillCount, 0, kMaxSkills);
}

int32_t GroupCount() {
    return std::clamp(SkillGroupCount, 1, kMaxSkillGroups);
}

}  // namespace

int32_t ShownGroupOf(int32_t position, int32_t dragged, int32_t dropGroup) {
    if (position == dragged && dropGroup != kNoDropGroup) return dropGroup;
    return SkillGroupOf[SkillOrder[position]];
}

int32_t GroupSkillCount(int32_t group) {
    int32_t count = 0;
    // Counts by the skill's own group, so a dragged skill still counts where it came from.
    for (int32_t p = 0; p < SkillCountInOrder(); ++p) count += SkillGroupOf[SkillOrder[p]] == group;
    return count;
}

bool GroupHasSkills(int32_t group) {
    return GroupSkillCount(group) > 0;
}

void SkillLines::Build(const uint32_t expanded[kMaxSkillGroups], int32_t dragged,
                       int32_t dropGroup) {
    count_ = 0;
    const int32_t skills = SkillCountInOrder();
    auto addSkillsOf = [&](int32_t group) {
        for (int32_t p = 0; p < skills; ++p)
            if (ShownGroupOf(p, dragged, dropGroup) == group) lines_[count_++] = {false, p};
    };
    // Group -1 holds the skills without a group, which have no header. Each skill matches one
    // group at most, so the lines fit kMaxSkillLines.
    addSkillsOf(-1);
    for (int32_t g = 0; g < GroupCount(); ++g) {
        lines_[count_++] = {true, g};
        if (expanded[g]) addSkillsOf(g);
    }
}

int32_t SkillLines::IndexOf(const SkillLine& line) const {
    for (int32_t i = 0; i < count_; ++i)
        if (lines_[i] == line) return i;
    return -1;
}
