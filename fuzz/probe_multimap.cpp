// After each input of the seed corpus of the course-map target, which keeps the hue table and
// its program folder from one input to the next, a small world picture counts the same land
// and draws the same pixels as when it comes first, and the folder holds what it held then: no
// input leaves a hue or a file behind for the next.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "ingame/CHues.h"
#include "ingame/MultiMap.h"
#include "shell/CApp.h"

namespace {

constexpr uint16_t kUndrawn = 0x1234;

// The whole world as a 4 x 2 picture of an 8 x 4 file whose runs are: 5 land, 3 skipped (to the
// end of row 0), 8 land (row 1), 8 skipped (row 2), 2 land. Each cell covers 2 x 2 file pixels.
constexpr uint8_t kProbe[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x00, 0x10, 4, 2,  // area
                              0x08, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,        // file size
                              0x85, 0x03, 0x88, 0x08, 0x82};                         // runs

struct Reached {
    std::vector<uint8_t> counts;
    int32_t max = 0;
    std::vector<uint16_t> picture;
    std::vector<uint16_t> ramp;  // the colours of the hue entry the picture is drawn in
    std::map<std::string, std::string> files;
};

Reached RunProbe() {
    LLVMFuzzerTestOneInput(kProbe, sizeof kProbe);
    Reached reached;
    const WorldPictureArea area{0, 0, 5120, 4096, 4, 2};
    LandCounts land;
    if (LoadWorldPicture(area, land)) {
        Bitmap16 picture(4, 2);
        for (int32_t i = 0; i < 8; ++i) picture.Pixels()[i] = kUndrawn;
        DrawWorldPicture(picture, 0, 0, area, land);
        reached.picture.assign(picture.Pixels(), picture.Pixels() + 8);
    }
    reached.counts = land.counts;
    reached.max = land.max;
    const HueEntry* hue = g_Hues->Entry(348);
    reached.ramp.assign(std::begin(hue->colours), std::end(hue->colours));
    reached.files = FolderFiles(g_App->installFolder);
    return reached;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    const std::vector<uint8_t> counts = {4, 4, 3, 2, 2, 0, 0, 0};
    if (alone.counts != counts || alone.max != 4 || alone.picture.size() != 8 ||
        alone.picture[0] == kUndrawn || alone.picture[5] != kUndrawn) {
        std::fprintf(stderr, "alone: the picture is not the probe's\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            bool held = SameAsAlone(after.counts, alone.counts, when, "the land counts");
            held = SameAsAlone(after.max, alone.max, when, "the highest count") && held;
            held = SameAsAlone(after.picture, alone.picture, when, "the picture") && held;
            held = SameAsAlone(after.ramp, alone.ramp, when, "the picture's hue") && held;
            return SameFoldersAsBefore(after.files, alone.files, when) && held;
        },
        "the probe's picture is drawn");
}
