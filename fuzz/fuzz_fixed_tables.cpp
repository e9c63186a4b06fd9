// The small fixed tables read at start, animinfo.mul and palette.mul, over any bytes: every
// body's frame counts are the file's two bytes or the defaults (4 walk, 2 run frames), and the
// palette holds the file's first 768 bytes with the rest black.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/headless/Headless.h"
#include "shell/AnimInfo.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder folder;
    if (!g_App.Exists()) {
        headless::SettingsStore()["ExePath"] = folder.Path() + "/veldrun";
        g_App.Construct();
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    folder.Write("animinfo.mul", bytes);
    folder.Write("palette.mul", bytes);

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
