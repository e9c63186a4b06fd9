/*
 * Carries out what the paperdoll's buttons ask for, by opening or raising gumps, by querying the
 * server, or by both. The handlers share no state of their own: they look up the live gump
 * manager, the player and the paperdoll's owner at each click, and those that need one of these do
 * nothing when it is missing. Quitting goes through a question whose callbacks do the rest.
 */
#include "ingame/PaperdollCallbacks.h"

#include "gump/CCharDialogGump.h"
#include "gump/CGumpManager.h"
#include "gump/CTextEntryGump.h"
#include "gump/CYesNoGump.h"
#include "gump/GumpFactory.h"
#include "gump/MainMenuCallbacks.h"
#include "ingame/CFightingGump.h"
#include "ingame/CStatusGump.h"
#include "ingame/CTextInput.h"
#include "ingame/SkillTables.h"
#include "ingame/WarMode.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "shell/MainWndProc.h"
#include "world/CPlayer.h"

namespace {

constexpr uint8_t kStatusQuery = 4, kSkillsQuery = 5;
constexpr int32_t kFightingX = 100, kFightingY = 100;

// The buffer takes its size from the message table, so it follows the length listed there for this
// message.
void SendMobileQuery(uint8_t type, uint32_t serial) {
    uint8_t msg[MsgTable[MsgMobileQuery].length];
    CProtocol::BuildMsgMobileQuery(msg, type, serial);
    SendToServer(msg);
}

CGumpManager* Manager() {
    return CGumpManager::Live();
}

// Restores first, so that the gump comes to the front in its full form.
void ShowRestored(CGump* gump) {
    if (gump->minimised) CGump::Restore(gump);
    gump->BringToFront(false);
}

}  // namespace

void PaperdollStatus(CGump* paperdoll) {
    CGumpManager* manager = Manager();
    CRenderObj* owner = paperdoll ? paperdoll->owner : nullptr;
    // The casts to CItem and the status query below rest on this check that the owner is a mobile.
    if (!manager || !owner || !owner->IsMobile()) return;
    const bool player = owner == static_cast<CRenderObj*>(g_Player);
    CGump* status = FindStatusGump(owner);
    if (!status) {
        status = new CStatusGump(owner, !player);
        status->AddToParent(nullptr);
    } else {
        // Only the player's own status gump is opened up again; another mobile's minimised one
        // comes to the front as it is.
        if (status->minimised && player) CGump::Restore(status);
        status->BringToFront(false);
    }
    // Sent for a new gump and for one already open, so a repeated click also asks for fresh
    // values.
    SendMobileQuery(kStatusQuery, static_cast<CItem*>(owner)->serial);
}

void PaperdollWarPeace(CGump* paperdoll) {
    if (paperdoll && paperdoll->owner && paperdoll->owner->IsPlayer()) ToggleWarMode();
}

void PaperdollJournal(CGump*) {
    if (CGumpManager* manager = Manager()) manager->OpenGump(nullptr, kTextGumpId, nullptr, false);
}

void PaperdollSkills(CGump*) {
    if (!g_Player) return;
    SendMobileQuery(kSkillsQuery, g_Player->serial);
    // Set only once the query has gone out; without a player neither happens.
    SkillWindowWanted = true;
}

void PaperdollFightingStyle(CGump*) {
    CGumpManager* manager = Manager();
    if (!manager) return;
    // An open fighting gump is reused, so a second click does not stack another one.
    if (CGump* open = manager->fightingGump) return ShowRestored(open);
    (new CFightingGump(kFightingX, kFightingY))->AddToParent(nullptr);
}

void PaperdollOptions(CGump*) {
    if (CGumpManager* manager = Manager())
        manager->OpenGump(nullptr, kClientCfgGumpId, nullptr, false);
}

void PaperdollHelp(CGump*) {
    BeginHelpRequest();
}

void PaperdollQuit(CGump*) {
    auto* question = new CYesNoGump(kQuitQuestion, QuitGame, DeleteThis, 0);
    question->AddToParent(nullptr);
}

void OpenHomePage() {
    // A result of 0 counts as failure and leads on to the message.
    if (OpenPage(kHomePageSetting, kDefaultHomePage) != 0) return;
    if (CGumpManager* manager = Manager())
        manager->ShowMessage("Web browser not found!", nullptr, false, false);
}

void CloseMainWindow() {
    WindowMessage close;
    // Calls the window procedure directly instead of posting, so the close message is handled
    // before this returns.
    close.message = WM_CLOSE;
    MainWndProc(close);
}
