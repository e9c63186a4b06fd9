#pragma once
// macros.txt and default.mac: entries of a header line (key name, then Ctrl, Alt and Shift as
// numbers), one line per action and a line of eight '#'.
#include <cstdint>
#include <string>
#include <vector>

#include "ingame/Macros.h"

struct MacroFileEntry {
    int32_t scanCode = 0;
    uint32_t ctrl = 0, alt = 0, shift = 0;
    int32_t count = 0;
    MacroAction actions[kMaxMacroActions];
};

// The entries of a macro file's text in file order. An entry whose key name is not in the
// table is skipped up to its '#' line; action lines past the tenth are skipped as well.
std::vector<MacroFileEntry> ReadMacroEntries(const std::string& text, const KeyNameTable& keys);

// The whole of a file of a folder; false when it does not open.
bool ReadFolderFile(const char* folder, const char* name, std::string& text);
