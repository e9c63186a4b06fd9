/*
 * Sends the request to switch between war and peace, and applies a war flag to the player and its
 * windows. ToggleWarMode changes nothing locally; the state changes only through SetPlayerWarMode.
 */
#include "ingame/WarMode.h"

#include "gump/CCharDialogGump.h"
#include "gump/CGumpManager.h"
#include "ingame/CPaperdollGump.h"
#include "ingame/CStatusGump.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"

namespace {

constexpr uint8_t kDeathMenuLeave = 0;

}  // namespace

void ToggleWarMode() {
    if (!g_Player || !g_App.Exists()) return;
    // A dead player sends two messages, the death menu one first.
    if (g_Player->IsDead()) {
        uint8_t msg[MsgTable[MsgDeathMenu].length];
        CProtocol::BuildMsgDeathMenu(msg, kDeathMenuLeave);
        SendToServer(msg);
    }
    uint8_t msg[MsgTable[MsgWarMode].length];
    CProtocol::BuildMsgWarMode(msg, g_Player->warMode ? 0 : 1, static_cast<uint8_t>(g_App->warMode),
                               static_cast<uint8_t>(g_App->fightingStyle),
                               static_cast<uint8_t>(g_App->warModeExtra));
    SendToServer(msg);
}

void SetPlayerWarMode(uint8_t warFlag) {
    if (!g_Player) return;
    // The flag is changed inside the callback so that ReinsertAround can resort the player around
    // the change.
    ReinsertAround(*g_Player, [&] { g_Player->warMode = warFlag; });
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    for (CGump* g = manager->head; g; g = g->next) {
        // Only windows owned by the player are updated, after the flag is set.
        if (g->owner != static_cast<CRenderObj*>(g_Player)) continue;
        if (g->IsStatusGump()) static_cast<CStatusGump*>(g)->Refresh();
        if (g->IsPaperdollGump()) static_cast<CPaperdollGump*>(g)->ShowWarMode(warFlag != 0);
    }
}
