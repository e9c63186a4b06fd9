// After each input of the seed corpus of the macros target, which keeps the application object,
// its macro list and the key-name table from one input to the next, a keynames.txt naming three
// keys and a macros.txt binding two of them give the key names, the macros and their actions
// they give when they come first, and the program folder ends as it ends then: no input leaves
// a key name, a macro or a file behind for the next.
#include <cstdio>
#include <map>
#include <string>

#include "FuzzProgramFolder.h"
#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "ingame/Macros.h"
#include "shell/CApp.h"

namespace {

// The second half of the input: two macros of the probe's keys and one of a key it does not
// name, which is skipped.
const std::string kMacros =
    "F1 1 0 1\r\n"
    "Say hello  there\r\n"
    "Walk NE\r\n"
    "########\r\n"
    "Num 7 0 1 0\r\n"
    "Open Backpack\r\n"
    "CastSpell Kindle\r\n"
    "UseSkill Nothing\r\n"
    "########\r\n"
    "Zed 0 0 0\r\n"
    "Bow\r\n"
    "########\r\n";

// The first half names the keys; as macro text it is one entry of an unknown key, ended by
// the line of '#'. A key named with x's makes the half end just there.
std::string ProbeInput() {
    std::string keys = "Esc\r\nF1\r\nNum 7\r\n";
    const std::string end = "########\r\n";
    keys += std::string(kMacros.size() - keys.size() - end.size() - 2, 'x') + "\r\n" + end;
    return keys + kMacros;
}

struct Reached {
    // The key-name table, a line per name.
    std::string keyNames;
    // A line per macro: its key and modifiers, then its actions as macros.txt spells them.
    std::string macros;
    std::map<std::string, std::string> files;
};

Reached RunProbe() {
    static const std::string input = ProbeInput();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    Reached reached;
    reached.keyNames = g_KeyNames.loaded ? "loaded\n" : "not loaded\n";
    for (const std::string& name : g_KeyNames.names) reached.keyNames += name + "\n";
    std::string line;
    for (const MacroRecord* m = g_App->macros; m; m = m->next) {
        reached.macros += std::to_string(m->vk) + " " + std::to_string(m->keyData >> 16) + " " +
                          std::to_string(m->ctrl) + std::to_string(m->alt) +
                          std::to_string(m->shift) + ":";
        for (int32_t a = 0; a < m->count && a < kMaxMacroActions; ++a) {
            FormatMacroAction(line, m->actions[a]);
            reached.macros += " [" + line + "]";
        }
        reached.macros += "\n";
    }
    reached.macros += std::to_string(g_App->macroCount) + " macros\n";
    reached.files = FolderFiles(FuzzProgramFolder().Path());
    return reached;
}

// Whether the probe's own files took: F1 as key 1 with Ctrl and Shift, Num 7 as key 2 with
// Alt, their actions in order, the unknown key's macro skipped.
bool ReachesItsMacros(const Reached& reached) {
    const MacroRecord* first = g_App->macros;
    const MacroRecord* second = first ? first->next : nullptr;
    return g_App->macroCount == 2 && second && !second->next && first->keyData == 1u << 16 &&
           first->ctrl == 1 && first->alt == 0 && first->shift == 1 && first->count == 2 &&
           first->actions[0].code == kMacroSay && first->actions[0].text == "hello there" &&
           first->actions[1].code == kMacroWalk && first->actions[1].argument == 2 &&
           second->keyData == 2u << 16 && second->alt == 1 && second->count == 3 &&
           second->actions[0].code == kMacroOpen && second->actions[0].argument == 7 &&
           second->actions[1].code == kMacroCastSpell && second->actions[1].argument == 0 &&
           second->actions[2].code == kMacroNull && g_KeyNames.names[2] == "Num 7" &&
           g_KeyNames.names[5].empty() && reached.files.count("macros.txt") == 1;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    if (!ReachesItsMacros(alone)) {
        std::fprintf(stderr, "alone: the probe's macros did not load\n%s", alone.macros.c_str());
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            bool held = SameAsAlone(after.keyNames, alone.keyNames, when, "the key names");
            if (!SameAsAlone(after.macros, alone.macros, when, "the macros")) {
                std::fprintf(stderr, "%s", after.macros.c_str());
                held = false;
            }
            return SameFoldersAsBefore(after.files, alone.files, when) && held;
        },
        "the probe's keys and macros load");
}
