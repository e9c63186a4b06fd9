/*
 * Lets the player change a character's password by typing the old one once and the new one twice.
 * Tab and clicks keep a single field highlighted, and the manager's modal pointer names the dialog
 * for as long as it exists. The confirm function compares the two new entries, sends the request
 * and puts up the waiting box.
 */
#include <cstring>

#include "gump/CCharDialogGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CLoginGump.h"
#include "net/CProtocol.h"

namespace {
constexpr int32_t kMsgSize = 160;
}  // namespace

CChgPWGump::CChgPWGump(const char* /*characterName*/) : CCharDialogGump(ChgPWConfirm) {
    name = "ChgPW gump";
    g_GumpManager->modal = this;
    Label(60, 55, "Old Password");
    Label(60, 99, "New Password");
    Label(60, 143, "Verify Password");
    oldField = AddPasswordField(60, 58);
    newField = AddPasswordField(60, 102);
    verifyField = AddPasswordField(60, 146);
    Select(oldField);
}

CChgPWGump::~CChgPWGump() {
    CGumpManager* manager = CGumpManager::Live();
    // Another gump may have become modal since, and its entry must stay.
    if (manager && manager->modal == this) manager->modal = nullptr;
}

void CChgPWGump::OnTab() {
    CInputControlGump* fields[] = {oldField, newField, verifyField};
    CGump* focus = g_GumpManager->focus;
    for (int32_t i = 0; i < 3; ++i) {
        if (fields[i] != focus) continue;
        // Select does not clear the field being left. From the last field, (2 + 1) % 3 = 0 leads
        // back to the first.
        fields[i]->highlighted = 0;
        fields[i]->RenderText();
        Select(fields[(i + 1) % 3]);
        return;
    }
}

void CChgPWGump::OnChildClick(CGump* control) {
    CInputControlGump* fields[] = {oldField, newField, verifyField};
    bool known = false;
    for (CInputControlGump* field : fields) known |= field == control;
    // The cast is reached only for one of the three fields; a click on a button stops at the first
    // test.
    if (!known || static_cast<CInputControlGump*>(control)->highlighted) return;
    for (CInputControlGump* field : fields) {
        field->highlighted = field == control ? 1 : 0;
        field->RenderText();
    }
}

void ChgPWConfirm(CGump* gump) {
    auto* dialog = static_cast<CChgPWGump*>(gump);
    CGumpManager& gumps = *g_GumpManager;
    // The comparison is exact, including upper and lower case.
    if (std::strcmp(dialog->newField->text, dialog->verifyField->text) != 0) {
        dialog->visible = 0;
        gumps.ShowMessage("Passwords do not match!", dialog, false, false);
        return;
    }
    CLoginGump* list = CharacterList();
    delete gumps.messageGump.Get();
    if (list) {
        uint8_t msg[kMsgSize];
        CProtocol::BuildMsgChangePassword(msg, static_cast<uint32_t>(list->SelectedSlot()),
                                          dialog->oldField->text, dialog->newField->text);
        SendToServer(msg);
    }
    delete dialog;
    // The dialog's destructor has just shown the list, so hiding it any earlier would be undone.
    if (list) list->visible = 0;
    ShowWaiting("Changing password... ");
}
