// The login and game servers' answers: refusals, the relay, the deletion answers, the login
// errors and the entry into the world.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gump/CGumpManager.h"
#include "gump/CLoginGump.h"
#include "ingame/CTextInput.h"
#include "net/BuildCheck.h"
#include "net/BuildFields.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "net/MachineAddress.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/ErrorBox.h"
#include "world/CPlayer.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/ObjectPlacement.h"
#include "world/ViewOffset.h"

namespace {

// Shared by a relay whose connection tries all failed and by login error codes without a text of
// their own, such as 3 or 4.
constexpr char kCouldNotAttach[] =
    "The client could not attach to the game server. It must have been taken down, please "
    "wait a few minutes and try again.";
constexpr int32_t kRelayTries = 3;
// Width of the account field and of the password field in MsgGameLogin. With the 4-byte key they
// take 64 bytes, so the 80-byte buffer in SendGameLogin has 16 left for the start of the message.
constexpr uint16_t kNameFieldSize = 30;
// Counted in pixels, not bytes: clearing the 16-bit back buffer multiplies it by two, 307200
// pixels being 614400 bytes.
constexpr int32_t kScreenPixels = 640 * 480;

// A message whose only field is the reason byte at offset 1; false when it is missing.
bool Reason(MsgReader& msg, uint8_t& reason) {
    return msg.U8(1, reason);
}

// Reasons 0 to 3 lead back to the account login; the default text asks for a restart.
// OnMsgLoginRefused draws the same line with reason > 3, so a new case here needs that test
// changed too.
const char* LoginRefusedText(uint8_t reason) {
    switch (reason) {
        case 0:
            return "This account doesn't exist. If you just created or updated your account on "
                   "the web site, it may take a few minutes to be transmitted to Cordane.";
        case 1:
            return "Someone is already using this account.";
        case 2:
            return "Your account has been blocked. Please consult the account web site or call "
                   "customer service for details.";
        case 3:
            return "Your account credentials are invalid. Check your user ID and password and "
                   "try again.";
        default:
            return "There is some problem communicating with Cordane. Please restart Veldrun "
                   "and try again.";
    }
}

// Reasons 5 and up share the general text, so the result is never null and can go straight into
// the message box.
const char* DeleteRefusedText(uint8_t reason) {
    switch (reason) {
        case 0:
            return "That character password is invalid.";
        case 1:
            return "That character does not exist.";
        case 2:
            return "That character is being played right now.";
        case 3:
            return "That character is not old enough to delete. The character must be 24 hours "
                   "old before it can be deleted.";
        case 4:
            return "That character is currently queued for backup and cannot be deleted.";
        default:
            return "Couldn't carry out your request.";
    }
}

// Uses the current connection without a check, so the caller must have made sure there is one. The
// relay handler calls it after swapping connections, which is what sends the account to the game
// server and not to the login server.
void SendGameLogin(uint32_t key) {
    uint8_t msg[80];
    StartMsg(msg, MsgGameLogin);
    PutMsgU32(msg, key);
    PutMsgText(msg, g_App->acctId, kNameFieldSize);
    PutMsgText(msg, g_App->acctPassword, kNameFieldSize);
    CheckFixedMsgLength(msg);
    g_App->connection->SendMsg(msg);
}

// A new connection to the game server, or null when three tries failed.
CConnection* ConnectToGameServer(uint32_t address, uint16_t port) {
    auto* connection = new CConnection;
    // The same object is used for each try. On success the caller owns it; on failure it is
    // deleted here and g_App->connection has not been touched.
    for (int32_t i = 0; i < kRelayTries; ++i)
        if (connection->Connect(address, port)) return connection;
    delete connection;
    return nullptr;
}

// The player stands at (x, y, z) facing direction; the terrain map centres on it and the view
// follows.
void PlacePlayer(uint16_t x, uint16_t y, int16_t z, uint8_t direction, uint8_t map) {
    if (g_Player) {
        g_Player->direction = direction;
        g_Player->drawnZ = z;
        PlaceObject(g_Player, PackXY(x, y), z);
    }
    // Done even without a player object, so the map still moves to the new place. The view offset
    // is fitted last because it depends on where the player now stands.
    if (g_WorldMap.Exists()) g_WorldMap->SetCenter(x, y, z, map);
    FitViewOffsetToPlayer();
}

}  // namespace

