/*
 * Builds the account login screen and carries out the two ways off it. Tab and clicks move the
 * highlight between the two text fields, while Enter and Escape call the same AcctLoginConnect and
 * AcctLoginBack as the buttons. Connecting copies the fields into g_App, opens a connection if
 * there is no socket yet, sends the login request and only then saves the settings.
 */
#include "gump/CAcctLoginGump.h"

#include <algorithm>
#include <cstring>

#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CToggleControlGump.h"
#include "gump/CWaitingGump.h"
#include "gump/MainMenuCallbacks.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "net/LoginServer.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "world/BackBufferRing.h"

namespace {

constexpr int32_t kLoginX = 128, kLoginY = 108;
constexpr int32_t kLoginArt = 1040;
constexpr uint16_t kFieldFont = 2, kToggleFont = 1;
constexpr uint16_t kFieldHue = 902;

struct FieldLook {
    int32_t x, y;  // on the screen
    int32_t art, emptyArt, hoverArt, selectedArt;
    uint8_t left, top;  // the text's inset
};
constexpr FieldLook kAccountLook{219, 138, 1055, 1041, 1042, 1056, 5, 1};
constexpr FieldLook kPasswordLook{217, 173, 1057, 1043, 1044, 1058, 7, 2};

CInputControlGump* AddField(CGump* screen, const FieldLook& look, bool password) {
    // The looks hold screen positions, but a child is placed relative to its parent: the account
    // field's x of 219 on a screen at 128 gives 91.
    auto* field = new CInputControlGump(look.x - screen->x, look.y - screen->y, screen, look.art, 0,
                                        CInputControlGump::kText, kAccountFieldLength, kFieldFont,
                                        kFieldHue, true, false, 0);
    field->emptyArt = static_cast<uint16_t>(look.emptyArt);
    field->hoverArt = static_cast<uint16_t>(look.hoverArt);
    field->highlightArt = static_cast<uint16_t>(look.selectedArt);
    field->leftMargin = look.left;
    field->topMargin = look.top;
    field->password = password ? 1 : 0;
    // Comes after the art, margins and password flag are set, so that the first rendering can use
    // them.
    field->RenderText();
    field->AddToParent(screen);
    return field;
}

template <size_t N>
void CopySetting(char (&setting)[N], const char* text) {
    // Text too long for the setting is cut to N - 1 bytes, which leaves room for the terminator.
    size_t length = std::min(std::strlen(text), N - 1);
    std::memcpy(setting, text, length);
    setting[length] = 0;
}

// "Connecting... " without its button, drawn and presented before the connect blocks; false
// when the connect failed and its box is up.
bool Connect(CGump* screen) {
    CGumpManager& gumps = *g_GumpManager;
    screen->visible = 0;
    auto* box = new CWaitingGump(-1, -1, "Connecting... ", gumps.mainMenuGump, 0, true, false);
    box->HideButton();
    gumps.messageGump = box;
    box->AddToParent(nullptr);
    gumps.DrawGumpsAndPresent(Rect{0, 0, kViewWidth, kViewHeight}, true);
    // Without a connection object the attempt counts as failed.
    int32_t connected = g_App->connection ? ConnectToLoginServer() : 0;
    // The box goes on either outcome, before a failure message can take its place in messageGump.
    delete static_cast<CGump*>(gumps.messageGump);
    gumps.messageGump = nullptr;
    if (connected) return true;
    gumps.messageGump = gumps.ShowMessage(
        "Couldn't connect to Veldrun.  Please try again in a few moments.", screen, true, false);
    return false;
}

}  // namespace

CAcctLoginGump::CAcctLoginGump() : CFrontEndGump(kLoginX, kLoginY, kLoginArt) {
    name = "AcctLogin gump";
    accountField = AddField(this, kAccountLook, false);
    passwordField = AddField(this, kPasswordLook, true);
    AddButton(371, 222, 1048, 1049, 1050, AcctLoginConnect);
    AddButton(161, 222, 1045, 1046, 1047, AcctLoginBack);
    auto* toggle =
        new CToggleControlGump(261 - x, 212 - y, this, 1051, 1053, kToggleFont, kFieldHue, nullptr,
                               g_Config.rememberAcctPW ? 1 : 0, 0, 0);
    toggle->hoverOffArt = 1052;
    toggle->hoverOnArt = 1054;
    toggle->SetState();
    toggle->AddToParent(this);
    rememberToggle = toggle;
}

