/*
 * Holds the name tables of macros and converts between actions and lines of text.
 * FormatMacroAction writes an action through these tables, and ParseMacroAction splits a line into
 * tokens and searches the same tables to get the numbers back. The line splitter serves both the
 * macro text and the key name table, where a line's position is the scan code. The tables are
 * indexed by the enum values, so the order of both must stay in step.
 */
#include "ingame/Macros.h"

#include <cstdio>

#include "ingame/SkillTables.h"
#include "ingame/SpellTables.h"

// Indexed by MacroActionCode. These words are also what a macro file holds, so renaming one makes
// lines saved earlier parse as NULL actions.
const char* const kMacroActionNames[kMacroActionCount] = {
    "NULL",      "Say",        "Emote",    "Walk",     "War/Peace", "Paste",     "Open",
    "Close",     "Minimize",   "Maximize", "OpenDoor", "UseSkill",  "LastSkill", "CastSpell",
    "LastSpell", "LastObject", "Bow",      "Salute",   "QuitGame",
};

// The index is Walk's argument, which is passed on as it is when the macro runs; the display names
// below must keep the same order.
const char* const kMacroDirectionNames[kMacroDirectionCount] = {"NW", "N", "NE", "E",
                                                                "SE", "S", "SW", "W"};

const char* const kMacroDirectionDisplayNames[kMacroDirectionCount] = {
    "NW (top)",    "N (topright)",   "NE (right)", "E (bottomright)",
    "SE (bottom)", "S (bottomleft)", "SW (left)",  "W (topleft)",
};

// Indexed by MacroWindowKind; the names are single words because the parser reads just one token
// for them.
const char* const kMacroWindowKindNames[kMacroWindowKindCount] = {
    "Configuration", "Paperdoll",     "Status",   "Journal",  "Skills",
    "Spellbook",     "FightingStyle", "Backpack", "Overview",
};

KeyNameTable g_KeyNames;

void DeleteMacroList(MacroRecord* head) {
    while (head) {
        // The link is read before the delete, since it lies in the record being freed.
        MacroRecord* next = head->next;
        delete head;
        head = next;
    }
}

std::vector<std::string> SplitMacroLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // Only a different second character is swallowed, so equal ones still make blank lines:
        // "a\r\n\r\nb" gives "a", an empty line and "b".
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c)
            ++i;
        lines.push_back(std::move(line));
        // A string that was moved from has no certain content, so it is emptied before the next
        // line is gathered.
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> SplitMacroTokens(const std::string& line) {
    std::vector<std::string> tokens;
    size_t start = 0;
    // At start equal to the size the search finds nothing, no token is added and start moves past
    // the end, which stops the loop.
    while (start <= line.size()) {
        size_t space = line.find(' ', start);
        if (space == std::string::npos) space = line.size();
        // In "Say  hi" the second space is found at its own start position, so nothing is added
        // and the scan goes on to "hi".
        if (space > start) tokens.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return tokens;
}

// The end is exclusive and held to the number of tokens. Runs of spaces in the line that was split
// come back as one space.
std::string JoinMacroTokens(const std::vector<std::string>& tokens, size_t first, size_t end) {
    std::string joined;
    for (size_t i = first; i < end && i < tokens.size(); ++i) {
        if (i > first) joined += ' ';
        joined += tokens[i];
    }
    return joined;
}

void KeyNameTable::Load(const char* path) {
    // Cleared before the file is opened, so a failed load leaves no names of an earlier one
    // behind.
    for (std::string& name : names) name.clear();
    loaded = false;
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return;
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    loaded = true;
    std::vector<std::string> lines = SplitMacroLines(text);
    // Names past the table's 89 places are ignored; blank lines keep their place, as dropping one
    // would shift the scan codes after it.
    for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(kKeyNameCount); ++i)
        names[i] = std::move(lines[i]);
}

