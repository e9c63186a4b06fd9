/*
 * Lists an account's characters in five name fields and carries out the player's choice for the
 * selected one. AddCharacter fills the rows from the top, and slotOf ties a row to its server
 * slot, which can differ from the row number. A click on a field moves the selection; the buttons,
 * Enter, Escape and double clicks lead to the CharList functions, which read the selection from
 * the list. The list is hidden while another dialog takes over, and going back to the main menu
 * deletes it.
 */
#include "gump/CLoginGump.h"

#include <cstdio>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CCharDialogGump.h"
#include "gump/CCharStatGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInitSkillGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CreationControls.h"
#include "gump/GumpFace.h"
#include "gump/MainMenuCallbacks.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "shell/Config.h"

namespace {

constexpr int32_t kLeft = 124, kTop = 104;
constexpr int32_t kFrameArt = 1100;
constexpr int32_t kNameLength = 30;
constexpr uint16_t kNameFont = 1, kNameHue = 902;

// Positions are on the screen. The row art starts at a different x in each row and insetLeft makes
// up for it: 205 + 22, 217 + 10, 224 + 3, 216 + 11 and 202 + 25 are all 227, so the names line up.
// Change x and insetLeft together.
struct RowLayout {
    int32_t x, y, art, hoverArt, selectedArt, insetLeft;
};
constexpr RowLayout kRowLayout[CLoginGump::kRows] = {
    {205, 181, 1116, 1117, 1118, 22}, {217, 200, 1119, 1120, 1121, 10},
    {224, 218, 1122, 1123, 1124, 3},  {216, 238, 1125, 1126, 1127, 11},
    {202, 257, 1128, 1129, 1130, 25},
};

// Screen positions too; the constructor subtracts the gump's corner, so 187, 134 becomes 63, 30
// inside the list.
struct ButtonLayout {
    int32_t x, y, art, pressedArt, hoverArt;
    CButtonGump::Callback callback;
    bool disabled;
};
// In creation order.
constexpr ButtonLayout kButtons[] = {
    {187, 134, 1107, 1108, 1109, CharListNew, false},
    {181, 287, 1101, 1102, 1103, CharListDelete, false},
    {370, 287, 1104, 1105, 1106, CharListChangePassword, true},
    {369, 134, 1113, 1114, 1115, CharListPlay, false},
    {284, 117, 1110, 1111, 1112, CharListBack, false},
};

CGumpManager& Gumps() {
    return *g_GumpManager;
}

// A row's field shows its art only while it holds a name: an empty row has no picture.
void ShowRowArt(CInputControlGump& field, const RowLayout& at) {
    const bool named = field.text[0] != '\0';
    field.gumpArtId = named ? at.art : 0;
    field.hoverArt = static_cast<uint16_t>(named ? at.hoverArt : 0);
    field.highlightArt = static_cast<uint16_t>(named ? at.selectedArt : 0);
}

// Hides the list and shows a large message box that brings it back.
void HideAndTell(CGump* list, const char* text) {
    list->visible = 0;
    Gumps().ShowMessage(text, list, true, false);
}

}  // namespace

CLoginGump::CLoginGump() {
    name = "Login gump";
    x = kLeft;
    y = kTop;
    gumpArtId = kFrameArt;
    AllocateFrames(1);
    TakeArtFace(*this, kFrameArt);
    const uint32_t slot = g_App->currentSlot;
    // The current slot serves as the first selected row; one beyond the five rows falls back to
    // row 0.
    currentRow = slot < static_cast<uint32_t>(kRows) ? static_cast<int32_t>(slot) : 0;

    for (int32_t row = 0; row < kRows; ++row) {
        const RowLayout& at = kRowLayout[row];
        auto* field = new CInputControlGump(at.x - kLeft, at.y - kTop, this, at.art, 0,
                                            CInputControlGump::kText, kNameLength, kNameFont,
                                            kNameHue, false, false, 0);
        ShowRowArt(*field, at);
        field->leftMargin = static_cast<uint8_t>(at.insetLeft);
        field->topMargin = 0;
        field->AddToParent(this);
        nameFields[row] = field;
    }
    // The highlight is set once all fields exist and before they are rendered, so the first
    // pictures already show the selection.
    nameFields[currentRow]->highlighted = 1;
    for (int32_t row = 0; row < kRows; ++row) nameFields[row]->RenderText();

    for (const ButtonLayout& b : kButtons) {
        auto* button = new CButtonGump(b.x - kLeft, b.y - kTop, this, CButtonGump::kPush, 0,
                                       b.callback, b.art, b.pressedArt, 0);
        button->hoverArt = b.hoverArt;
        button->disabled = b.disabled ? 1 : 0;
        button->AddToParent(this);
    }
}

