// After each input of the seed corpus of the map-files target, which keeps its world and tile
// data from one input to the next, a terrain map loaded from known map files with one static
// around the player gives the land corners and the lines of sight (one past the static, one
// through it) it gives when it comes first, and both folders hold what they held before the
// corpus: no input leaves the map, the world or the files it changed behind for the next.
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FuzzDataFolders.h"
#include "MapWorld.h"
#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "fixtures/IndexedFile.h"
#include "net/CConnection.h"
#include "shell/CApp.h"
#include "world/CItem.h"
#include "world/CPlayer.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"
#include "world/TileData.h"

namespace {

constexpr size_t kStaticBytes = 7;  // u16 graphic, i8 x, y, z, u16 hue

struct Reached {
    std::vector<LandCorners> corners;
    bool seenPast = false, seenThrough = true;
    std::map<std::string, std::string> files;
};

// The map's blocks up to (1, 1): every cell land tile 3, at a height that changes from cell to
// cell.
std::string MapFile() {
    std::string map;
    for (int32_t b = 0; b <= MapBlockNumber(1, 1); ++b) {
        const int32_t bx = b / MapBlockNumber(1, 0), by = b % MapBlockNumber(1, 0);
        map += std::string(4, '\0');
        for (int32_t cell = 0; cell < 64; ++cell) {
            const int32_t x = bx * 8 + cell % 8, y = by * 8 + cell / 8;
            map += std::string("\3\0", 2) + static_cast<char>((x + 2 * y) % 7);
        }
    }
    return map;
}

Reached RunProbe() {
    Reached reached;
    FuzzDataFolders& folders = FuzzDataFolders::Get(true);
    reached.files = folders.Files();
    static const std::string map = MapFile();
    folders.Write("map0.mul", map);
    // Block (0, 0) holds one static at (7, 7), z 5: item 6, which is ten high and impassable.
    static const std::string wall("\6\0\7\7\5\0\0", kStaticBytes);
    static const fixtures::IndexedPairBytes statics =
        fixtures::BuildIndexedPair({fixtures::IndexEntry::Of(wall)});
    folders.Write("staidx0.mul", statics.index);
    folders.Write("statics0.mul", statics.data);
    for (const char* name : {"multi.idx", "texidx.mul", "multi.mul", "texmaps.mul"})
        folders.Write(name, "");
    folders.Open();
    g_App->connection = new CConnection;
    g_WorldGrid.Construct();
    g_WorldView.Construct();
    g_WorldMap.Construct();
    g_Player = new CPlayer(0x100, 400, 0);
    PlaceObject(g_Player, PackXY(8, 8), 0);
    g_WorldMap->SetCenter(8, 8, 0, 0);
    for (int32_t y = 4; y < 12; ++y)
        for (int32_t x = 4; x < 12; ++x) reached.corners.push_back(g_WorldMap->GetLandTile(x, y));
    reached.seenPast = LineOfSight(5, 9, 10, 11, 9, 10, 0xFFFFFFFFu);
    reached.seenThrough = LineOfSight(5, 5, 10, 11, 11, 10, kTileFlagImpassable);

    TearDownMapWorld();
    folders.EndInput();
    return reached;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    // The first input builds the world and the tile data that the target keeps.
    const uint8_t first[12] = {};
    LLVMFuzzerTestOneInput(first, sizeof first);
    const Reached alone = RunProbe();
    bool varied = false;
    for (const LandCorners& c : alone.corners) varied = varied || c[0] != c[2];
    if (!varied) {
        std::fprintf(stderr, "alone: the map gives no heights\n");
        return 1;
    }
    if (!alone.seenPast || alone.seenThrough) {
        std::fprintf(stderr, "alone: the static does not stand in the line of sight\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            bool held = SameAsAlone(after.corners, alone.corners, when, "the land corners");
            held = SameAsAlone(after.seenPast, alone.seenPast, when, "the sight past the static") &&
                   held;
            held = SameAsAlone(after.seenThrough, alone.seenThrough, when,
                               "the sight through the static") &&
                   held;
            return SameFoldersAsBefore(after.files, alone.files, when) && held;
        },
        "the map gives its land and sight");
}
