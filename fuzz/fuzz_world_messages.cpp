// Feeds arbitrary framed traffic to the dispatcher with every world, movement, character and
// speech handler plugged in, after the world has been entered: the world, the player and the
// gump manager are live, so the handlers meet each other's objects. The first byte chooses the
// size of the chunks in which the bytes arrive, and its lowest bit edit mode ("EditServer"
// set), in which the server's patches write the data files of a scratch program folder.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "FuzzProgramFolder.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"
#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "net/MsgHandlers.h"
#include "net/WorldHandlers.h"
#include "shell/CApp.h"
#include "shell/CDataFiles.h"
#include "shell/CRegionTable.h"
#include "shell/Config.h"
#include "shell/DeathFade.h"
#include "shell/MainWndProc.h"
#include "world/CAnimData.h"
#include "world/CMultiPreview.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"

namespace {

constexpr uint32_t kPlayerSerial = 0x00000100;

CConnection& TheConnection() {
    static CConnection* connection = [] {
        // A disconnect closes the main window, which saves the desktop into this folder.
        FuzzProgramFolder();
        g_App->playerSerial = kPlayerSerial;
        g_App->connection = new CConnection;
        ResetMsgHandlers();
        RegisterWorldHandlers();
        return g_App->connection;
    }();
    return *connection;
}

// The files that the patches may change, as each input finds them: a few absent entries in
// each index that the patches write, and regions.mul without a region.
std::map<std::string, std::string> PatchableFiles() {
    const std::vector<fixtures::IndexEntry> entries(4, fixtures::IndexEntry::Absent());
    const fixtures::IndexedPairBytes pair = fixtures::BuildIndexedPair(entries);
    return {{"artidx.mul", pair.index},
            {"art.mul", pair.data},
            {"multi.idx", pair.index},
            {"multi.mul", pair.data},
            {"skills.idx", pair.index},
            {"skills.mul", pair.data},
            {"regions.mul", std::string("\xCF\xFA", 2)}};
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The data files as small as they can be, opened. After an input in edit mode each file that
// it changed is made again, so that nothing an earlier input wrote is left; files are only
// rewritten when they changed, since that waits for the disk.
void FreshDataFiles() {
    static const std::map<std::string, std::string> patchable = PatchableFiles();
    const std::string folder = g_App->installFolder;
    if (!g_DataFiles.Exists()) fixtures::WriteMinimalDataFiles(folder);
    bool changed = !g_DataFiles.Exists();
    for (const auto& [name, bytes] : patchable) {
        const std::string path = folder + "/" + name;
        if (ReadFile(path) == bytes) continue;
        g_DataFiles.Destroy();
        fixtures::WriteFixtureFile(folder, name, bytes);
        changed = true;
    }
    if (!changed) return;
    g_DataFiles.Construct();
    g_DataFiles->Open();
}

// Every input starts in a fresh world that holds only the player, so that a finding replays
// from its input alone.
void EnterWorld(bool editMode) {
    g_Config.hasEditServer = editMode;
    g_Config.editServer = editMode ? ServerAddress{0x7F000001, 2593} : ServerAddress{};
    static bool filesAsMade = false;
    if (!filesAsMade) FreshDataFiles();
    filesAsMade = !editMode;
    g_RegionTable.Construct();
    g_MultiPreview.Construct();
    g_WorldGrid.Construct();
    g_WorldView.Construct();
    g_AnimData.Construct();
    g_World.Construct();
    g_GumpManager.Construct();
    g_Player = new CPlayer(kPlayerSerial, 400, 0);
    PlaceObject(g_Player, PackXY(100, 100), 0);
    g_WorldEnteredFlag = 1;
    g_DeathFadeCounter = 0;
}

void LeaveWorld() {
    // A disconnect closes the main window, which marks the program as closing; the next input
    // starts a world of its own again.
    g_ClosingFlag = 0;
    g_GumpManager.Destroy();
    for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 100000; ++guard)
        g_ObjectLists.newestObject->Release();
    for (int32_t guard = 0; g_ObjectLists.placedHead && guard < 100000; ++guard)
        g_ObjectLists.placedHead->Release();
    g_Player = nullptr;
    g_World.Destroy();
    g_AnimData.Destroy();
    g_WorldView.Destroy();
    g_WorldGrid.Destroy();
    g_ObjectLists = ObjectLists{};
    g_MultiPreview.Destroy();
    g_RegionTable.Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    CConnection& c = TheConnection();
    c.Empty();
    c.sendFill = 0;
    EnterWorld(data[0] & 1);
    size_t chunk = data[0] >= 0xF0 ? kConnectionBufferSize : data[0] % 97u + 1u;
    ++data;
    --size;
    while (size > 0 && g_App->connection == &c) {
        size_t n = std::min({chunk, size, static_cast<size_t>(c.ReceiveRoomSize())});
        if (n == 0) break;
        std::memcpy(c.ReceiveRoom(), data, n);
        c.AcceptReceived(static_cast<int32_t>(n));
        c.SplitMsgs();
        c.sendFill = 0;
        data += n;
        size -= n;
    }
    LeaveWorld();
    return 0;
}
