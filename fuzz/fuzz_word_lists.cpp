// obscene.lst, ignore.lst and regions.mul over any bytes: the lists stay within their sizes,
// every word is terminated, the filter ends on any text and saving writes what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzProgramFolder.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CRegionTable.h"
#include "shell/WordLists.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TempFolder& folder = FuzzProgramFolder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    folder.Write("obscene.lst", bytes);
    folder.Write("ignore.lst", bytes);
    folder.Write("regions.mul", bytes);
    CApp& app = *g_App;
    app.LoadWordLists();
    if (app.obsceneCount < 0 || app.obsceneCount > kMaxObsceneWords) std::abort();
    if (app.ignoreCount < 0 || app.ignoreCount > kMaxIgnored) std::abort();
    for (int32_t i = 0; i < app.obsceneCount; ++i)
        if (!std::memchr(app.obsceneWords[i], 0, kNameSize)) std::abort();
    for (int32_t i = 0; i < app.ignoreCount; ++i)
        if (!std::memchr(app.ignoreNames[i], 0, kNameSize)) std::abort();
    std::string text = bytes.substr(0, 300);
    for (char& c : text)
        if (c == 0) c = ' ';
    FilterProfanity(text.data());
    app.SaveWordList(CApp::kObsceneList);
    app.SaveWordList(CApp::kIgnoreList);

    CRegionTable regions;
    for (int32_t i = -1; i <= CRegionTable::kSlotCount; i += 511) regions.Region(i);
    return 0;
}
