// lightidx.mul and light.mul over any bytes (a u16 splits the input between them): every light
// given out lies inside light.mul, and the light pass over it stays inside the view. The pass
// lights one dirty rectangle, as a redraw does, with spots that reach across its edges: the
// whole view would cost twenty times as long for no more code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/Rect.h"
#include "support/TempFolder.h"
#include "world/BackBufferRing.h"
#include "world/LightFiles.h"
#include "world/LightPass.h"

namespace {

constexpr Rect kLit = {200, 160, 360, 280};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder folder;
    static const std::vector<uint16_t> blank(kRingSize, 0x7FFF);
    static std::vector<uint16_t> frame(kRingSize);
    if (!g_App.Exists()) {
        g_App.Construct();
        std::strcpy(g_App->installFolder, (folder.Path() + "/").c_str());
    }
    if (size < 2) return 0;
    const size_t indexBytes = std::min<size_t>(size - 2, data[0] | size_t(data[1]) << 8);
    const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);
    folder.Write("lightidx.mul", input.substr(0, indexBytes));
    folder.Write("light.mul", input.substr(indexBytes));
    LoadLight();
    std::vector<LightSpot> spots;
    for (uint32_t id = 0; id <= kLightIds; ++id) {
        const LightPicture light = GetLight(id);
        if (!light) continue;
        if (light.width <= 0 || light.height <= 0) std::abort();
        spots.push_back(
            {kLit.left - 40 + int32_t(id * 37 % 240), kLit.top - 40 + int32_t(id * 53 % 200), id});
    }
    std::memcpy(frame.data(), blank.data(), kRingSize * sizeof(uint16_t));
    ApplyLightLevels(frame.data(), kLit, 10, spots.data(), static_cast<int32_t>(spots.size()),
                     PixelFormat::Rgb555);
    UnloadLight();
    return 0;
}
