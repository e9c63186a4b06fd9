#pragma once
// The account login screen: the account name and password fields, the remember-password box,
// OK (connect and log in) and Back (to the main menu).
#include <cstdint>

#include "gump/CFrontEndGump.h"
#include "gump/GumpRef.h"

class CInputControlGump;
class CToggleControlGump;

class CAcctLoginGump : public CFrontEndGump {
public:
    // "AcctLogin gump", with empty fields and the remember box as "RememberAcctPW" is; the
    // caller links it.
    CAcctLoginGump();
    ~CAcctLoginGump() override;

    // Moves the focus and the selected look between the two fields.
    void OnTab() override;
    void OnEnter() override;
    void OnEscape() override;
    // Gives a clicked field the selected look.
    void OnChildClick(CGump* control) override;

    GumpRef<CInputControlGump> accountField;
    GumpRef<CInputControlGump> passwordField;
    GumpRef<CToggleControlGump> rememberToggle;
};

// The account fields hold 30 characters, as the wire fields of the account login.
constexpr int32_t kAccountFieldLength = 30;

// OK and Enter: stores the account settings, connects when there is no connection yet and asks
// the login server for the account.
void AcctLoginConnect(CGump* gump);
// Back and Escape: deletes the screen, shows the main menu and closes the connection.
void AcctLoginBack(CGump* gump);
