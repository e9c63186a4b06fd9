#pragma once
// The program state that every input of the world-messages target starts from, whatever the
// inputs before it did: a fresh application object and connection, the login flow, the
// connection settings and the configuration as at start-up (with edit mode on or off), the data
// files as they were made, a world that holds only the player, an empty journal, no effect
// sequence, the skill values, the dirty rectangles and the ring offset cleared, the world flags
// cleared and the headless platform as it starts. Without it one input that replaced the connection
// (a relay) or left the login flow behind kept every later input away from the handlers, an
// edit-mode patch changed what every later input read, and a sequence started and never stopped
// kept the effects, sounds and animations of every later input as records instead of showing them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"

#include "ingame/SkillTables.h"

#include "gump/CGumpManager.h"
#include "ingame/CJournal.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "net/MachineAddress.h"
#include "net/MsgHandlers.h"
#include "net/MsgTable.h"
#include "net/WorldHandlers.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CDataFiles.h"
#include "shell/CRegionTable.h"
#include "shell/Config.h"
#include "shell/DeathFade.h"
#include "shell/MainWndProc.h"
#include "support/TempFolder.h"
#include "world/BackBufferRing.h"
#include "world/CAnimData.h"
#include "world/CEffectSequence.h"
#include "world/CMultiPreview.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/DirtyRects.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"
#include "world/TargetCursor.h"
#include "world/ViewOffset.h"
#include "world/WorldLight.h"

