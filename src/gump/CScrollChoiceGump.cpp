/*
 * Paints a scrollable list of entries into one picture and turns a press into a choice. The owner
 * adds entries and then calls Redraw; scrolling and pointer movement change firstShown or
 * g_ChoiceUnderPointer and redraw. A press is only recorded, and OnIdle makes the choice from it.
 * The list serves either an input field or the server list, and its destructor decides what
 * happens next, so the flags must be set before the delete.
 */
#include "gump/CScrollChoiceGump.h"

#include <cstdio>

#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CThumbGump.h"
#include "gump/CWaitingGump.h"
#include "gump/MainMenuCallbacks.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/ConnectionSettings.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

int32_t g_ChoiceUnderPointer = -1;

namespace {

constexpr int32_t kListFont = 5;
constexpr uint16_t kPlainHue = 902;
constexpr uint16_t kPointedHue = 33;

constexpr int32_t kThumbArt = 1227;
constexpr int32_t kThumbTop = 36;
constexpr int32_t kThumbTrackEnd = 248;

struct ChoiceLayout {
    int32_t art;
    Rect text;
    int32_t thumbX;
    Rect up, down;  // the hot spots, inclusive corners
};

// Looked up by art. An art without a row gets no thumb or hot spots, and its empty text area shows
// no entries.
constexpr ChoiceLayout kLayouts[] = {
    {1226, {34, 34, 204, 253}, 198, {185, 2, 210, 20}, {178, 264, 204, 284}},
    {1228, {34, 34, 360, 253}, 362, {354, 4, 378, 22}, {350, 264, 372, 286}},
};

}  // namespace

// The shared constructor sets up a server list; clearing serverList afterwards keeps the
// destructor away from the connection and the main menu.
CScrollChoiceGump::CScrollChoiceGump(CGump* openerGump, CInputControlGump* field, int32_t artId)
    : CScrollChoiceGump(openerGump, artId) {
    serverList = 0;
    cancelled = 0;
    targetField = field;
}

CScrollChoiceGump::CScrollChoiceGump(CGump* openerGump, int32_t artId)
    : art(artId), opener(openerGump), serverList(1), cancelled(1) {
    name = "scrollchoice gump";
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    stride = width;
    // Centres the list on a 640 by 480 screen.
    x = 320 - width / 2;
    y = 240 - height / 2;
    AllocateFrames(1);
    // The index is global, so one left by an earlier list would highlight an entry here.
    g_ChoiceUnderPointer = -1;
    for (const ChoiceLayout& layout : kLayouts) {
        if (layout.art != art) continue;
        textLeft = layout.text.left;
        textTop = layout.text.top;
        textRight = layout.text.right;
        textBottom = layout.text.bottom;
        thumb = new CThumbGump(layout.thumbX, kThumbTop, true, kThumbTrackEnd, this, kThumbArt);
        thumb->AddToParent(this);
        const Rect* spots[] = {&layout.up, &layout.down};
        CButtonGump::Callback calls[] = {ScrollUp, ScrollDown};
        for (int i = 0; i < 2; ++i) {
            auto* spot =
                new CButtonGump(spots[i]->left, spots[i]->top, spots[i]->right, spots[i]->bottom,
                                this, CButtonGump::kAutoRepeat, 0, calls[i], 0);
            spot->AddToParent(this);
        }
    }
}

// A list with a field reports to its opener and stops. A server list goes on to the "Connecting"
// box after a choice; after a cancel it brings back the main menu, closes the connection and
// clears autoReconnect.
CScrollChoiceGump::~CScrollChoiceGump() {
    // Nothing to go back to while the program or the manager closes.
    if (!g_GumpManager.Exists()) return;
    CGumpManager* gumps = &*g_GumpManager;
    if (gumps->modal == this) gumps->modal = nullptr;
    // Reached after a right click as well as after a choice, since both delete the list.
    if (opener && targetField) opener->OnChoiceMade();
    if (!serverList) return;
    if (!cancelled) {
        delete gumps->messageGump.Get();
        auto* box =
            static_cast<CWaitingGump*>(gumps->ShowMessage("Connecting... ", nullptr, true, false));
        box->HideButton();
        gumps->messageGump = box;
        return;
    }
    ShowMainMenu();
    if (g_App.Exists() && g_App->connection) g_App->connection->Close();
    g_ConnectionSettings.autoReconnect = 0;
}

// Does not repaint, so call Redraw after the last entry. A null text is stored as an empty one.
void CScrollChoiceGump::AddChoice(uint32_t id, const char* text, uint16_t hue) {
    if (count >= kMaxChoices) return;
    ids[count] = id;
    hues[count] = hue;
    std::snprintf(texts[count], kChoiceTextSize, "%s", text ? text : "");
    ++count;
}

// On false the outputs may be unset, so callers must not read them. The check for a positive
// height also protects the division in EntryAt.
bool CScrollChoiceGump::LineMetrics(int32_t& lineHeight, int32_t& baseline) {
    int32_t w = 0;
    lineHeight = 0;
    if (!g_FontTable.Exists() ||
        !g_FontTable->GetTextExtent(kListFont, "Aq", &w, &lineHeight, &baseline))
        return false;
    return lineHeight > 0;
}

