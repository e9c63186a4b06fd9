#pragma once
// The small password dialogs over the character list: play a character, delete one, change a
// character's password. Each is dragged by its face, closes on a right click or Escape, runs
// its OK action on Enter and shows the character list again when it goes.
#include <cstdint>

#include "gump/CButtonGump.h"
#include "gump/CGump.h"
#include "gump/GumpFace.h"

class CInputControlGump;

class CCharDialogGump : public CGump {
public:
    ~CCharDialogGump() override;

    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnEscape() override;
    void OnEnter() override;
    bool IsTransparent() override { return false; }  // the frame is copied opaque
    bool ClosesOnEscape() override { return false; }

    GumpDrag drag;

protected:
    // At (121, 102) on art 1140, with the OK button calling confirm and the cancel button.
    explicit CCharDialogGump(CButtonGump::Callback confirm);
    // A password field at a local point, in the look of every field of these dialogs.
    CInputControlGump* AddPasswordField(int32_t localX, int32_t localY);
    // The question about the character and the "Password" label drawn into the face, and the
    // password field, selected and with the focus.
    CInputControlGump* AddQuestion(const char* format, const char* characterName);
    // A label in font 2 drawn into the face.
    void Label(int32_t localX, int32_t localY, const char* text);
    // The field takes the selected look and the keyboard focus.
    static void Select(CInputControlGump* field);

private:
    CButtonGump::Callback confirm_;
};

// "Play as <name>?" with the character's password.
class CPlayCharGump : public CCharDialogGump {
public:
    explicit CPlayCharGump(const char* characterName);
    CInputControlGump* passwordField = nullptr;
};

// "Permanently delete <name>?" with the character's password.
class CDeleteCharGump : public CCharDialogGump {
public:
    explicit CDeleteCharGump(const char* characterName);
    CInputControlGump* passwordField = nullptr;
};

// The old password and the new one twice; modal while it is up.
class CChgPWGump : public CCharDialogGump {
public:
    explicit CChgPWGump(const char* characterName);
    ~CChgPWGump() override;

    void OnTab() override;
    void OnChildClick(CGump* control) override;

    CInputControlGump* oldField = nullptr;
    CInputControlGump* newField = nullptr;
    CInputControlGump* verifyField = nullptr;
};

// The OK actions, each receiving its dialog.
void PlayCharConfirm(CGump* dialog);
void DeleteCharConfirm(CGump* dialog);
void ChgPWConfirm(CGump* dialog);

// What the dialogs share: a message sent on the current connection, and the box that stands
// while the server answers (it replaces the message gump and brings the list back when it goes).
void SendToServer(uint8_t* msg);
void ShowWaiting(const char* text);
