#pragma once
// The 64 spells, eight to a circle: each spell's name with its spoken words, the words alone
// and its reagents, and the names of the circles and the reagents. The spellbook, the spell
// icons and the macros name spells from these tables. Spells are numbered 1 to 64.
#include <cstdint>

constexpr int32_t kSpellCount = 64;
constexpr int32_t kSpellsPerCircle = 8;
constexpr int32_t kCircleCount = 8;

// Indexed by spell number - 1, each followed by an empty entry. A spell text is the name, a
// blank and the spoken words in parentheses; a reagent text holds one digit "1" to "8" per
// reagent.
extern const char* const SpellTable[kSpellCount + 1];
extern const char* const SpellWordsTable[kSpellCount + 1];
extern const char* const SpellReagentTable[kSpellCount + 1];

inline bool IsSpellNumber(int32_t spell) {
    return spell >= 1 && spell <= kSpellCount;
}
// The circle of a spell number, 1 to 8.
inline int32_t SpellCircle(int32_t spell) {
    return (spell - 1) / kSpellsPerCircle + 1;
}
// The spell's name: its text before the "("; "" for a number outside 1..64. The text lives in a
// buffer that the next call overwrites.
const char* SpellName(int32_t spell);
// The spoken words and the reagent digits of a spell; "" for a number outside 1..64.
const char* SpellWords(int32_t spell);
const char* SpellReagents(int32_t spell);
// "First Circle" ... "Eigth Circle"; "Bad Circle" for any other circle.
const char* CircleName(int32_t circle);
// The reagent of a digit; "Bad reagent" for any other character.
const char* ReagentName(char digit);

// The number - 1 of the last spell cast from a spellbook or by a macro; -1 before any.
extern int32_t g_LastSpell;
