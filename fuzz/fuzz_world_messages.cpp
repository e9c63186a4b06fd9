// Feeds arbitrary framed traffic to the dispatcher with every world, movement, character and
// speech handler plugged in, after the world has been entered: the world, the player and the
// gump manager are live, so the handlers meet each other's objects. The first byte chooses the
// size of the chunks in which the bytes arrive.
#include <algorithm>
#include <cstring>

#include "FuzzProgramFolder.h"
#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "net/MsgHandlers.h"
#include "net/WorldHandlers.h"
#include "shell/CApp.h"
#include "shell/DeathFade.h"
#include "shell/MainWndProc.h"
#include "world/CAnimData.h"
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

// Every input starts in a fresh world that holds only the player, so that a finding replays
// from its input alone.
void EnterWorld() {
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    CConnection& c = TheConnection();
    c.Empty();
    c.sendFill = 0;
    EnterWorld();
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
