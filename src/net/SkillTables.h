#pragma once
// The skill tables: the names and flags of the skills the server or skills.mul names, and the
// player's value of each, which the skill window shows.
#include <cstdint>

constexpr int32_t kMaxSkills = 50;
constexpr int32_t kSkillNameSize = 80;  // 79 characters and the zero

extern int32_t SkillCount;
extern char SkillNames[kMaxSkills][kSkillNameSize];
// Bit 0: the skill can be used; bit 1: its line is wider for clicks.
extern uint8_t SkillFlags[kMaxSkills];
// In tenths.
extern uint16_t SkillValues[kMaxSkills];
