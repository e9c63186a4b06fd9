#pragma once
// The program-wide skill tables: the skill names and flags from skills.mul with their
// alphabetical order, the player's skill values, and the player's skill groups kept in
// skillgrp.mul.
#include <cstdint>

constexpr int32_t kMaxSkills = 50;
constexpr int32_t kSkillNameSize = 80;  // 79 characters
constexpr int32_t kMaxSkillGroups = 12;
constexpr int32_t kSkillGroupNameSize = 17;  // 16 characters
// skillgrp.mul: the group count, the names of groups 1 to N - 1, the group of every skill.
constexpr int32_t SkillGroupFileSize(int32_t groups) {
    return 4 + kSkillGroupNameSize * (groups - 1) + 4 * kMaxSkills;
}

extern int32_t SkillCount;
extern char SkillNames[kMaxSkills][kSkillNameSize];
extern uint8_t SkillFlags[kMaxSkills];
extern uint8_t SkillOrder[kMaxSkills];
extern uint16_t SkillValues[kMaxSkills];
extern int32_t SkillGroupCount;
extern char SkillGroupNames[kMaxSkillGroups][kSkillGroupNameSize];
extern int32_t SkillGroupOf[kMaxSkills];
extern int32_t LastSkill;
// Set by the paperdoll's skills button, the macro Open Skills and the desktop restore: the next
// full skill list opens the skill window.
extern bool SkillWindowWanted;

// Entry i of skills.idx / skills.mul is skill i: its first byte the flags, the rest the name. A
// missing entry leaves an empty name in its slot, so that skill numbers stay the server's;
// SkillCount ends after the last entry present. SkillOrder sorts the names byte by byte.
void LoadSkillNames();
// The placeholder names and the single group "Miscellaneous", then skillgrp.mul when it opens
// and holds a valid table (exact size, 1 to 12 groups, terminated names, every group from -1
// to N - 1); otherwise the single group stands.
void LoadSkillGroups();
// Rewrites skillgrp.mul from the group tables; false when it cannot be written.
bool SaveSkillGroups();
