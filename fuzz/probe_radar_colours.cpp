// After each input of the seed corpus of the radar-colours target, a radar over a radarcol.mul
// that colours land tile 3 red and a map whose first blocks hold land tile 3 everywhere shows
// the same picture as when it comes first, and both folders hold what they held before the
// corpus: no input leaves its files or the terrain map's state behind for the next.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FuzzDataFolders.h"
#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "ingame/CRadarGump.h"
#include "world/CWorldMap.h"

namespace {

struct Reached {
    std::vector<uint16_t> picture;
    // Every file of both folders, with its bytes, as the probe found them.
    std::map<std::string, std::string> files;
};

// The map's blocks up to (1, 1), every cell land tile 3 at z 0: the radar around (8, 8) lies
// within them.
std::string MapFile() {
    std::string block(4, '\0');
    for (int32_t cell = 0; cell < 64; ++cell) block += std::string("\3\0\0", 3);
    std::string map;
    for (int32_t b = 0; b <= MapBlockNumber(1, 1); ++b) map += block;
    return map;
}

Reached RunProbe() {
    Reached reached;
    FuzzDataFolders& folders = FuzzDataFolders::Get(true);
    reached.files = folders.Files();
    static const std::string map = MapFile();
    folders.Write("radarcol.mul", std::string("\0\0\0\0\0\0\x00\x7C", 8));
    folders.Write("map0.mul", map);
    for (const char* name : {"staidx0.mul", "statics0.mul"}) folders.Write(name, "");
    folders.Open();
    g_WorldMap.Construct();
    g_WorldMap->centreX = 8;
    g_WorldMap->centreY = 8;
    {
        CRadarGump radar(0, 0, 5010);
        radar.Render();
        if (radar.composed)
            reached.picture.assign(radar.composed->Pixels(),
                                   radar.composed->Pixels() + radar.composed->PixelCount());
    }
    g_WorldMap.Destroy();
    folders.EndInput();
    return reached;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    // The first input writes the radar's frame art.
    const uint8_t first[10] = {};
    LLVMFuzzerTestOneInput(first, sizeof first);
    const Reached alone = RunProbe();
    bool red = false;
    for (uint16_t pixel : alone.picture) red = red || pixel == 0x7C00 || pixel == 0xF800;
    if (!red) {
        std::fprintf(stderr, "alone: the radar shows no red land\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            const bool held = SameAsAlone(after.picture, alone.picture, when, "the radar picture");
            return SameFoldersAsBefore(after.files, alone.files, when) && held;
        },
        "the radar shows its picture");
}