void OnMsgLoginRefused(MsgReader& msg) {
    uint8_t reason;
    if (!Reason(msg, reason)) return;
    // Reason 2 shows the blocked text and returns to the account login when closed; reason 4 shows
    // the restart text, and closing it ends the program.
    ReplaceMessageGump(LoginRefusedText(reason), g_GumpManager->acctLoginGump, true, reason > 3);
}

void OnMsgRelayToGameServer(MsgReader& msg) {
    uint32_t address, key;
    uint16_t port;
    // Address, port and key lie back to back at offsets 1, 5 and 7. A message too short for all
    // three leaves the connection and the settings as they were.
    if (!msg.U32(1, address) || !msg.U16(5, port) || !msg.U32(7, key)) return;
    CConnection* login = g_App->connection;
    if (!login) return;
    // Set before a game connection is opened; the same key is sent again in MsgGameLogin.
    g_ConnectionSettings.seed = key;
    // An address of 0 means the chosen server takes no more players. The login connection is
    // closed and relayed goes back to 0, so the next character list counts as the login server's
    // again.
    if (address == 0) {
        ReplaceMessageGump(
            "The server you have selected is full, sorry for the inconvenience.  Please use "
            "another server or try again later.",
            g_GumpManager->mainMenuGump, true, false);
        g_ConnectionSettings.autoReconnect = 0;
        g_LoginFlow.relayed = 0;
        login->Close();
        return;
    }
    SetWindowTitle("Connecting...");
    // A server on this machine that names the machine's own address keeps the connection.
    if (address != MachineAddress()) {
        CConnection* game = ConnectToGameServer(address, port);
        if (!game) {
            ReplaceMessageGump(kCouldNotAttach, g_GumpManager->acctLoginGump, true, true);
            // Nothing is left to reconnect to: the message ends the program.
            g_ConnectionSettings.autoReconnect = 0;
            login->Close();
            return;
        }
        // Reached only once the game connection stands. The login connection is closed but its
        // object lives on in keptLoginConnection, which owns it until OnMsgEnterWorld or
        // ResetLoginFlow deletes it. One kept from an earlier relay is deleted first, otherwise it
        // would leak.
        login->Close();
        delete g_LoginFlow.keptLoginConnection;
        g_LoginFlow.keptLoginConnection = login;
        g_App->connection = game;
    }
    // Goes out on the new connection, or on the login connection when the address was this
    // machine's own. The two flags are set only after that, so a failed relay leaves them alone.
    SendGameLogin(key);
    g_LoginFlow.relayed = 1;
    g_GameServerFlag = 1;
}

void OnMsgDeleteRefused(MsgReader& msg) {
    uint8_t reason;
    // Without the character list on screen there is nothing to return to, and the answer is
    // dropped.
    if (!Reason(msg, reason) || !g_GumpManager->loginGump) return;
    ReplaceMessageGump(DeleteRefusedText(reason), g_GumpManager->loginGump, true, false);
}

