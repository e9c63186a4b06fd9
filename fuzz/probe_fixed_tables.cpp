// After each input of the seed corpus of the fixed-tables target, which keeps the application
// object, the animation-info table and its program folder from one input to the next, six bytes
// written as animinfo.mul, palette.mul and chardata.mul give the same speech and emote hues,
// frame counts and palette as when they come first, and the folder holds what it held then: no
// input leaves a hue, a body's counts, a colour or a file behind for the next.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "shell/AnimInfo.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"

namespace {

// Three hues, three bodies' counts and two colours; the rest of each table takes its defaults.
constexpr uint8_t kProbe[] = {0x05, 0x03, 0x07, 0x01, 0x02, 0x09};

struct Reached {
    std::vector<uint16_t> hues;   // the five speech hues, then the five emote hues
    std::vector<int32_t> frames;  // walk and run frames of every body, and of one past them
    std::vector<uint8_t> palette;
    std::map<std::string, std::string> files;
};

Reached RunProbe() {
    LLVMFuzzerTestOneInput(kProbe, sizeof kProbe);
    Reached reached;
    for (size_t i = 0; i < kCharacterSlots; ++i) reached.hues.push_back(g_App->slotSpeechHues[i]);
    for (size_t i = 0; i < kCharacterSlots; ++i) reached.hues.push_back(g_App->slotEmoteHues[i]);
    for (uint32_t body = 0; body <= kAnimInfoBodies; ++body) {
        const AnimInfo info = GetAnimInfo(body);
        reached.frames.push_back(info.walkFrames);
        reached.frames.push_back(info.runFrames);
    }
    // The display the program makes next reads the palette the input left.
    g_Display.Construct();
    reached.palette.assign(g_Display->paletteColours, g_Display->paletteColours + 768);
    g_Display.Destroy();
    reached.files = FolderFiles(g_App->installFolder);
    return reached;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    const bool read = alone.hues[0] == 0x0305 && alone.hues[2] == 0x0902 && alone.hues[3] == 690 &&
                      alone.hues[5] == 549 && alone.frames[2] == 7 && alone.frames[3] == 1 &&
                      alone.frames[6] == 4 && alone.frames[7] == 2 && alone.palette[5] == 9 &&
                      alone.palette[6] == 0;
    if (!read) {
        std::fprintf(stderr, "alone: the tables are not the probe's\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            bool held = SameAsAlone(after.hues, alone.hues, when, "the hues");
            held = SameAsAlone(after.frames, alone.frames, when, "the frame counts") && held;
            held = SameAsAlone(after.palette, alone.palette, when, "the palette") && held;
            return SameFoldersAsBefore(after.files, alone.files, when) && held;
        },
        "the fixed tables are the probe's");
}
