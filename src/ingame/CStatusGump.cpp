/*
 * Keeps one block of values and paints it into two pictures, the full window and the small bar;
 * minimised picks the one that is drawn and hit. TakeRecord and TakePair change the block and call
 * Refresh, so Draw only has to copy a finished face and add the children. Gumps of mobiles other
 * than the player are also entered in OtherStatusGumps by the constructor and taken out by the
 * destructor. Presses, moves and idle calls go through clicks, which calls back into this class,
 * and a release first joins the group of a snap target.
 */
#include "ingame/CStatusGump.h"

#include <algorithm>
#include <cstdio>

#include "gump/CButtonGump.h"
#include "gump/CCharDialogGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/GumpFace.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CItem.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kFullArt = 2050;
constexpr int32_t kOwnBarArt = 2051, kOtherBarArt = 2052, kOwnWarBarArt = 2055;
constexpr int32_t kEmptyGaugeArt = 2053, kFullGaugeArt = 2054;
constexpr int32_t kGaugeX = 34, kGaugeWidth = 109, kGaugeHeight = 11;
constexpr int32_t kFont = 1;
constexpr uint16_t kHue = 902;
constexpr int32_t kNameEditorX = 13, kNameEditorY = 12, kNameEditorHeight = 16;
constexpr int32_t kNameLength = 30;

bool Empty(const char* text) {
    return text[0] == '\0';
}

// clipRight cuts the text at a column, which keeps a long name from running across the rest of the
// face.
void Line(Bitmap16& picture, int32_t x, int32_t y, const char* text, int32_t clipRight) {
    DrawLineInto(picture, x, y, kFont, kHue, text, Rect{0, 0, clipRight, picture.height});
}

void Number(Bitmap16& picture, int32_t x, int32_t y, uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    Line(picture, x, y, text, picture.width);
}

void Pair(Bitmap16& picture, int32_t x, int32_t y, uint32_t current, uint32_t maximum) {
    char text[24];
    std::snprintf(text, sizeof text, "%u/%u", current, maximum);
    Line(picture, x, y, text, picture.width);
}

void Clear(Bitmap16& picture) {
    std::fill_n(picture.Pixels(), picture.PixelCount(), uint16_t{0});
}

}  // namespace

// The result lies between 0 and width, rounded down: 30 of 60 on a width of 109 gives 54. Testing
// maximum for 0 first keeps the division below valid.
int32_t StatusBarFill(int32_t width, uint32_t current, uint32_t maximum) {
    if (maximum == 0 || current > maximum) return width;
    return static_cast<int32_t>(int64_t{width} * current / maximum);
}

void DrawStatusBar(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t current,
                   uint32_t maximum, Bitmap16& picture) {
    DrawArtInto(picture, kEmptyGaugeArt, BlitRowTransparent, x, y);
    // The full part is exactly fill columns wide: x to x + fill - 1 inclusive.
    const int32_t fill = StatusBarFill(width, current, maximum);
    // A small value can round down to no columns: 1 of 200 on a width of 109 gives 0, and the
    // gauge looks empty.
    if (fill <= 0) return;
    // The art keeps its origin at x, y and is cropped on the right, not squeezed into the filled
    // part.
    DrawGumpInRect(BlitRowTransparent, kFullGaugeArt, Rect{x, y, x + fill, y + height}, x, y,
                   picture.Pixels(), picture.width, picture.height);
}

