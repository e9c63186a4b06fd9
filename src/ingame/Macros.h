#pragma once
// A macro binds a key with Ctrl, Alt and Shift to up to ten actions. The application object
// owns the list of macro records; this file holds the record, the action, direction and window
// tables, the key names of keynames.txt and the text form of an action line.
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kMaxMacroActions = 10;
constexpr int32_t kKeyNameCount = 89;

enum MacroActionCode : int32_t {
    kMacroNull = 0,
    kMacroSay,
    kMacroEmote,
    kMacroWalk,
    kMacroWarPeace,
    kMacroPaste,
    kMacroOpen,
    kMacroClose,
    kMacroMinimize,
    kMacroMaximize,
    kMacroOpenDoor,
    kMacroUseSkill,
    kMacroLastSkill,
    kMacroCastSpell,
    kMacroLastSpell,
    kMacroLastObject,
    kMacroBow,
    kMacroSalute,
    kMacroQuitGame,
    kMacroActionCount
};

enum MacroWindowKind : int32_t {
    kMacroConfiguration = 0,
    kMacroPaperdoll,
    kMacroStatus,
    kMacroJournal,
    kMacroSkills,
    kMacroSpellbook,
    kMacroFightingStyle,
    kMacroBackpack,
    kMacroOverview,
    kMacroWindowKindCount
};

constexpr int32_t kMacroDirectionCount = 8;

struct MacroAction {
    int32_t code = kMacroNull;
    int32_t argument = 0;  // direction, window kind, skill index or spell index
    std::string text;      // Say and Emote only
};

struct MacroRecord {
    uint32_t vk = 0;
    uint32_t keyData = 0;  // the scan code in bits 16 to 23
    uint32_t ctrl = 0, alt = 0, shift = 0;
    int32_t count = 0;
    MacroAction actions[kMaxMacroActions];
    MacroRecord* next = nullptr;
};

// Frees every record of a list.
void DeleteMacroList(MacroRecord* head);

extern const char* const kMacroActionNames[kMacroActionCount];
// Walk's arguments as macros.txt names them, and as the editor shows them.
extern const char* const kMacroDirectionNames[kMacroDirectionCount];
extern const char* const kMacroDirectionDisplayNames[kMacroDirectionCount];
extern const char* const kMacroWindowKindNames[kMacroWindowKindCount];

// keynames.txt: line i names the key of scan code i. Without the file no name is known.
struct KeyNameTable {
    bool loaded = false;
    std::string names[kKeyNameCount];

    // Reads the first 89 lines of the file; lines past its end give empty names.
    void Load(const char* path);
    // The scan code of a name, compared whole; -1 when no key has it.
    int32_t Find(const std::string& name) const;
};

extern KeyNameTable g_KeyNames;

// The text of one action line: its name, a space and its argument.
void FormatMacroAction(std::string& line, const MacroAction& action);
// The inverse: an unknown action name, or a skill or spell that is not in its table, gives a
// NULL action.
void ParseMacroAction(const std::string& line, MacroAction& action);

// The lines of a text: a line ends at CR or LF, and a CR LF or LF CR pair is one line end; a
// last line without a line end is a line too.
std::vector<std::string> SplitMacroLines(const std::string& text);
// The tokens of a line between single spaces; the empty tokens of runs of spaces are skipped.
std::vector<std::string> SplitMacroTokens(const std::string& line);
// The tokens from first on, joined with single spaces.
std::string JoinMacroTokens(const std::vector<std::string>& tokens, size_t first, size_t end);
