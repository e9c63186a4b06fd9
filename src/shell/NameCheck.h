#pragma once
// Whether a new character's name is acceptable; the creation screen shows "Unacceptable name."
// for a refused one.
#include <cstdint>

// 0 when the name is acceptable, 1 when it is refused: it must start with a letter, hold only
// letters and the separators "-", ".", " " and "'" (never two in a row), not begin with a
// title, hold no reserved name or obscene word as a whole word and no banned fragment at all.
int32_t IsInvalidName(const char* name);