namespace world_messages {

constexpr uint32_t kPlayerSerial = 0x00000100;

// A relay is followed on the connection the target feeds: the game server it names counts as
// this machine, so no input opens a socket to an address it makes up (and no connect waits).
inline void OnRelayKeptOnThisMachine(MsgReader& msg) {
    uint32_t address = 0;
    if (msg.U32(1, address)) SetMachineAddress(address);
    OnMsgRelayToGameServer(msg);
    SetMachineAddress(0);
}

// Login error 1 without a character list ends the program, as it should; the target passes
// every other login error on and keeps its process.
inline void OnLoginErrorThatKeepsRunning(MsgReader& msg) {
    uint8_t code = 0;
    if (msg.U8(1, code) && code == 1 && !g_GumpManager->loginGump) return;
    OnMsgLoginError(msg);
}

// The program folder: at the start of every input it holds the data files and nothing else, so
// that the program finds none of its other files (looking in this folder, not in the working
// directory) and what one input writes there (the configuration, the desktop) is gone before
// the next.
inline TempFolder& ProgramFolder() {
    static TempFolder folder;
    return folder;
}

// The files that the edit-mode patches may change, as each input finds them: a few absent
// entries in each index that the patches write, and regions.mul without a region.
inline std::map<std::string, std::string> PatchableFiles() {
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

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names of the files that stay in the program folder between inputs.
inline std::set<std::string> g_DataFileNames;

// The data files as small as they can be, opened. After an input in edit mode each file that it
// changed is made again, so that nothing an earlier input wrote is left; files are only
// rewritten when they changed, since that waits for the disk.
inline void FreshDataFiles() {
    static const std::map<std::string, std::string> patchable = PatchableFiles();
    const std::string folder = ProgramFolder().Path();
    bool changed = !g_DataFiles.Exists();
    if (changed) fixtures::WriteMinimalDataFiles(folder);
    for (const auto& [name, bytes] : patchable) {
        if (ReadFile(folder + "/" + name) == bytes) continue;
        g_DataFiles.Destroy();
        fixtures::WriteFixtureFile(folder, name, bytes);
        changed = true;
    }
    if (!changed) return;
    g_DataFiles.Construct();
    g_DataFiles->Open();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        g_DataFileNames.insert(entry.path().filename().string());
}

inline void SetUpOnce() {
    static const bool registered = [] {
        ResetMsgHandlers();
        RegisterWorldHandlers();
        RegisterMsgHandler(MsgRelayToGameServer, OnRelayKeptOnThisMachine);
        RegisterMsgHandler(MsgLoginError, OnLoginErrorThatKeepsRunning);
        // Made once: without animdata.mul every entry is empty, an empty entry never steps,
        // and no message patches the table.
        g_AnimData.Construct();
        return true;
    }();
    (void)registered;
}

// Starts an input: the program as it is just after the world was entered, in edit mode
// ("EditServer" set) or not.
inline void EnterWorld(bool editMode) {
    SetUpOnce();
    headless::SettingsStore()["ExePath"] = ProgramFolder().Path() + "/veldrun";
    g_App.Construct();
    g_App->playerSerial = kPlayerSerial;
    g_App->connection = new CConnection;
    ResetLoginFlow();
    g_ConnectionSettings = ConnectionSettings{};
    g_Config = ConfigSettings{};
    g_Config.hasEditServer = editMode;
    if (editMode) g_Config.editServer = ServerAddress{0x7F000001, 2593};
    // Only a patch writes the data files, and only in edit mode.
    static bool filesAsMade = false;
    if (!filesAsMade) FreshDataFiles();
    filesAsMade = !editMode;
    g_GameServerFlag = 0;
    g_CombatantSerial = 0;
    g_PlayerRefSerial = 0;
    g_WorldLight = WorldLight{};
    g_TargetCursor = TargetCursor{};
    g_Journal.Clear();
    std::fill(std::begin(SkillValues), std::end(SkillValues), 0);
    std::fill(std::begin(SkillFlags), std::end(SkillFlags), 0);
    std::fill(std::begin(SkillOrder), std::end(SkillOrder), 0);
    // A scroll moves the ring offset only while the view is not wholly dirty, as it is now.
    ClearDirtyRects();
    g_RingOffset = 0;
    g_WorldDrawOrigin = 0;
    g_ViewOffset = ViewOffset{};
    g_RegionTable.Construct();
    g_MultiPreview.Construct();
    g_WorldGrid.Construct();
    g_WorldView.Construct();
    g_World.Construct();
    g_GumpManager.Construct();
    g_Player = new CPlayer(kPlayerSerial, 400, 0);
    PlaceObject(g_Player, PackXY(100, 100), 0);
    g_WorldEnteredFlag = 1;
    g_DeathFadeCounter = 0;
}

// Feeds the bytes to the connection in chunks of chunk bytes, as they would arrive, until the
// bytes end, a handler replaced the connection or the program is closing (its main window was
// destroyed: nothing more is received).
inline void FeedMessages(const uint8_t* data, size_t size, size_t chunk) {
    CConnection* c = g_App->connection;
    while (size > 0 && g_App->connection == c && !g_ClosingFlag) {
        size_t n = std::min({chunk, size, static_cast<size_t>(c->ReceiveRoomSize())});
        if (n == 0) break;
        std::memcpy(c->ReceiveRoom(), data, n);
        c->AcceptReceived(static_cast<int32_t>(n));
        c->SplitMsgs();
        c->sendFill = 0;
        data += n;
        size -= n;
    }
}

// Ends an input: everything it made goes, the connection that is current at the end and the
// one a relay kept included, and every file it wrote into the program folder but the data
// files, which the next input in edit mode finds fresh.
inline void LeaveWorld() {
    // A disconnect closes the main window, which marks the program as closing, and then the
    // objects would leave the lists as they go; the next input starts a world of its own again.
    g_ClosingFlag = 0;
    g_GumpManager.Destroy();
    for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 100000; ++guard)
        g_ObjectLists.newestObject->Release();
    for (int32_t guard = 0; g_ObjectLists.placedHead && guard < 100000; ++guard)
        g_ObjectLists.placedHead->Release();
    g_Player = nullptr;
    // The effects and mobiles gone, the sequences that waited for them go too.
    ClearEffectSequences();
    g_World.Destroy();
    g_WorldView.Destroy();
    g_WorldGrid.Destroy();
    g_ObjectLists = ObjectLists{};
    g_MultiPreview.Destroy();
    g_RegionTable.Destroy();
    g_Journal.Clear();
    delete g_App->connection;
    g_App->connection = nullptr;
    ResetLoginFlow();
    g_App.Destroy();
    for (const auto& entry : std::filesystem::directory_iterator(ProgramFolder().Path()))
        if (!g_DataFileNames.count(entry.path().filename().string()))
            std::filesystem::remove_all(entry.path());
    // The message boxes, posted events, timers, started programs and settings an input left.
    headless::Reset();
}

}  // namespace world_messages
