// The login flow's state, its requests and the end of the login.
#include "net/LoginFlow.h"

#include <cstdlib>

#include "gump/CGumpManager.h"
#include "gump/CInputGump.h"
#include "gump/CWaitingGump.h"
#include "gump/EchoTypedLine.h"
#include "ingame/CBBGump.h"
#include "ingame/CTextInput.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/HWProfile.h"
#include "world/CMapGump.h"
#include "world/CWorld.h"
#include "world/CWorldMap.h"

LoginFlowState g_LoginFlow;

namespace {

// Room for the largest login message built here (MsgMachineInfo, 149 bytes).
constexpr int32_t kLoginMsgSize = 160;

void Send(uint8_t* msg) {
    if (g_App->connection) g_App->connection->SendMsg(msg);
}

}  // namespace

void ResetLoginFlow() {
    delete g_LoginFlow.keptLoginConnection;
    g_LoginFlow = LoginFlowState{};
}

void ReplaceMessageGump(const char* text, CGump* showAgain, bool large, bool exitOnClose) {
    CGumpManager& gumps = *g_GumpManager;
    delete gumps.messageGump.Get();
    gumps.messageGump = gumps.ShowMessage(text, showAgain, large, exitOnClose);
}

namespace {

// The large box that stands while a request waits for the server: it has no button, so the
// player cannot dismiss it and send the request again.
void ShowPending(const char* text, CGump* showAgain) {
    ReplaceMessageGump(text, showAgain, true, false);
    static_cast<CWaitingGump*>(g_GumpManager->messageGump.Get())->HideButton();
}

}  // namespace

void RequestAccountLogin(const char* account, const char* password, uint8_t key) {
    ShowPending("Verifying Account... ", g_GumpManager->acctLoginGump);
    uint8_t msg[kLoginMsgSize];
    CProtocol::BuildMsgAccountLogin(msg, account, password, key);
    Send(msg);
}

void RequestEnterWorld(const char* name, const char* password, uint32_t slot) {
    ShowPending("Entering Eldmere... ", g_GumpManager->loginGump);
    g_LoginFlow.characterPlayed = true;
    uint8_t msg[kLoginMsgSize];
    CProtocol::BuildMsgPlayCharacter(msg, name, password, slot);
    Send(msg);
}

void RequestCreateCharacter() {
    ShowPending("Creating character... ", g_GumpManager->cityChoiceGump);
    uint8_t msg[kLoginMsgSize];
    CProtocol::BuildMsgCreateCharacter(msg);
    Send(msg);
}

void ResetWorld() {
    if (g_World.Exists()) g_World->ReleaseAll();
    if (g_WorldMap.Exists()) g_WorldMap->Reset();
}

int32_t CompareMachineInfo(const HWProfile& stored, const HWProfile& current) {
    int32_t a = stored.processorClock;
    int32_t b = current.processorClock;
    int32_t allowed = static_cast<int32_t>((a < b ? a : b) * 0.25);
    bool clockAlike = std::abs(a - b) < allowed;
    auto sameText = [](const char* x, const char* y) {
        for (int i = 0; i < kHWProfileTextSize; ++i)
            if (x[i] != y[i]) return false;
        return true;
    };
    bool alike = stored.processorType == current.processorType && clockAlike &&
                 stored.totalRAMInMB == current.totalRAMInMB &&
                 stored.largestPartitionInMB == current.largestPartitionInMB &&
                 stored.timeZoneBias == current.timeZoneBias &&
                 sameText(stored.szVideoCardDescrip1, current.szVideoCardDescrip1) &&
                 sameText(stored.szVideoCardDescrip2, current.szVideoCardDescrip2) &&
                 sameText(stored.szModemManufacturer, current.szModemManufacturer) &&
                 sameText(stored.szModemDescrip, current.szModemDescrip);
    return alike ? 1 : 0;
}

void CompleteLogin() {
    g_App->LoadMacros();
    if (CTextInput* input = g_App->textInput; input && input->inputGump)
        input->inputGump->visible = 1;
    // The world view takes the pointer from now on; at the menus it stayed hidden.
    if (g_Display.Exists() && g_Display->worldView) g_Display->worldView->visible = 1;
    g_LoginFlow.inGame = 1;
    // A body asked for on the last connection will not come on this one.
    ClearBBRequest();
    EchoTypedLine();
    // The desktop file of the character's slot (CApp::currentSlot) puts its windows back.
    g_GumpManager->CloseAll();
    g_GumpManager->RestoreDesktop();
}

void OnMsgLoginComplete(MsgReader&) {
    CompleteLogin();
}