// The fields are children: the base destructor deletes them with the buttons.
CLoginGump::~CLoginGump() = default;

// Filling and clearing a row both go through here, because the art has to follow whether there is
// a name.
void CLoginGump::SetRowText(int32_t row, const char* text) {
    CInputControlGump* field = nameFields[row];
    field->SetText(text);
    ShowRowArt(*field, kRowLayout[row]);
    CGumpManager* manager = CGumpManager::Live();
    // With the keyboard focus on this field, the End key moves its caret to the end of the new
    // text; otherwise it would keep its place from the old one.
    if (manager && manager->focus == field) field->OnKey(kGumpKeyEnd);
    field->RenderText();
}

// Filled rows are always 0 to count - 1, so count is also the index of the next empty row.
bool CLoginGump::AddCharacter(const char* characterName, const char* /*password*/, uint32_t slot) {
    if (!characterName || !characterName[0] || count >= kRows) return false;
    SetRowText(count, characterName);
    slotOf[count] = static_cast<int32_t>(slot);
    ++count;
    return true;
}

// For slots 0, 2 and 4, removing 2 moves the third name and slot 4 into row 1, then clears row 2
// and sets its slot to -1. An unknown slot changes nothing. currentRow stays, so the selection
// falls on whatever moves into that row.
void CLoginGump::RemoveCharacter(uint32_t slot) {
    int32_t row = 0;
    while (row < count && slotOf[row] != static_cast<int32_t>(slot)) ++row;
    if (row == count) return;
    // Going downwards reads each row before it is overwritten.
    for (; row + 1 < count; ++row) {
        SetRowText(row, nameFields[row + 1]->text);
        slotOf[row] = slotOf[row + 1];
    }
    SetRowText(count - 1, "");
    slotOf[count - 1] = -1;
    --count;
}

const char* CLoginGump::SelectedName() const {
    return nameFields[currentRow]->text;
}

int32_t CLoginGump::SelectedSlot() const {
    return slotOf[currentRow];
}

// The old field is rendered without its highlight before currentRow changes, as that index is the
// way to find it.
void CLoginGump::Select(int32_t row) {
    if (row == currentRow) return;
    nameFields[currentRow]->highlighted = 0;
    nameFields[currentRow]->RenderText();
    currentRow = row;
    nameFields[row]->highlighted = 1;
    nameFields[row]->RenderText();
}

bool CLoginGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[0].picture.get(), localX, localY);
}

void CLoginGump::OnLButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CLoginGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

// The name fields pass Enter on to their parent, so it works as the Play button while one has the
// focus.
void CLoginGump::OnEnter() {
    CharListPlay(this);
}

void CLoginGump::OnEscape() {
    // The list no longer exists when this returns, so nothing may follow it.
    CharListBack(this);
}

// A button matches no row and leaves the selection alone.
void CLoginGump::OnChildClick(CGump* control) {
    for (int32_t row = 0; row < kRows; ++row)
        if (nameFields[row] == control) Select(row);
}

// Acts on the selected row, not on the control that was clicked.
void CLoginGump::OnChildDoubleClick(CGump*) {
    if (SelectedName()[0])
        CharListPlay(this);
    else
        CharListNew(this);
}