int32_t KeyNameTable::Find(const std::string& name) const {
    // Places without a name hold empty strings, so an empty name would otherwise match the first
    // of them.
    if (!loaded || name.empty()) return -1;
    for (int32_t i = 0; i < kKeyNameCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

namespace {

// The position of a name among the first count of a table; -1 when it is not there.
int32_t IndexOf(const char* const* table, int32_t count, const std::string& name) {
    for (int32_t i = 0; i < count; ++i)
        if (name == table[i]) return i;
    return -1;
}

int32_t SkillIndexOf(const std::string& name) {
    // Slots without a name are passed over, and both bounds are needed to stay inside the table
    // when SkillCount is larger than it.
    for (int32_t i = 0; i < SkillCount && i < kMaxSkills; ++i)
        if (SkillNames[i][0] && name == SkillNames[i]) return i;
    return -1;
}

int32_t SpellIndexOf(const std::string& name) {
    // The first empty entry ends the table. SpellName counts from 1 while the result counts from
    // 0.
    for (int32_t i = 0; i < kSpellCount && SpellTable[i][0]; ++i)
        if (name == SpellName(i + 1)) return i;
    return -1;
}

// An index outside the table gives an empty string, so the line is written without an argument.
const char* Entry(const char* const* table, int32_t count, int32_t index) {
    return index >= 0 && index < count ? table[index] : "";
}

}  // namespace

void FormatMacroAction(std::string& line, const MacroAction& action) {
    // A code outside the table is written as NULL instead of reading past the names.
    const int32_t code = action.code >= 0 && action.code < kMacroActionCount ? action.code : 0;
    line = kMacroActionNames[code];
    // The space is written for actions without an argument too; the tokenizer drops it on reading.
    line += ' ';
    const int32_t arg = action.argument;
    switch (code) {
        case kMacroSay:
        case kMacroEmote:
            line += action.text;
            break;
        case kMacroWalk:
            line += Entry(kMacroDirectionNames, kMacroDirectionCount, arg);
            break;
        case kMacroOpen:
        case kMacroClose:
        case kMacroMinimize:
        case kMacroMaximize:
            line += Entry(kMacroWindowKindNames, kMacroWindowKindCount, arg);
            break;
        case kMacroUseSkill:
            if (arg >= 0 && arg < kMaxSkills) line += SkillNames[arg];
            break;
        case kMacroCastSpell:
            line += SpellName(arg + 1);
            break;
        default:
            break;
    }
}

void ParseMacroAction(const std::string& line, MacroAction& action) {
    // Reset first, so that each early return below leaves a NULL action and not the old content.
    action = MacroAction{};
    const std::vector<std::string> tokens = SplitMacroTokens(line);
    if (tokens.empty()) return;
    // The search skips entry 0 and the 1 is added back: "Say" is found at 0 and gives 1, while a
    // miss gives -1 + 1 = 0, which is kMacroNull.
    const int32_t code = IndexOf(kMacroActionNames + 1, kMacroActionCount - 1, tokens[0]) + 1;
    const std::string next = tokens.size() > 1 ? tokens[1] : std::string();
    // Spoken text and the names of skills and spells may hold spaces, so they take all the tokens
    // after the action's name.
    const std::string rest = JoinMacroTokens(tokens, 1, tokens.size());
    int32_t arg = 0;
    switch (code) {
        case kMacroSay:
        case kMacroEmote:
            action.text = rest;
            break;
        case kMacroWalk:
            arg = IndexOf(kMacroDirectionNames, kMacroDirectionCount, next);
            break;
        case kMacroOpen:
        case kMacroClose:
        case kMacroMinimize:
        case kMacroMaximize:
            arg = IndexOf(kMacroWindowKindNames, kMacroWindowKindCount, next);
            break;
        case kMacroUseSkill:
        case kMacroCastSpell:
            // A skill or spell that is not known would run another one: the action does nothing.
            arg = code == kMacroUseSkill ? SkillIndexOf(rest) : SpellIndexOf(rest);
            if (arg < 0) return;
            break;
        default:
            break;
    }
    action.code = code;
    // A direction or window kind that is not in its table is stored as 0, the table's first entry.
    action.argument = arg < 0 ? 0 : arg;
}
