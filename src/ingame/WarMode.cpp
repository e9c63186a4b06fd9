#include "ingame/WarMode.h"

#include <cstdint>

#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "world/CPlayer.h"

void ToggleWarMode() {
    if (!g_Player || !g_App.Exists() || !g_App->connection) return;
    CConnection& connection = *g_App->connection;
    if (g_Player->IsDead()) {
        uint8_t msg[2];
        CProtocol::BuildMsgDeathMenu(msg, 0);
        connection.SendMsg(msg);
    }
    const CApp& app = *g_App;
    uint8_t msg[5];
    CProtocol::BuildMsgWarMode(msg, g_Player->warMode ? 0 : 1, static_cast<uint8_t>(app.warMode),
                               static_cast<uint8_t>(app.fightingStyle),
                               static_cast<uint8_t>(app.warModeExtra));
    connection.SendMsg(msg);
}