void CScrollChoiceGump::Redraw() {
    if (width <= 0 || height <= 0) return;
    auto& picture = frames[0].picture;
    if (!picture)
        picture =
            std::make_unique<Bitmap16>(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
    uint16_t* pixels = picture->Pixels();
    std::fill(pixels, pixels + picture->PixelCount(), 0);
    DrawGump(BlitRowCopy, static_cast<uint32_t>(art), 0, 0, pixels, width, height);
    int32_t lineHeight, baseline;
    if (!LineMetrics(lineHeight, baseline)) return;
    const Rect area{textLeft, textTop, textRight, textBottom};
    int32_t entry = firstShown;
    for (int32_t top = textTop; top + lineHeight <= textBottom && entry < count;
         top += lineHeight, ++entry) {
        // The pointed hue wins over the entry's own; an own hue of 0 means kPlainHue.
        uint16_t hue =
            entry == g_ChoiceUnderPointer ? kPointedHue : (hues[entry] ? hues[entry] : kPlainHue);
        g_FontTable->DrawTextEllipsis(textLeft, top + baseline, kListFont, hue, texts[entry],
                                      pixels, width, area);
    }
}

int32_t CScrollChoiceGump::EntryAt(int32_t px, int32_t py) const {
    int32_t lineHeight, baseline;
    if (px < textLeft || px > textRight || py < textTop || py > textBottom ||
        !LineMetrics(lineHeight, baseline))
        return -1;
    int32_t entry = (py - textTop) / lineHeight + firstShown;
    return entry < count ? entry : -1;
}

void CScrollChoiceGump::OnMouseOver(int32_t px, int32_t py) {
    CGump::OnMouseOver(px, py);
    int32_t entry = EntryAt(px, py);
    // The pointer moves often within one line; repainting waits until the entry changes.
    if (entry == g_ChoiceUnderPointer) return;
    g_ChoiceUnderPointer = entry;
    Redraw();
}

void CScrollChoiceGump::OnMouseLeave() {
    CGump::OnMouseLeave();
    if (g_ChoiceUnderPointer == -1) return;
    g_ChoiceUnderPointer = -1;
    Redraw();
}

void CScrollChoiceGump::OnLButtonDown(int32_t px, int32_t py) {
    pressX = px;
    pressY = py;
    buttonDown = 1;
    idleCount = 1;
    BringToFront(false);
}

void CScrollChoiceGump::OnLButtonUp(int32_t, int32_t) {
    buttonDown = 0;
    idleCount = 0;
}

// The press sets idleCount to 1 and the first idle call with the button still down raises it to 2,
// which chooses. Later calls count past 2, so one press chooses once; a release before that call
// drops the choice.
void CScrollChoiceGump::OnIdle() {
    if (!buttonDown || idleCount == 0) return;
    if (++idleCount == 2) Choose();
}

// Uses the point of the press, not the pointer's present place. A press outside the entries leaves
// the list open.
void CScrollChoiceGump::Choose() {
    int32_t entry = EntryAt(pressX, pressY);
    if (entry < 0) return;
    if (CInputControlGump* field = targetField) {
        field->numberValue = static_cast<int32_t>(ids[entry]);
        field->SetText(texts[entry]);
        field->RenderText();
        if (opener) opener->OnChildChanged(field);
        delete this;
        return;
    }
    if (!serverList) return;
    uint8_t msg[8];
    CProtocol::BuildMsgSelectServer(msg, static_cast<uint16_t>(ids[entry]));
    if (g_App->connection) g_App->connection->SendMsg(msg);
    g_App->newServerId = static_cast<uint8_t>(ids[entry]);
    // Must come before the delete: the destructor reads it to tell a choice from a cancel.
    cancelled = 0;
    delete this;
}

void CScrollChoiceGump::OnRButtonUp(int32_t, int32_t) {
    cancelled = 1;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CScrollChoiceGump::OnThumbMove(int32_t position, int32_t range, CGump*) {
    if (range <= 0) return;
    // Maps the track onto the entries: with 40 entries and a range of 200, position 100 gives
    // entry 20. Position 200 gives 40, which is cut to 39, and an empty list ends at 0.
    int32_t entry = position * count / range;
    firstShown = entry < count ? entry : count - 1;
    if (firstShown < 0) firstShown = 0;
    Redraw();
}

// Brings the thumb in line after a step. SetThumbPosition does not call OnThumbMove, so this
// cannot loop back into scrolling.
void CScrollChoiceGump::PlaceThumb() {
    Redraw();
    if (thumb) thumb->SetThumbPosition(firstShown, count);
}

void CScrollChoiceGump::ScrollUp(CGump* list) {
    auto* self = static_cast<CScrollChoiceGump*>(list);
    if (self->firstShown > 0) --self->firstShown;
    self->PlaceThumb();
}

void CScrollChoiceGump::ScrollDown(CGump* list) {
    auto* self = static_cast<CScrollChoiceGump*>(list);
    // Scrolling goes on until the last entry is the top line.
    if (self->firstShown < self->count - 1) ++self->firstShown;
    self->PlaceThumb();
}