CAcctLoginGump::~CAcctLoginGump() {
    delete static_cast<CInputControlGump*>(accountField);
    delete static_cast<CInputControlGump*>(passwordField);
    delete static_cast<CToggleControlGump*>(rememberToggle);
}

void CAcctLoginGump::OnTab() {
    CGumpManager& gumps = *g_GumpManager;
    CInputControlGump* account = accountField;
    CInputControlGump* password = passwordField;
    if (!account || !password) return;
    // Read before ReleaseFocus, because the choice of the next field depends on who held the
    // focus. Account leads to password and password to account; if neither had it, the focus is
    // released and the highlight stays put.
    CGump* had = gumps.focus;
    gumps.ReleaseFocus();
    CInputControlGump* to = had == account ? password : had == password ? account : nullptr;
    if (to) {
        CInputControlGump* from = to == account ? password : account;
        from->highlighted = 0;
        to->highlighted = 1;
        gumps.SetFocus(to);
    }
    account->RenderText();
    password->RenderText();
}

void CAcctLoginGump::OnEnter() {
    AcctLoginConnect(this);
}

void CAcctLoginGump::OnEscape() {
    // This deletes the screen, so no member may be touched after the call.
    AcctLoginBack(this);
}

// Moves the highlight to the clicked field. Clicks on other controls, or on a field already
// highlighted, change nothing.
void CAcctLoginGump::OnChildClick(CGump* control) {
    CInputControlGump* account = accountField;
    CInputControlGump* password = passwordField;
    if (!account || !password || (control != account && control != password)) return;
    auto* clicked = static_cast<CInputControlGump*>(control);
    if (clicked->highlighted) return;
    clicked->highlighted = 1;
    (clicked == account ? password : account)->highlighted = 0;
    account->RenderText();
    password->RenderText();
}

void AcctLoginConnect(CGump* gump) {
    auto* screen = static_cast<CAcctLoginGump*>(gump);
    CInputControlGump* account = screen->accountField;
    CInputControlGump* password = screen->passwordField;
    CToggleControlGump* toggle = screen->rememberToggle;
    if (!account || !password || !toggle) return;
    CApp& app = *g_App;
    app.acctLastName[0] = 0;
    // The texts and the toggle's state are copied out before Connect, after which the screen may
    // no longer exist.
    CopySetting(app.acctId, account->text);
    CopySetting(app.acctPassword, password->text);
    bool remember = toggle->state != 0;
    g_Config.rememberAcctPW = remember;

    // A socket that is already open is reused, and the request goes out without the waiting box.
    if (!app.connection || !app.connection->HasSocket()) {
        GumpRef<> self(screen);
        // self tests false if the screen was deleted during Connect; the login is then dropped,
        // just as after a failed connect.
        if (!Connect(screen) || !self) return;
    }
    RequestAccountLogin(app.acctId, app.acctPassword, app.nextLoginKey);

    // Reached only once a request has been made, so a failed connect leaves the written account
    // and password values as they were.
    WriteConfigValue(ConfigKey::AcctID, app.acctId);
    if (remember) {
        char scrambled[sizeof app.acctPassword];
        // ScrambleString works in place, so it gets a copy and app.acctPassword keeps the text as
        // typed.
        CopySetting(scrambled, app.acctPassword);
        ScrambleString(scrambled);
        WriteConfigValue(ConfigKey::RememberAcctPW, "yes");
        WriteConfigValue(ConfigKey::AcctPassword, scrambled);
    } else {
        WriteConfigValue(ConfigKey::RememberAcctPW, "no");
        // Overwrites a password saved by an earlier login.
        WriteConfigValue(ConfigKey::AcctPassword, "");
    }
    g_Config.rememberAcctPW = remember;
    // The screen is hidden here, not deleted, unlike in AcctLoginBack.
    if (CGump* login = g_GumpManager->acctLoginGump) login->visible = 0;
}

void AcctLoginBack(CGump* gump) {
    CGumpManager& gumps = *g_GumpManager;
    // Cleared before the delete, and only if it names this gump, so that another login screen
    // stays registered.
    if (gumps.acctLoginGump == gump) gumps.acctLoginGump = nullptr;
    delete gump;
    ShowMainMenu();
    g_ConnectionSettings.autoReconnect = 0;
    g_LoginFlow.relayed = 0;
    // Leaving the screen also ends a connection that an earlier attempt may have opened, so the
    // next login starts with a new one.
    if (g_App->connection) g_App->connection->Close();
}