CStatusGump::CStatusGump(CRenderObj* object, bool startMinimised) {
    name = "status gump";
    owner = object;
    gumpArtId = kFullArt;
    // OwnGump compares owner, so owner has to be set before this.
    const bool own = OwnGump();
    if (!own) {
        // Deleting the oldest runs its destructor, which takes it out of the list and so frees a
        // place in the fixed array before Append.
        if (OtherStatusGumps.count >= kMaxOtherGumps) delete OtherStatusGumps.gumps[0];
        OtherStatusGumps.Append(this);
    }

    int32_t w = 0, h = 0;
    GetGumpSize(kFullArt, &w, &h);
    width = stride = (w + 7) & ~7;
    height = h;
    GetGumpSize(own ? kOwnBarArt : kOtherBarArt, &minimisedWidth, &minimisedHeight);
    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    frames[1].picture = std::make_unique<Bitmap16>(minimisedWidth, minimisedHeight);

    int32_t pointerX = 0, pointerY = 0;
    if (g_Mouse.Exists()) g_Mouse->GetPosition(pointerX, pointerY);
    // The offset from the pointer is half the bar's size whichever face opens; the limits below
    // use the size of the opening face. If a face 150 wide would start at 600, it ends past 638,
    // so x becomes 639 - 150 = 489.
    x = std::max(pointerX - minimisedWidth / 2, 0);
    y = std::max(pointerY - minimisedHeight / 2, 0);
    const int32_t faceWidth = startMinimised ? minimisedWidth : width;
    const int32_t faceHeight = startMinimised ? minimisedHeight : height;
    if (x + faceWidth > 638) x = 639 - faceWidth;
    if (y + faceHeight > 478) y = 479 - faceHeight;
    minimised = startMinimised ? 1 : 0;
    if (minimised) {
        restoreX = x;
        restoreY = y;
    }
    // No record has arrived yet and the name is empty, so this paints just the bare art of both
    // faces.
    Refresh();
    auto* hotSpot =
        new CButtonGump(240, 112, 263, 136, this, CButtonGump::kPush, 0, CGump::Minimize, 0);
    hotSpot->AddToParent(this);
}

CStatusGump::~CStatusGump() {
    // Both calls run for every gump, so each must accept one that was never listed or is in no
    // group.
    OtherStatusGumps.Remove(this);
    LeaveGroup();
}

// The null test keeps a gump without an owner from counting as the player's own while g_Player is
// null too.
bool CStatusGump::OwnGump() const {
    return owner && owner == static_cast<CRenderObj*>(g_Player);
}

void CStatusGump::TakeRecord(const StatusBlock& record, bool renameAllowed) {
    block = record;
    // A name that fills its whole field would arrive without a terminator.
    block.name[sizeof block.name - 1] = '\0';
    // Comes after the copy, because a new editor takes its text from block.name. An editor that
    // already exists keeps the text it has.
    if (renameAllowed) AddNameEditor();
    Refresh();
}

// The maximum comes before the current value in the arguments. An unknown pair number changes
// nothing and skips the repaint.
void CStatusGump::TakePair(int32_t pair, uint16_t maximum, uint16_t current) {
    switch (pair) {
        case 0:
            block.pair1Current = current;
            block.pair1Maximum = maximum;
            break;
        case 1:
            block.pair2Current = current;
            block.pair2Maximum = maximum;
            break;
        case 2:
            block.pair3Current = current;
            block.pair3Maximum = maximum;
            break;
        default:
            return;
    }
    Refresh();
}

void CStatusGump::AddNameEditor() {
    if (nameEditor) return;
    nameEditor = new CInputControlGump(kNameEditorX, kNameEditorY, this, minimisedWidth - 32,
                                       kNameEditorHeight, CInputControlGump::kText, kNameLength,
                                       kFont, kHue, true, false, false);
    nameEditor->SetText(block.name);
    nameEditor->RenderText();
    nameEditor->AddToParent(this);
    // Blanked only after the editor has its copy. From here on an empty name no longer means that
    // no record has come, which is why Refresh also tests nameEditor.
    block.name[0] = '\0';
}

// Both faces are painted whichever is on view, so a switch between them finds its picture up to
// date.
void CStatusGump::Refresh() {
    if (!frames || !frames[0].picture || !frames[1].picture) return;
    Bitmap16& full = *frames[0].picture;
    Bitmap16& bar = *frames[1].picture;
    Clear(full);
    Clear(bar);
    DrawArtInto(full, kFullArt, BlitRowTransparent, 0, 0);
    const bool own = OwnGump();
    // own is tested first: it proves that g_Player is not null before warMode is read.
    const bool war = own && g_Player->warMode;
    DrawArtInto(bar, own ? (war ? kOwnWarBarArt : kOwnBarArt) : kOtherBarArt, BlitRowTransparent, 0,
                0);
    if (Empty(block.name) && !nameEditor) return;

    const StatusBlock& b = block;
    // The player's bar stacks three gauges at rows 12, 25 and 38. Another mobile's bar has just
    // the first pair, at row 38, which leaves the rows above for the name or its editor.
    if (own) {
        DrawStatusBar(kGaugeX, 12, kGaugeWidth, kGaugeHeight, b.pair1Current, b.pair1Maximum, bar);
        DrawStatusBar(kGaugeX, 25, kGaugeWidth, kGaugeHeight, b.pair2Current, b.pair2Maximum, bar);
        DrawStatusBar(kGaugeX, 38, kGaugeWidth, kGaugeHeight, b.pair3Current, b.pair3Maximum, bar);
    } else {
        DrawStatusBar(kGaugeX, 38, kGaugeWidth, kGaugeHeight, b.pair1Current, b.pair1Maximum, bar);
    }
    const int32_t base = DialogBaseline();
    Line(full, 86, base + 43, b.name, 260);
    Number(full, 86, base + 62, b.value1);
    Number(full, 86, base + 74, b.value2);
    Number(full, 86, base + 86, b.value3);
    Line(full, 86, base + 98, b.gender == 0 ? "M" : "F", full.width);
    Number(full, 86, base + 110, b.value4);
    Pair(full, 173, base + 62, b.pair1Current, b.pair1Maximum);
    Pair(full, 173, base + 74, b.pair2Current, b.pair2Maximum);
    Pair(full, 173, base + 86, b.pair3Current, b.pair3Maximum);
    Number(full, 173, base + 98, b.money);
    Number(full, 173, base + 110, b.value5);
    if (!own && !nameEditor) Line(bar, 16, base + 14, b.name, 138);
}

