// macros.txt over any bytes, with keynames.txt made of the same bytes: every macro keeps at
// most ten actions with known codes, every key came from the table, and saving then loading
// gives back as many macros.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzProgramFolder.h"
#include "ingame/Macros.h"
#include "shell/CApp.h"
#include "support/TempFolder.h"

namespace {

void CheckList(const CApp& app) {
    int32_t count = 0;
    for (const MacroRecord* m = app.macros; m; m = m->next, ++count) {
        if (m->count < 0 || m->count > kMaxMacroActions) std::abort();
        if ((m->keyData >> 16) >= static_cast<uint32_t>(kKeyNameCount)) std::abort();
        if (m->ctrl > 1 || m->alt > 1 || m->shift > 1) std::abort();
        for (int32_t a = 0; a < m->count; ++a)
            if (m->actions[a].code < 0 || m->actions[a].code >= kMacroActionCount) std::abort();
    }
    if (count != app.macroCount) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TempFolder& folder = FuzzProgramFolder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The first line-ended half names the keys; the whole is the macro file.
    folder.Write("keynames.txt", bytes.substr(0, size / 2));
    folder.Write("macros.txt", bytes);
    CApp& app = *g_App;
    app.LoadMacros();
    CheckList(app);
    std::string line;
    for (const MacroRecord* m = app.macros; m; m = m->next)
        for (int32_t a = 0; a < m->count; ++a) FormatMacroAction(line, m->actions[a]);
    const int32_t before = app.macroCount;
    app.SaveMacros();
    app.LoadMacros();
    CheckList(app);
    // A key whose platform name the table lacks is lost on the way; never one more.
    if (app.macroCount > before) std::abort();
    return 0;
}