// The result is also null when there is no gump manager, so callers must test it.
CLoginGump* CharacterList() {
    CGumpManager* manager = CGumpManager::Live();
    return manager ? static_cast<CLoginGump*>(manager->loginGump.Get()) : nullptr;
}

void TakeCharacter(const char* characterName, int32_t row, int32_t slot) {
    CApp& app = *g_App;
    CopyCut(app.playerName, sizeof app.playerName, characterName);
    char rowText[12];
    std::snprintf(rowText, sizeof rowText, "%d", row);
    WriteConfigValue(ConfigKey::PlayerName, app.playerName);
    WriteConfigValue(ConfigKey::DefaultChar, rowText);
    // The name and row are already saved at this point; only the slot and its colours need a valid
    // index.
    if (slot < 0 || slot >= kCharacterSlots) return;
    app.currentSlot = static_cast<uint32_t>(slot);
    app.speechHue = app.slotSpeechHues[slot];
    app.emoteHue = app.slotEmoteHues[slot];
}

// Without a name it shows a message. A slot with a stored password opens CPlayCharGump instead of
// entering at once; otherwise the character is taken over and the request is sent.
void CharListPlay(CGump* gump) {
    auto* list = static_cast<CLoginGump*>(gump);
    const char* characterName = list->SelectedName();
    if (!characterName[0]) {
        HideAndTell(list, "No character to login with.");
        return;
    }
    const int32_t slot = list->SelectedSlot();
    // The range test must come first, because an empty row's slot of -1 would index before the
    // array.
    if (slot >= 0 && slot < kCharacterSlots && g_App->characterPasswords[slot][0]) {
        (new CPlayCharGump(characterName))->AddToParent(nullptr);
        list->visible = 0;
        return;
    }
    // This has to precede the request, which reads the name from the application.
    TakeCharacter(characterName, list->currentRow, slot);
    RequestEnterWorld(g_App->playerName, "", static_cast<uint32_t>(slot));
    list->visible = 0;
}

void CharListNew(CGump* gump) {
    auto* list = static_cast<CLoginGump*>(gump);
    CGumpManager& gumps = Gumps();
    if (list->count == CLoginGump::kRows) {
        // The list stays visible behind this message, so the message gets no gump to bring back.
        gumps.ShowMessage("You already have 5 characters.", nullptr, false, false);
        return;
    }
    list->visible = 0;
    auto* stats = new CCharStatGump;
    gumps.charStatGump = stats;
    stats->AddToParent(nullptr);
    auto* skills = new CInitSkillGump;
    gumps.initSkillGump = skills;
    // Both creation gumps exist from the start and are known to the manager, but only the first is
    // shown.
    skills->SetShown(false);
    skills->AddToParent(nullptr);
}

// The dialog receives the selected name, and the row stays until RemoveCharacter is called for its
// slot.
void CharListDelete(CGump* gump) {
    auto* list = static_cast<CLoginGump*>(gump);
    if (!list->SelectedName()[0]) {
        HideAndTell(list, "No character to delete.");
        return;
    }
    list->visible = 0;
    (new CDeleteCharGump(list->SelectedName()))->AddToParent(nullptr);
}

void CharListChangePassword(CGump* gump) {
    auto* list = static_cast<CLoginGump*>(gump);
    if (!list->SelectedName()[0]) {
        HideAndTell(list, "No character to change password on.");
        return;
    }
    list->visible = 0;
    (new CChgPWGump(list->SelectedName()))->AddToParent(nullptr);
}

void CharListBack(CGump* list) {
    // Taken from the global manager, so it remains usable after the list is deleted.
    CGumpManager& gumps = Gumps();
    delete list;
    uint8_t msg[8];
    CProtocol::BuildMsgLogout(msg);
    // The logout message has to go out before the connection is closed below.
    SendToServer(msg);
    // Cleared so that CharacterList stops returning the deleted list.
    gumps.loginGump = nullptr;
    ShowMainMenu();
    g_ConnectionSettings.autoReconnect = 0;
    g_LoginFlow.relayed = 0;
    if (g_App->connection) g_App->connection->Close();
}