void CStatusGump::Draw(const Rect& clip) {
    Rect part;
    if (!DrawFace(*this, frames[minimised ? 1 : 0].picture.get(), clip, part)) return;
    // Goes from the last child to the first, so the first child is painted on top.
    for (CGump* child = lastChild; child; child = child->prev) {
        // Buttons show in the face their mode belongs to. Other children, such as the name editor,
        // show on the bar alone.
        const bool shown = child->IsButtonGump() ? ButtonMode(child) == minimised : minimised != 0;
        if (shown) child->Draw(part);
    }
}

bool CStatusGump::HitTest(int32_t px, int32_t py) {
    return FacePixelHit(frames[minimised ? 1 : 0].picture.get(), px, py);
}

void CStatusGump::OnMouseOver(int32_t, int32_t) {
    if (g_App.Exists()) g_App->SetCursorForKind(0);
}

void CStatusGump::OnLButtonDown(int32_t px, int32_t py) {
    GumpRef<> self(this);
    // group is the head, so the walk reaches the members in front of this one as well. It stops if
    // this gump is destroyed on the way, and clicks is not touched then.
    if (group) {
        for (CStatusGump* member = group; member && self; member = member->nextInGroup)
            member->BringToFront(false);
    } else {
        BringToFront(false);
    }
    if (!self) return;
    clicks.Press(*this, px, py);
}

void CStatusGump::OnMouseMove(int32_t px, int32_t py) {
    clicks.Move(*this, *this, px, py);
}

void CStatusGump::OnIdle() {
    clicks.Idle(*this, *this);
}

void CStatusGump::OnLButtonUp(int32_t px, int32_t py) {
    // A target that closed during the drag reads as null and skips the join. snapTarget is emptied
    // first, so the next release cannot join again.
    if (CStatusGump* target = snapTarget) {
        snapTarget = nullptr;
        Join(*target, snapSide);
    }
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    clicks.Release(*this, px, py);
}

void CStatusGump::DoubleClick(int32_t, int32_t) {
    if (minimised && OwnGump()) CGump::Restore(this);
    // minimised is read again here, so the test sees what Restore did to the player's own bar.
    if (minimised && group) {
        // A grouped bar comes off its group hanging on the pointer.
        GumpRef<> self(this);
        BringToFront(false);
        if (!self) return;
        clicks.held = 1;
        // The bar hangs by its middle, wherever the click landed on it.
        grabX = minimisedWidth / 2;
        grabY = minimisedHeight / 2;
        if (g_Mouse.Exists()) g_Mouse->captureGump = this;
    }
    if (group) LeaveGroup();
}

void CStatusGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    // Either way out closes this gump, so nothing may follow that uses it.
    if (group) return CloseGroup();
    delete this;
}

void CStatusGump::OnEnter() {
    // The serial is read through a cast to CItem, which is valid only for a dynamic owner.
    if (!nameEditor || !owner || !owner->IsDynamic()) return;
    uint8_t msg[MsgTable[MsgRename].length];
    CProtocol::BuildMsgRename(msg, static_cast<CItem*>(owner)->serial, nameEditor->text);
    SendToServer(msg);
    if (CGumpManager* manager = CGumpManager::Live()) manager->ReleaseFocus();
}
