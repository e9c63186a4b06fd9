#pragma once
// The keys a macro may not take: keys that the system or the typed line need, and a key that
// two macros share.
#include <cstdint>
#include <vector>

class CMacroListGump;

struct MacroKeyChoice {
    uint32_t vk = 0;
    bool ctrl = false, alt = false, shift = false;
};

// The message of the first rule that a row breaks, rows in order; null when none does. The
// last row (the editor's empty new-macro row) is not tested, but a row that repeats it is.
const char* MacroKeyFault(const std::vector<MacroKeyChoice>& rows);

// Over the editor's key rows: 1 when every macro is allowed, else 0 after the reason is shown.
int32_t ValidateMacroKeys(const CMacroListGump& list);
