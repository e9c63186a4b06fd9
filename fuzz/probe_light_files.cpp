// After each input of the seed corpus of the light-files target, which keeps the application
// object and its folder from one input to the next, an input of two lights finds no light mapped
// when it starts, and its files give the same lights, and the same pass over them, as when it
// comes first; the folder holds what it held then: no input leaves a mapping or a file behind.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/LightFile.h"
#include "shell/CApp.h"
#include "world/BackBufferRing.h"
#include "world/LightFiles.h"
#include "world/LightPass.h"

namespace {

constexpr Rect kLit = {96, 96, 112, 112};

// The index length, lightidx.mul with lights 0 (3 x 2) and 1 (2 x 2), then light.mul.
std::string ProbeInput() {
    const fixtures::IndexedPairBytes pair =
        fixtures::BuildIndexedPair({fixtures::LightEntry(3, 2, {10, 20, 30, -5, 0, 31}),
                                    fixtures::LightEntry(2, 2, {1, 2, 3, 4})});
    std::string input;
    fixtures::PutU16(input, static_cast<uint16_t>(pair.index.size()));
    return input + pair.index + pair.data;
}

struct Reached {
    bool mappedAtStart = false;
    std::map<uint32_t, std::string> lights;  // by id: width, height and levels
    std::vector<uint16_t> lit;               // the pixels of kLit after the pass
    std::map<std::string, std::string> files;
};

Reached RunProbe() {
    Reached reached;
    for (uint32_t id = 0; id < kLightIds; ++id) reached.mappedAtStart |= bool(GetLight(id));
    const std::string input = ProbeInput();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());

    // The lights of the files the input left, mapped as the target maps them.
    LoadLight();
    std::vector<LightSpot> spots;
    for (uint32_t id = 0; id < kLightIds; ++id)
        if (const LightPicture light = GetLight(id)) {
            reached.lights[id] = std::to_string(light.width) + "x" + std::to_string(light.height) +
                                 " " +
                                 std::string(reinterpret_cast<const char*>(light.levels),
                                             size_t(light.width) * size_t(light.height));
            spots.push_back({kLit.left + 2 * int32_t(id), kLit.top + 3, id});
        }
    static std::vector<uint16_t> frame;
    frame.assign(kRingSize, 0x7FFF);
    ApplyLightLevels(frame.data(), kLit, 10, spots.data(), static_cast<int32_t>(spots.size()),
                     PixelFormat::Rgb555);
    for (int32_t y = kLit.top; y < kLit.bottom; ++y)
        for (int32_t x = kLit.left; x < kLit.right; ++x)
            reached.lit.push_back(frame[y * kViewWidth + x]);
    UnloadLight();
    reached.files = FolderFiles(g_App->installFolder);
    return reached;
}

bool Report(const std::string& when, const Reached& reached) {
    if (reached.mappedAtStart)
        std::fprintf(stderr, "%s a light is mapped when the input starts\n", when.c_str());
    return !reached.mappedAtStart;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    bool shaded = false;
    for (uint16_t pixel : alone.lit) shaded = shaded || pixel != alone.lit.front();
    if (!Report("alone", alone) || alone.lights.size() != 2 || !shaded) {
        std::fprintf(stderr, "alone: the input's lights do not shine\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            bool held = SameAsAlone(after.lights, alone.lights, when, "the lights");
            held = SameAsAlone(after.lit, alone.lit, when, "the light pass") && held;
            held = SameFoldersAsBefore(after.files, alone.files, when) && held;
            return Report(when, after) && held;
        },
        "the probe's lights shine");
}
