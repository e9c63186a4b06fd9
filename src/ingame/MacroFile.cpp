/*
 * Reads and writes the player's macros as text. LoadMacros fills the name tables, frees the old
 * list, has ReadMacroEntries turn macros.txt into entries and appends a record for each one in
 * file order. SaveMacros walks the same list and writes the form that ReadMacroEntries takes back.
 * Key names are the link between file and keyboard, so the key name table must be loaded before an
 * entry is parsed.
 */
#include "ingame/MacroFile.h"

#include <cstdio>
#include <cstdlib>

#include "ingame/SkillTables.h"
#include "platform/Files.h"
#include "platform/KeyNames.h"
#include "shell/CApp.h"

namespace {

constexpr uint32_t kNewFileMode = 0644;
constexpr size_t kKeyNameBufferSize = 20;  // the platform's key name: 19 characters

// One leading '#' is enough to close an entry, whatever the length of the line.
bool IsEndLine(const std::string& line) {
    return !line.empty() && line[0] == '#';
}

// A header: the last three tokens are the modifiers, the tokens before them the key name,
// which may hold spaces ("Num 7").
bool ParseHeader(const std::string& line, const KeyNameTable& keys, MacroFileEntry& entry) {
    // "Num 7 1 0 0" gives five tokens: the first two join to "Num 7", and the rest set Ctrl on,
    // Alt and Shift off. Fewer than four tokens cannot hold a name and three modifiers.
    const std::vector<std::string> tokens = SplitMacroTokens(line);
    if (tokens.size() < 4) return false;
    const size_t n = tokens.size();
    entry.scanCode = keys.Find(JoinMacroTokens(tokens, 0, n - 3));
    if (entry.scanCode < 0) return false;
    entry.ctrl = std::atoi(tokens[n - 3].c_str()) != 0;
    entry.alt = std::atoi(tokens[n - 2].c_str()) != 0;
    entry.shift = std::atoi(tokens[n - 1].c_str()) != 0;
    return true;
}

}  // namespace

std::vector<MacroFileEntry> ReadMacroEntries(const std::string& text, const KeyNameTable& keys) {
    std::vector<MacroFileEntry> entries;
    const std::vector<std::string> lines = SplitMacroLines(text);
    size_t i = 0;
    while (i < lines.size()) {
        const std::string& header = lines[i++];
        if (header.empty() || IsEndLine(header)) continue;
        MacroFileEntry entry;
        const bool known = ParseHeader(header, keys, entry);
        // The lines of an unknown key are still consumed up to the '#', or its actions would be
        // taken for headers.
        for (; i < lines.size() && !IsEndLine(lines[i]); ++i) {
            if (!known || lines[i].empty() || entry.count >= kMaxMacroActions) continue;
            // A line that parses to a NULL action still takes one of the ten places.
            ParseMacroAction(lines[i], entry.actions[entry.count++]);
        }
        // An entry that the end of the text cuts off has no '#' line to step over and is kept all
        // the same.
        if (i < lines.size()) ++i;  // the '#' line
        if (known) entries.push_back(std::move(entry));
    }
    return entries;
}

bool ReadFolderFile(const char* folder, const char* name, std::string& text) {
    text.clear();
    const std::string path = platform::FindFileNoCase(folder, name);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    return true;
}

void CApp::LoadMacros() {
    // Skill and key names come first: parsing looks both up, and an entry with an unknown key is
    // dropped.
    if (SkillCount > 0) LoadSkillNames();
    g_KeyNames.Load(platform::FindFileNoCase(installFolder, "keynames.txt").c_str());
    // The old list goes before the file is opened, so a missing macros.txt leaves no macros.
    DeleteMacroList(macros);
    macros = nullptr;
    macroCount = 0;
    std::string text;
    if (!ReadFolderFile(installFolder, "macros.txt", text)) return;
    // Points at the link to fill next, first the list head itself, so records are appended without
    // a special case for an empty list.
    MacroRecord** tail = &macros;
    for (MacroFileEntry& entry : ReadMacroEntries(text, g_KeyNames)) {
        auto* record = new MacroRecord;
        record->vk = platform::VirtualKeyOfScanCode(static_cast<uint32_t>(entry.scanCode));
        // Scan code 30 becomes 0x1E0000, the form from which SaveMacros gets the key's name back.
        record->keyData = static_cast<uint32_t>(entry.scanCode) << 16;
        record->ctrl = entry.ctrl;
        record->alt = entry.alt;
        record->shift = entry.shift;
        record->count = entry.count;
        for (int32_t a = 0; a < entry.count; ++a) record->actions[a] = std::move(entry.actions[a]);
        *tail = record;
        tail = &record->next;
        ++macroCount;
    }
}

void CApp::SaveMacros() {
    std::string out, line;
    for (const MacroRecord* m = macros; m; m = m->next) {
        char name[kKeyNameBufferSize];
        platform::KeyNameText(m->keyData, name, sizeof name);
        char header[64];
        std::snprintf(header, sizeof header, "%s %d %d %d\r\n", name, m->ctrl ? 1 : 0,
                      m->alt ? 1 : 0, m->shift ? 1 : 0);
        out += header;
        for (int32_t a = 0; a < m->count && a < kMaxMacroActions; ++a) {
            FormatMacroAction(line, m->actions[a]);
            out += line;
            out += "\r\n";
        }
        out += "########\r\n";
    }
    // The whole text is built before the file is touched.
    platform::ReplaceFileContents(platform::FindFileNoCase(installFolder, "macros.txt"), out,
                                  kNewFileMode);
}
