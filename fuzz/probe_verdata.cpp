// After each input of the seed corpus of the version-overlay target, which keeps its tile-data,
// animation-data and font tables from one input to the next, a verdata.mul that patches one
// land group, one item group, one animation-data group and one font leaves the tables just as
// it does when it comes first, and the program folder holds what it held then: no input leaves
// a patch in the tables, or a file, behind for the next.
#include <cstdio>
#include <map>
#include <string>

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

// The bytes of a record's fields, one after another.
template <class... T>
std::string FieldBytes(const T&... fields) {
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
    return bytes;
}

std::string Fields(const TileDataLand& l) {
    return FieldBytes(l.flags, l.textureId, l.name);
}
std::string Fields(const TileDataItem& i) {
    return FieldBytes(i.flags, i.weight, i.layer, i.staticAmount, i.animation, i.staticHue,
                      i.lightId, i.height, i.name);
}
std::string Fields(const AnimDataEntry& a) {
    return FieldBytes(a.frames, a.frameIndex, a.frameCount, a.interval, a.startDelay, a.lastStep);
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
    // The records as made: tile data all zero, animation data cleared with interval 8.
    static const std::string madeLand = Fields(TileDataLand{}), madeItem = Fields(TileDataItem{}),
                             madeAnim = Fields(AnimDataEntry{});
    for (int32_t id = 0; id < kTileDataEntries; ++id) {
        if (std::string land = Fields(g_TileData->Land(id)); land != madeLand)
            reached.land[id] = land;
        if (std::string item = Fields(g_TileData->Item(id)); item != madeItem)
            reached.items[id] = item;
    }
    for (int32_t id = 0; id < kAnimDataEntries; ++id)
        if (std::string anim = Fields(g_AnimData->Get(id)); anim != madeAnim)
            reached.anims[id] = anim;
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
