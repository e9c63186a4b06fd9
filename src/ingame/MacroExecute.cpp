/*
 * Runs a macro by its position in the application's list: ExecuteMacro copies the record and hands
 * its actions in order to RunAction, which turns each code into a local step or a message to the
 * server. The window actions go through FindGumpForMacro, which tests the manager's gumps with
 * Shows, and OpenGumpForMacro, which opens a gump itself, sends a request, or does both. Apart
 * from pasting, no action runs until the world has been entered.
 */
#include "ingame/MacroExecute.h"

#include <cstdio>
#include <cstring>

#include "gump/CGumpManager.h"
#include "gump/CYesNoGump.h"
#include "gump/GumpFactory.h"
#include "gump/MainMenuCallbacks.h"
#include "ingame/Macros.h"
#include "ingame/SkillTables.h"
#include "ingame/SpellTables.h"
#include "ingame/TextCommand.h"
#include "ingame/WarMode.h"
#include "net/BuildLimits.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/PasteClipboardText.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorld.h"

namespace {

constexpr uint8_t kOpenDoorCommand = 0x58;
constexpr uint8_t kUseSkillCommand = 0x24;
constexpr uint8_t kCastSpellCommand = 0x56;
constexpr uint8_t kSpellbookCommand = 0x43;
constexpr uint8_t kEmoteCommand = 0xC7;
constexpr uint8_t kStatusQuery = 4;
constexpr uint8_t kSkillsQuery = 5;
constexpr uint32_t kPaperdollRequestBit = 0x80000000u;
constexpr int32_t kBackpackLayer = 21;
constexpr uint8_t kSayMode = 0, kEmoteMode = 2;
constexpr char kQuitQuestion[] = "Quit         Veldrun?";

void Send(uint8_t* msg) {
    if (g_App->connection) g_App->connection->SendMsg(msg);
}

CItem* PlayerBackpack() {
    return g_Player ? g_Player->LayerItem(kBackpackLayer) : nullptr;
}

// The owner tests tell the player's own paperdoll, status bar and backpack from those of others.
// The player and the pack are tested for null first, or a gump without an owner would match while
// there is no player.
bool Shows(CGump* g, int32_t kind) {
    CRenderObj* player = g_Player;
    switch (kind) {
        case kMacroConfiguration:
            return g->IsClientCfgGump();
        case kMacroPaperdoll:
            return g->IsPaperdollGump() && player && g->owner == player;
        case kMacroStatus:
            return g->IsStatusGump() && player && g->owner == player;
        case kMacroJournal:
            return g->IsTextGump();
        case kMacroSkills:
            return g->IsSkillGump();
        case kMacroSpellbook:
            return g->IsSpellbookGump();
        case kMacroFightingStyle:
            return g->IsFightingGump();
        case kMacroBackpack: {
            CItem* pack = PlayerBackpack();
            return g->IsContainerGump() && pack && g->owner == pack;
        }
        case kMacroOverview:
            return g->IsRadarGump();
        default:
            return false;
    }
}

void SkillCommand(int32_t skill) {
    char text[32];
    std::snprintf(text, sizeof text, "%d %d", skill, 0);
    SendTextCommand(kUseSkillCommand, text);
}

// The action holds a zero-based spell index while the command's text counts from 1, so argument 4
// is sent as "5".
void SpellCommand(int32_t spell) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", spell + 1);
    SendTextCommand(kCastSpellCommand, text);
}

void Speak(const std::string& said, uint8_t mode) {
    char text[kSpeechMsgBufferSize];
    // A text longer than the buffer is cut here, so the length is measured on the cut copy and not
    // on the macro's own string.
    std::snprintf(text, sizeof text, "%s", said.c_str());
    g_App->SendSpeech(text, static_cast<int32_t>(std::strlen(text)), mode);
}

// Handed to the quit question as a callback beside QuitGame; it frees the gump that AskToQuit
// created with new.
void DeleteQuestion(CGump* question) {
    delete question;
}

void AskToQuit() {
    CGumpManager* manager = CGumpManager::Live();
    // With a modal gump already up no question is added, so pressing the key again cannot stack a
    // second one on it.
    if (!manager || manager->modal) return;
    auto* question = new CYesNoGump(kQuitQuestion, QuitGame, DeleteQuestion, 0);
    question->AddToParent(nullptr);
}

