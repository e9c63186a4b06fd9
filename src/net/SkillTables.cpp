/*
 * Gives the skill tables their storage, zero until something fills them.
 */
#include "net/SkillTables.h"

int32_t SkillCount = 0;
char SkillNames[kMaxSkills][kSkillNameSize] = {};
uint8_t SkillFlags[kMaxSkills] = {};
uint16_t SkillValues[kMaxSkills] = {};
