/*
 * Decides whether the macro editor's keys may be kept. ValidateMacroKeys copies the key rows of
 * the list into plain choices, and MacroKeyFault tests them in order against the rule table, the
 * text keys and the rows that follow. The first fault ends the search, and its message is what the
 * player sees.
 */
#include "ingame/MacroValidate.h"

#include "gump/CGumpManager.h"
#include "gump/CToggleControlGump.h"
#include "ingame/CMacroKeyGump.h"
#include "ingame/CMacroListGump.h"

namespace {

enum : uint32_t {
    kVkBack = 8,
    kVkTab = 9,
    kVkReturn = 13,
    kVkCapital = 20,
    kVkEscape = 27,
    kVkSpace = 32,
    kVkPageUp = 33,
    kVkDown = 40,
    kVkDelete = 46,
    kVkF4 = 115,
    kVkNumLock = 144,
};

// The exact state of Ctrl and Alt; Shift is kept apart because the rule table and the text test
// treat it differently.
enum class Mods { None, Ctrl, Alt, CtrlAlt };

// A rule covers the keys from firstVk to lastVk, both included, and applies when the modifiers
// match exactly: the one for 33 to 40 refuses those keys bare but lets them pass with Ctrl.
struct Rule {
    uint32_t firstVk, lastVk;
    Mods mods;
    const char* message;
};

// Each applies with Shift off only.
constexpr Rule kRules[] = {
    {kVkDelete, kVkDelete, Mods::CtrlAlt, "Fail: Illegal macro CtrAltDel"},
    {kVkCapital, kVkCapital, Mods::None, "Fail: Illegal macro CAPS"},
    {kVkNumLock, kVkNumLock, Mods::None, "Fail: Illegal macro NUML"},
    {kVkSpace, kVkSpace, Mods::Alt, "Fail: Illegal macro Alt-Spc"},
    {kVkF4, kVkF4, Mods::Alt, "Fail: Illegal macro Alt-F4"},
    {kVkEscape, kVkEscape, Mods::None, "Fail: Illegal macro ESC"},
    {kVkEscape, kVkEscape, Mods::Ctrl, "Fail: Illegal macro Ctrl-ESC"},
    {kVkEscape, kVkEscape, Mods::Alt, "Fail: Illegal macro Alt-ESC"},
    {kVkReturn, kVkReturn, Mods::None, "Fail: Illegal macro Enter"},
    {kVkReturn, kVkReturn, Mods::Alt, "Fail: Illegal macro Alt-Entr"},
    {kVkBack, kVkBack, Mods::None, "Fail: Illegal macro Backspc"},
    {kVkTab, kVkTab, Mods::None, "Fail: Illegal macro TAB"},
    {kVkTab, kVkTab, Mods::Alt, "Fail: Illegal macro Alt-TAB"},
    {kVkPageUp, kVkDown, Mods::None, "Fail: Illegal macro (NumPd)"},
    {kVkDelete, kVkDelete, Mods::None, "Fail: Illegal macro DEL"},
};

constexpr char kTextKeyMessage[] = "Fail: Illegal macro (text)";
constexpr char kDuplicateMessage[] = "Fail: Duplicate macros.";

// The keys that type text on the line, with or without Shift.
bool IsTextKey(uint32_t vk) {
    // Code 65 falls in 65 to 90 and counts as text; 115, F4, lies in none of the ranges and may be
    // used alone.
    return vk == kVkSpace || vk == 45 || vk == 46 || (vk >= 48 && vk <= 57) ||
           (vk >= 65 && vk <= 90) || (vk >= 96 && vk <= 107) || vk == 109 || vk == 111 ||
           (vk >= 186 && vk <= 192) || (vk >= 219 && vk <= 222);
}

Mods ModsOf(const MacroKeyChoice& row) {
    // Both together must be tested first, or Ctrl with Alt would be taken for Ctrl alone.
    if (row.ctrl && row.alt) return Mods::CtrlAlt;
    if (row.ctrl) return Mods::Ctrl;
    if (row.alt) return Mods::Alt;
    return Mods::None;
}

bool SameKey(const MacroKeyChoice& a, const MacroKeyChoice& b) {
    return a.vk == b.vk && a.ctrl == b.ctrl && a.alt == b.alt && a.shift == b.shift;
}

}  // namespace

const char* MacroKeyFault(const std::vector<MacroKeyChoice>& rows) {
    // Written as i + 1 because size() - 1 would wrap to a huge value for an empty list.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const MacroKeyChoice& row = rows[i];
        const Mods mods = ModsOf(row);
        if (!row.shift) {
            for (const Rule& rule : kRules)
                if (row.vk >= rule.firstVk && row.vk <= rule.lastVk && mods == rule.mods)
                    return rule.message;
        }
        // Outside the Shift test, so a shifted letter is refused too. Bare Delete never gets this
        // far: its own rule answers first.
        if (mods == Mods::None && IsTextKey(row.vk)) return kTextKeyMessage;
        // Runs through the last row as well: a row left without a key and modifiers equals an
        // empty last row and is reported as a duplicate.
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (SameKey(row, rows[j])) return kDuplicateMessage;
    }
    return nullptr;
}

int32_t ValidateMacroKeys(const CMacroListGump& list) {
    std::vector<MacroKeyChoice> rows;
    // Each node must have its key row with all three toggles in place, as they are read without a
    // test.
    for (const MacroRowNode* node = list.firstNode; node; node = node->next) {
        const CMacroKeyGump& row = *node->keyRow;
        rows.push_back({row.vk, row.ctrlToggle->state != 0, row.altToggle->state != 0,
                        row.shiftToggle->state != 0});
    }
    const char* fault = MacroKeyFault(rows);
    if (!fault) return 1;
    // Without a live manager the message is lost, but the result is still 0.
    if (CGumpManager* manager = CGumpManager::Live())
        manager->ShowMessage(fault, nullptr, false, false);
    return 0;
}
