// desktop.vn1 over any bytes (the player's serial put in front): restoring it keeps at most 50
// pending records and opens or skips each window without reading past the file; saving again
// writes a file that restores too. The application object, its connection and the program folder
// are kept from one input to the next; what an input may change in them, the headless platform
// (the message boxes a missing art tells of) and the skill window a skill record asks for start
// every input as they started the first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzProgramFolder.h"
#include "gump/CGumpManager.h"
#include "ingame/SkillTables.h"
#include "net/CConnection.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "support/TempFolder.h"
#include "world/CPlayer.h"
#include "world/ObjectLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TempFolder& folder = FuzzProgramFolder();
    headless::Reset();
    SkillWindowWanted = false;
    if (!g_App->connection) g_App->connection = new CConnection;
    constexpr uint32_t kSerial = 0x01020304;
    std::string bytes = {char(kSerial & 0xFF), char(kSerial >> 8 & 0xFF),
                         char(kSerial >> 16 & 0xFF), char(kSerial >> 24)};
    bytes.append(reinterpret_cast<const char*>(data), size);
    folder.Write("desktop.vn1", bytes);
    g_App->currentSlot = 0;
    g_App->connection->sendFill = 0;
    g_App->connection->sendDrops = 0;
    g_GumpManager.Construct();
    g_Mouse.Construct();
    g_Player = new CPlayer(kSerial, 400, 0);
    g_WorldEnteredFlag = 1;
    g_GumpManager->RestoreDesktop();
    if (g_GumpManager->pendingCount < 0 || g_GumpManager->pendingCount > kMaxPendingDesktopRecords)
        std::abort();
    g_GumpManager->SaveDesktop();
    g_GumpManager->RestoreDesktop();
    g_WorldEnteredFlag = 0;
    g_Mouse.Destroy();
    g_GumpManager.Destroy();
    g_Player->Release();
    g_Player = nullptr;
    g_ObjectLists = ObjectLists{};
    return 0;
}