// Whether a character list exists decides how hard an error is. With one, the box leads back to
// it; without one, a wrong password closes the program after the box and a missing character ends
// it at once.
void OnMsgLoginError(MsgReader& msg) {
    uint8_t code;
    if (!Reason(msg, code)) return;
    CGumpManager& gumps = *g_GumpManager;
    CLoginGump* list = CharacterList();
    CGump* showAgain = list;  // when the message box goes
    // Removed before the switch, so an old waiting box is also gone when code 1 shows the error
    // box and exits. Deleting a null pointer does nothing, so no test is needed.
    delete gumps.messageGump.Get();
    const char* text = nullptr;
    bool exitOnClose = false;
    switch (code) {
        case 0:
            exitOnClose = !list;
            text = list ? "Incorrect password." : "You entered an incorrect password.  Closing...";
            break;
        case 1:
            if (!list) {
                ErrorBox("Character does not exist.\n Closing...", "Access Denied!", 0);
                std::exit(0);
            }
            // std::exit does not return, so list is not null from here on.
            text = "This character does not exist anymore.  You will have to recreate it.";
            // The row is removed while currentSlot still names it, and only then does the
            // selection move up. With slot 3, row 3 goes and slot 2 becomes current; slot 0 stays
            // 0.
            list->RemoveCharacter(g_App->currentSlot);
            if (g_App->currentSlot > 0) --g_App->currentSlot;
            break;
        case 2:
            text = "This character already exists.\nPlaying...";
            break;
        case 5:
            text =
                "Another character from this account is currently online in this world.  You "
                "must either log in as that character or wait for it to time out.";
            break;
        case 6:
            text =
                "An error has occurred in the synchronization between the login servers and "
                "this world.  Please close your client and try again.";
            break;
        case 7:
            text =
                "You have been idle for too long.  If you do not do anything in the next "
                "minute, you will be logged out.";
            break;
        default:
            text = kCouldNotAttach;
            // Without a character list the box leads back to the account login instead of to
            // nothing.
            if (!list) showAgain = gumps.acctLoginGump;
            break;
    }
    gumps.messageGump = gumps.ShowMessage(text, showAgain, true, exitOnClose);
}

void OnMsgEnterWorld(MsgReader& msg) {
    uint32_t serial;
    uint16_t body, x, y, z;
    uint8_t direction, map;
    std::array<uint16_t, 4> bounds;
    // Every field is read before any state changes, so a short message leaves the login as it was.
    // Bytes 5 to 8 and 19 to 22 are not read.
    if (!msg.U32(1, serial) || !msg.U16(9, body) || !msg.U16(11, x) || !msg.U16(13, y) ||
        !msg.U16(15, z) || !msg.U8(17, direction) || !msg.U8(18, map))
        return;
    // The four bounds are 16-bit values at offsets 23, 25, 27 and 29.
    for (uint32_t i = 0; i < 4; ++i)
        if (!msg.U16(23 + 2 * i, bounds[i])) return;

    // The login connection kept by the relay has no further use once the world is entered. The
    // pointer is cleared because ResetLoginFlow deletes it as well.
    delete g_LoginFlow.keptLoginConnection;
    g_LoginFlow.keptLoginConnection = nullptr;
    CApp& app = *g_App;
    SetWindowTitle(app.playerName);
    app.playerSerial = serial;
    if (g_Player) {
        g_Player->serial = serial;
        // Keeps the low 14 bits: 0xC190 becomes 0x0190.
        g_Player->graphic = body & 0x3FFF;
    }
    // Must come before the placement and the bounds, or the reset would act on the values this
    // message has just brought.
    ResetWorld();
    // The height travels as 16 unsigned bits and is read back as signed: 0xFFFB becomes -5.
    PlacePlayer(x, y, static_cast<int16_t>(z), direction, map);
    if (g_WorldMap.Exists()) g_WorldMap->bounds = bounds;

    CGumpManager& gumps = *g_GumpManager;
    delete gumps.messageGump.Get();
    // The name is copied before the list is deleted, since the pointer comes from the list. An
    // empty name keeps the present playerName, and a long one is cut to the size of the field.
    if (CLoginGump* list = CharacterList()) {
        if (const char* name = list->SelectedName(); name[0])
            std::snprintf(app.playerName, sizeof app.playerName, "%s", name);
        delete list;
    }
    delete gumps.charCreationGump.Get();
    delete gumps.cityChoiceGump.Get();

    ShowSystemMessage(0, 3, "Welcome to Veldrun!");
    if (g_Display.Exists() && g_Display->backBuffer)
        std::memset(g_Display->backBuffer, 0, kScreenPixels * sizeof(uint16_t));
    // SelectLoginServer sets this flag and g_GameServerFlag back to 0 when a login server is
    // chosen again.
    g_WorldEnteredFlag = 1;
    if (g_WorldView.Exists()) g_WorldView->UpdateRoofCut();
}
