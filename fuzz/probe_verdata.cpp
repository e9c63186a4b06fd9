// After each input of the seed corpus of the version-overlay target, which keeps its tile-data,
// animation-data and font tables from one input to the next, a verdata.mul that patches one
// land group, one item group, one animation-data group and one font leaves the tables just as
// it does when it comes first, and the program folder holds what it held then: no input leaves
// a patch in the tables, or a file, behind for the next.
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "fixtures/FontsFile.h"
#include "fixtures/TileDataFile.h"
#include "fixtures/VerDataFile.h"
#include "shell/CApp.h"
#include "world/CAnimData.h"
#include "world/CFontTable.h"
#include "world/TileData.h"

namespace {

// Record 3 of land group 5, record 2 of item group 7, entry 1 of animation-data group 9.
constexpr int32_t kProbeLand = 5 * 32 + 3;
constexpr int32_t kProbeItem = 7 * 32 + 2;
constexpr int32_t kProbeAnim = 9 * 8 + 1;
constexpr uint32_t kProbeFont = 4;

std::string ProbeInput() {
    FixtureFont font;
    font['A'] = SolidGlyph(6, 9, 0, 0x7FFF);
    return fixtures::BuildVerData({
        {30, 5, LandGroup(0, {{3, {0x40, 77, "probe land"}}})},
        {30, 512 + 7, ItemGroup(0, {{2, {0x200, 3, 4, 5, 6, 7, 8, 9, "probe item"}}})},
        {31, 9, AnimGroup(0, {{1, {"\1\2\3", 0, 3, 5, 0}}})},
        {33, kProbeFont, FontRecord(font)},
    });
}

std::string Name(const char (&name)[20]) {
    return std::string(name, strnlen(name, sizeof name));
}

// Every record and font that differs from the tables as made, by id, with its fields.
struct Reached {
    std::map<int32_t, std::string> land, items, anims;
    std::map<int32_t, int32_t> fontWidths;  // the width of "AAA", for each font present
    std::map<std::string, std::string> files;
};

Reached RunProbe() {
    const std::string input = ProbeInput();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    Reached reached;
    const AnimDataEntry made;
    for (int32_t id = 0; id < kTileDataEntries; ++id) {
        const TileDataLand& l = g_TileData->Land(id);
        if (l.flags || l.textureId || l.name[0])
            reached.land[id] =
                std::to_string(l.flags) + " " + std::to_string(l.textureId) + " " + Name(l.name);
        const TileDataItem& i = g_TileData->Item(id);
        if (i.flags || i.weight || i.layer || i.staticAmount || i.animation || i.staticHue ||
            i.lightId || i.height || i.name[0])
            reached.items[id] = std::to_string(i.flags) + " " + std::to_string(i.weight) + " " +
                                std::to_string(i.layer) + " " + std::to_string(i.staticAmount) +
                                " " + std::to_string(i.animation) + " " +
                                std::to_string(i.staticHue) + " " + std::to_string(i.lightId) +
                                " " + std::to_string(i.height) + " " + Name(i.name);
        const AnimDataEntry& a = g_AnimData->Get(id);
        if (std::memcmp(a.frames, made.frames, sizeof a.frames) != 0 ||
            a.frameIndex != made.frameIndex || a.frameCount != made.frameCount ||
            a.interval != made.interval || a.startDelay != made.startDelay ||
            a.lastStep != made.lastStep)
            reached.anims[id] = std::string(reinterpret_cast<const char*>(a.frames), 8) + " " +
                                std::to_string(a.frameIndex) + " " + std::to_string(a.frameCount) +
                                " " + std::to_string(a.interval) + " " +
                                std::to_string(a.startDelay) + " " + std::to_string(a.lastStep);
    }
    for (int32_t font = 0; font < kFontCount; ++font)
        if (g_FontTable->HasFont(font))
            reached.fontWidths[font] = g_FontTable->GetTextWidthN(font, 3, "AAA");
    reached.files = FolderFiles(g_App->installFolder);
    return reached;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    const bool patched = alone.land.count(kProbeLand) && alone.items.count(kProbeItem) &&
                         alone.anims.count(kProbeAnim) &&
                         alone.fontWidths == std::map<int32_t, int32_t>{{4, 18}};
    if (!patched) {
        std::fprintf(stderr, "alone: the overlay did not patch the tables\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            bool held = SameAsAlone(after.land, alone.land, when, "the land tiles");
            held = SameAsAlone(after.items, alone.items, when, "the items") && held;
            held = SameAsAlone(after.anims, alone.anims, when, "the animation data") && held;
            held = SameAsAlone(after.fontWidths, alone.fontWidths, when, "the fonts") && held;
            return SameFoldersAsBefore(after.files, alone.files, when) && held;
        },
        "the overlay patches the tables as it does alone");
}
