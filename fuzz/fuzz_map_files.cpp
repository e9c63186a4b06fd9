// The map files over any bytes: map0.mul, staidx0.mul, statics0.mul, multi.idx, texidx.mul and
// multi.mul (six u16 lengths in front split the input between them; texmaps.mul takes the
// rest), with land tiles 0 to 15 textured 1 to 16 and item n of 0 to 31 ten high with tile flag
// bit n alone, so that statics block sight, cut roofs and give light. The terrain map loads the
// blocks around the player, shifts its window across the seam, tests a line of sight and draws
// the whole view (flat tiles and textured stretched ones); a multi is made of the multi file's
// first entry.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzDataFolders.h"
#include "MapWorld.h"
#include "net/CConnection.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"
#include "world/CAnimData.h"
#include "world/CItem.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/DirtyRects.h"
#include "world/MultiComponents.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"
#include "world/RedrawDirtyRects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kSized = 6;
    if (size < 2 * kSized) return 0;
    static std::vector<uint16_t> frame(kRingSize);
    std::string parts[kSized + 1];
    size_t at = 2 * kSized;
    for (int i = 0; i < kSized; ++i) {
        const size_t want = data[2 * i] | size_t(data[2 * i + 1]) << 8;
        const size_t n = std::min(want, size - at);
        parts[i].assign(reinterpret_cast<const char*>(data) + at, n);
        at += n;
    }
    parts[kSized].assign(reinterpret_cast<const char*>(data) + at, size - at);

    // The tile data, the world that loads it and the animation data are the same for every
    // input: built once. The first build is taken down at once and made again, so that their
    // teardown stays under test.
    FuzzDataFolders& folders = FuzzDataFolders::Get(true);
    static const bool worldBuilt = [&folders] {
        fixtures::WriteFixtureFile(folders.ProgramFolder(), "tiledata.mul", MapFilesTileData());
        for (int round = 0; round < 2; ++round) {
            g_AnimData.Construct();
            g_World.Construct();
            if (round > 0) break;
            g_World.Destroy();
            g_AnimData.Destroy();
        }
        return true;
    }();
    (void)worldBuilt;
    const char* names[kSized + 1] = {"map0.mul",   "staidx0.mul", "statics0.mul", "multi.idx",
                                     "texidx.mul", "multi.mul",   "texmaps.mul"};
    for (int i = 0; i <= kSized; ++i) folders.Write(names[i], parts[i]);
    folders.Open();
    g_App->connection = new CConnection;
    g_ObjectLists = ObjectLists{};
    g_WorldGrid.Construct();
    g_WorldView.Construct();
    g_WorldMap.Construct();
    g_Player = new CPlayer(0x100, 400, 0);
    PlaceObject(g_Player, PackXY(5119, 17), 0);

    // Beside the seam: three tiles east and one south cross it, which moves every object, and
    // move the statics window by a block each way, which lets the blocks left behind go.
    g_WorldMap->SetCenter(5119, 17, 0, 0);
    g_WorldMap->ShiftWindow(3, 1, 0);
    LineOfSight(-3, 12, 0, 4, 20, 5, 0xFFFFFFFFu);
    // The corner heights of a tile on the map and of one off it.
    for (int32_t x : {5118, -1}) (void)g_WorldMap->GetLandTile(x, 10);
    if (CItem* multi = CItem::Create(0x40000001, 0x4000, 0)) LoadMultiComponents(0, multi);
    std::memset(frame.data(), 0, kRingSize * sizeof(uint16_t));
    g_BackBufferPixels = frame.data();
    InvalidateView();
    RedrawDirtyRects();
    g_BackBufferPixels = nullptr;

    TearDownMapWorld();
    ClearDirtyRects();
    folders.EndInput();
    return 0;
}
