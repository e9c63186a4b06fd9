// The small fixed tables read at start, animinfo.mul, palette.mul and chardata.mul, over any
// bytes: every body's frame counts are the file's two bytes or the defaults (4 walk, 2 run
// frames), the palette holds the file's first 768 bytes with the rest black, and the five
// speech and five emote hues are the file's first ten u16 or the defaults (690, 549).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzProgramFolder.h"
#include "platform/headless/Headless.h"
#include "shell/AnimInfo.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TempFolder& folder = FuzzProgramFolder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    folder.Write("animinfo.mul", bytes);
    folder.Write("palette.mul", bytes);
    folder.Write("chardata.mul", bytes);
    g_App.Construct();  // reads chardata.mul
    for (size_t i = 0; i < 2 * kCharacterSlots; ++i) {
        const bool inFile = 2 * i + 1 < size;
        const uint16_t want = inFile ? static_cast<uint16_t>(data[2 * i] | data[2 * i + 1] << 8)
                                     : (i < kCharacterSlots ? 690 : 549);
        const uint16_t got = i < kCharacterSlots ? g_App->slotSpeechHues[i]
                                                 : g_App->slotEmoteHues[i - kCharacterSlots];
        if (got != want) std::abort();
    }

    ReadAnimInfo(folder.File("animinfo.mul"));
    for (uint32_t body = 0; body <= kAnimInfoBodies; ++body) {
        const AnimInfo info = GetAnimInfo(body);
        const bool inFile = body < kAnimInfoBodies && 2 * body + 1 < size;
        const int8_t walk = inFile ? static_cast<int8_t>(data[2 * body]) : 4;
        const int8_t run = inFile ? static_cast<int8_t>(data[2 * body + 1]) : 2;
        if (info.walkFrames != walk || info.runFrames != run) std::abort();
    }

    g_Display.Construct();
    for (size_t i = 0; i < 768; ++i)
        if (g_Display->paletteColours[i] != (i < size ? data[i] : 0)) std::abort();
    g_Display.Destroy();
    return 0;
}
