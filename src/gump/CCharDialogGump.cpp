/*
 * Builds the password dialogs over the character list and carries out playing or deleting the
 * selected character. The base class takes the face art, draws the texts into it and adds the
 * buttons and password field; a derived dialog supplies the confirm function, which runs from the
 * OK button and from Enter alike. A confirm function reads the selection from the list and the
 * password from the dialog, so it must take what it needs before it deletes the dialog. The base
 * destructor shows the list again, so code that wants the list hidden hides it after that delete.
 */
#include "gump/CCharDialogGump.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"
#include "gump/CWaitingGump.h"
#include "gump/CreationControls.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/LoginFlow.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"

namespace {

constexpr int32_t kLeft = 121, kTop = 102;
constexpr int32_t kFaceArt = 1140;
constexpr int32_t kFieldArt = 1141, kFieldHoverArt = 1142, kFieldSelectedArt = 1143;
constexpr int32_t kPasswordLength = 30;
constexpr uint16_t kFieldFont = 1, kLabelFont = 2, kHue = 902;
// The question is wrapped to the face's width less this.
constexpr int32_t kQuestionMargin = 120;
constexpr int32_t kMsgSize = 160;

CGumpManager& Gumps() {
    return *g_GumpManager;
}

void Close(CGump* dialog) {
    delete dialog;
}

}  // namespace

void SendToServer(uint8_t* msg) {
    if (g_App->connection) g_App->connection->SendMsg(msg);
}

void ShowWaiting(const char* text) {
    // Deleting a null pointer does nothing, so this works whether or not a message gump is up.
    delete Gumps().messageGump.Get();
    auto* box = new CWaitingGump(-1, -1, text, CharacterList(), 0, true, false);
    Gumps().messageGump = box;
    box->AddToParent(nullptr);
}

CCharDialogGump::CCharDialogGump(CButtonGump::Callback confirm) : confirm_(confirm) {
    x = kLeft;
    y = kTop;
    gumpArtId = kFaceArt;
    AllocateFrames(1);
    TakeArtFace(*this, kFaceArt);

    // Button positions are screen points less the dialog's origin: 238 - 121 = 117 across and 292
    // - 102 = 190 down.
    auto* ok = new CButtonGump(238 - kLeft, 292 - kTop, this, CButtonGump::kPush, 0, confirm, 1147,
                               1148, 0);
    ok->hoverArt = 1149;
    ok->AddToParent(this);
    auto* cancel =
        new CButtonGump(325 - kLeft, 292 - kTop, this, CButtonGump::kPush, 0, Close, 1144, 1145, 0);
    cancel->hoverArt = 1146;
    cancel->AddToParent(this);
}

CCharDialogGump::~CCharDialogGump() {
    // Cancel, right click, Escape and the confirm functions all end in this destructor, so the
    // list needs no showing elsewhere.
    if (CLoginGump* list = CharacterList()) list->visible = 1;
}

CInputControlGump* CCharDialogGump::AddPasswordField(int32_t localX, int32_t localY) {
    auto* field =
        new CInputControlGump(localX, localY, this, kFieldArt, 0, CInputControlGump::kText,
                              kPasswordLength, kFieldFont, kHue, true, false, 0);
    field->hoverArt = kFieldHoverArt;
    field->highlightArt = kFieldSelectedArt;
    field->leftMargin = 12;
    field->topMargin = 5;
    field->password = 1;
    field->RenderText();
    field->AddToParent(this);
    return field;
}

void CCharDialogGump::Label(int32_t localX, int32_t localY, const char* text) {
    Bitmap16* face = frames[0].picture.get();
    DrawLineInto(*face, localX, localY, kLabelFont, kHue, text,
                 Rect{0, 0, face->width, face->height});
}

