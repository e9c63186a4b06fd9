#pragma once
// The spells by number - 1: each text is the spell's name, a space and its spoken words in
// parentheses; an empty text ends the table. The spellbook, the spell icons and the macros
// name spells by it.
#include <cstdint>

constexpr int32_t kSpellCount = 64;

extern const char* const SpellTable[kSpellCount + 1];

// The number - 1 of the last spell cast from a spellbook or by a macro; -1 while none was.
extern int32_t LastSpell;

// The name of spell index 0 to 63 without its spoken words, in a buffer that the next call
// overwrites; "" for any other index.
const char* SpellName(int32_t index);