void RunAction(const MacroAction& action) {
    // Tested ahead of the world flag because pasting must also work before the world is entered.
    if (action.code == kMacroPaste) return PasteClipboardText();
    if (!g_WorldEnteredFlag) return;
    const int32_t arg = action.argument;
    switch (action.code) {
        case kMacroSay:
            return Speak(action.text, kSayMode);
        case kMacroEmote:
            return Speak(action.text, kEmoteMode);
        case kMacroWalk:
            if (g_Walker.Exists()) g_Walker->RequestWalk(arg);
            return;
        case kMacroWarPeace:
            return ToggleWarMode();
        case kMacroOpen:
            return OpenGumpForMacro(arg);
        case kMacroClose:
            // When no gump shows the kind, the result is null and the delete does nothing.
            delete FindGumpForMacro(arg);
            return;
        case kMacroMinimize:
            if (CGump* g = FindGumpForMacro(arg)) CGump::Minimize(g);
            return;
        case kMacroMaximize:
            if (CGump* g = FindGumpForMacro(arg)) CGump::Restore(g);
            return;
        case kMacroOpenDoor:
            return SendTextCommand(kOpenDoorCommand, "");
        case kMacroUseSkill:
            return SkillCommand(arg);
        case kMacroLastSkill:
            // -1 stands for no last skill; without this test the server would be sent "-1 0".
            if (LastSkill != -1) SkillCommand(LastSkill);
            return;
        case kMacroCastSpell:
            return SpellCommand(arg);
        case kMacroLastSpell:
            if (g_LastSpell != -1) SpellCommand(g_LastSpell);
            return;
        case kMacroLastObject:
            // The world keeps a serial and not a pointer, so the object is looked up again at each
            // use; one that is gone gives null and nothing is used.
            if (g_World.Exists() && g_World->lastObjectUsed)
                if (CItem* object = g_World->FindObject(g_World->lastObjectUsed)) UseObject(object);
            return;
        case kMacroBow:
            return SendTextCommand(kEmoteCommand, "bow");
        case kMacroSalute:
            return SendTextCommand(kEmoteCommand, "salute");
        case kMacroQuitGame:
            return AskToQuit();
        default:
            return;
    }
}

}  // namespace

CGump* FindGumpForMacro(int32_t kind) {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return nullptr;
    // The first match wins, so with two gumps of one kind Close, Minimize and Maximize act on the
    // one nearer the head of the list.
    for (CGump* g = manager->head; g; g = g->next)
        if (Shows(g, kind)) return g;
    return nullptr;
}

void OpenGumpForMacro(int32_t kind) {
    CGumpManager* manager = CGumpManager::Live();
    const uint32_t player = g_App->playerSerial;
    uint8_t msg[16];
    switch (kind) {
        case kMacroConfiguration:
            if (manager) manager->OpenGump(nullptr, kClientCfgGumpId, nullptr, false);
            return;
        case kMacroPaperdoll:
            // The top bit marks the use message as a paperdoll request: serial 0x1234 goes out as
            // 0x80001234.
            CProtocol::BuildMsgUse(msg, player | kPaperdollRequestBit);
            return Send(msg);
        case kMacroStatus:
            // The gump opens at once and the query follows, which is sent even when there is no
            // manager to open a gump.
            if (manager) manager->OpenGump(g_Player, kStatusGumpId, nullptr, false);
            CProtocol::BuildMsgMobileQuery(msg, kStatusQuery, player);
            return Send(msg);
        case kMacroJournal:
            if (manager) manager->OpenGump(nullptr, kTextGumpId, nullptr, false);
            return;
        case kMacroSkills:
            // Nothing is opened here; the kind is only asked for from the server.
            CProtocol::BuildMsgMobileQuery(msg, kSkillsQuery, player);
            return Send(msg);
        case kMacroSpellbook:
            return SendTextCommand(kSpellbookCommand, "");
        case kMacroBackpack:
            // The pack is opened by using it like any other object, so without a player or a pack
            // nothing is sent.
            if (CItem* pack = PlayerBackpack()) {
                CProtocol::BuildMsgUse(msg, pack->serial);
                Send(msg);
            }
            return;
        case kMacroOverview:
            if (manager) manager->OpenGump(nullptr, kSmallRadarGumpId, nullptr, false);
            return;
        default:
            return;
    }
}

void CApp::ExecuteMacro(int32_t index) {
    if (index < 0) return;
    MacroRecord* macro = macros;
    // The walk ends at null when the list is shorter than the index: with two records, index 2
    // steps to the second, then to null, and the call returns.
    for (int32_t i = 0; macro && i < index; ++i) macro = macro->next;
    if (!macro) return;
    // An action may replace the list (the options window's Apply): run a copy.
    MacroRecord run = *macro;
    // The copy must not keep a link to a record that one of its actions may free.
    run.next = nullptr;
    // The second bound keeps the loop inside the fixed array whatever the count says.
    for (int32_t a = 0; a < run.count && a < kMaxMacroActions; ++a) RunAction(run.actions[a]);
}