CInputControlGump* CCharDialogGump::AddQuestion(const char* format, const char* characterName) {
    char question[128];
    // The question is cut to 127 characters if the name is too long, and a null name counts as
    // empty.
    std::snprintf(question, sizeof question, format, characterName ? characterName : "");
    Label(60, 125, "Password");
    Bitmap16* face = frames[0].picture.get();
    DrawWrappedInto(*face, 60, 50, kLabelFont, kHue, question, face->width - kQuestionMargin,
                    Rect{0, 0, face->width, face->height});
    CInputControlGump* field = AddPasswordField(60, 130);
    Select(field);
    return field;
}

// Marks only the new field; a caller that moves from another field has to clear the old highlight
// itself.
void CCharDialogGump::Select(CInputControlGump* field) {
    field->highlighted = 1;
    CGumpManager& gumps = Gumps();
    gumps.ReleaseFocus();
    gumps.SetFocus(field);
    field->RenderText();
}

bool CCharDialogGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[0].picture.get(), localX, localY);
}

void CCharDialogGump::OnLButtonDown(int32_t localX, int32_t localY) {
    drag.Begin(*this, localX, localY);
}

void CCharDialogGump::OnLButtonUp(int32_t, int32_t) {
    drag.End(*this);
}

void CCharDialogGump::OnMouseMove(int32_t localX, int32_t localY) {
    drag.Move(*this, localX, localY);
}

void CCharDialogGump::OnRButtonUp(int32_t, int32_t) {
    // The capture is given up while the dialog still exists; after the delete no member may be
    // touched.
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CCharDialogGump::OnEscape() {
    OnRButtonUp(0, 0);
}

void CCharDialogGump::OnEnter() {
    // The confirm function may delete this dialog, so nothing may follow the call.
    confirm_(this);
}

CPlayCharGump::CPlayCharGump(const char* characterName) : CCharDialogGump(PlayCharConfirm) {
    name = "PlayChar gump";
    passwordField = AddQuestion("Play as %s?", characterName);
}

CDeleteCharGump::CDeleteCharGump(const char* characterName) : CCharDialogGump(DeleteCharConfirm) {
    name = "DeleteChar gump";
    passwordField = AddQuestion("Permanently delete %s?", characterName);
}

void PlayCharConfirm(CGump* gump) {
    auto* dialog = static_cast<CPlayCharGump*>(gump);
    CLoginGump* list = CharacterList();
    if (!list || !list->SelectedName()[0]) {
        // The dialog survives this refusal, hidden and handed to the message box, whereas
        // DeleteCharConfirm deletes its dialog.
        dialog->visible = 0;
        Gumps().ShowMessage("No character to login with.", dialog, true, false);
        return;
    }
    CApp& app = *g_App;
    CopyCut(app.password, sizeof app.password, dialog->passwordField->text);
    const int32_t slot = list->SelectedSlot();
    TakeCharacter(list->SelectedName(), list->currentRow, slot);
    // The password and slot are already copied, so the request below no longer needs the dialog.
    delete dialog;
    RequestEnterWorld(app.playerName, app.password, static_cast<uint32_t>(slot));
}

void DeleteCharConfirm(CGump* gump) {
    auto* dialog = static_cast<CDeleteCharGump*>(gump);
    CGumpManager& gumps = Gumps();
    CLoginGump* list = CharacterList();
    if (!list || !list->SelectedName()[0]) {
        gumps.ShowMessage("No character to delete.", nullptr, true, false);
        delete dialog;
        return;
    }
    char password[CInputControlGump::kMaxText + 1];
    // The text is copied because the dialog goes before the message is built.
    std::snprintf(password, sizeof password, "%s", dialog->passwordField->text);
    delete dialog;
    ShowWaiting("Deleting character... ");
    uint8_t msg[kMsgSize];
    CProtocol::BuildMsgDeleteCharacter(msg, static_cast<uint32_t>(list->SelectedSlot()), password);
    SendToServer(msg);
    // Deleting the dialog made the list visible, so it is hidden only now, behind the waiting box.
    list->visible = 0;
}
