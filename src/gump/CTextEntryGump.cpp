/*
 * Keeps two ready faces, the normal one in frame 0 and the small one in frame 1, and lets
 * minimised choose which is drawn and hit. The text field belongs to the small face, while the hot
 * spots are split between the two. Presses, moves, releases and idle calls share clickCount and
 * dragging to tell a double click, which restores the window, from a drag. Enter sends the field's
 * text and closes the prompt.
 */
#include "gump/CTextEntryGump.h"

#include <cstdlib>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpFace.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CRenderObj.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kNormalArt = 8, kMinimisedArt = 21;
constexpr int32_t kScreenRight = 639, kScreenBottom = 479;
constexpr uint16_t kFieldHue = 14;
constexpr int32_t kFieldLength = 30;
// Moving this far from the press in x or y turns it into a drag.
constexpr int32_t kDragDistance = 5;
// The pointer's double-click time.
constexpr uint32_t kDoubleClickMs = 500;

// The mode names the face that the spot belongs to: 0 for the normal one, 1 for the small one.
// Draw compares it with minimised.
void AddHotSpot(CGump* parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                CButtonGump::Callback callback, uint32_t mode) {
    (new CButtonGump(x1, y1, x2, y2, parent, CButtonGump::kPush, 0, callback, mode))
        ->AddToParent(parent);
}

void Minimise(CGump* gump) {
    CGump::Minimize(gump);
}

}  // namespace

void DeleteThis(CGump* gump) {
    delete gump;
}

CTextEntryGump::CTextEntryGump(uint32_t number, bool startMinimised, const char* prompt) {
    name = "text entry gump";
    value = number;
    gumpArtId = kNormalArt;
    int32_t artWidth = 0, artHeight = 0;
    GetGumpSize(kNormalArt, &artWidth, &artHeight);
    // Rounds the width up to a multiple of 8: 181 becomes 184.
    width = stride = (artWidth + 7) & ~7;
    height = artHeight;
    GetGumpSize(kMinimisedArt, &minimisedWidth, &minimisedHeight);

    int32_t pointerX = 0, pointerY = 0;
    if (g_Mouse.Exists()) g_Mouse->GetPosition(pointerX, pointerY);
    // Centres the small face on the pointer, whichever face opens, then pulls the window back on
    // screen. For a width of 160 and a pointer at 630, x is first 550 and then 639 - 160 = 479.
    x = std::max(pointerX - minimisedWidth / 2, 0);
    y = std::max(pointerY - minimisedHeight / 2, 0);
    int32_t w = startMinimised ? minimisedWidth : width;
    int32_t h = startMinimised ? minimisedHeight : height;
    if (x + w >= kScreenRight) x = kScreenRight - w;
    if (y + h >= kScreenBottom) y = kScreenBottom - h;
    minimised = startMinimised ? 1 : 0;
    if (minimised) {
        restoreX = x;
        restoreY = y;
    }

    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    DrawArtInto(*frames[0].picture, kNormalArt, BlitRowTransparent, 0, 0);
    frames[1].picture = ArtFace(kMinimisedArt);
    // The small face has a line at (26, A + 6) for a text; it stays empty, since the field
    // over it shows the prompt.

    AddHotSpot(this, 153, 108, 167, 123, DeleteThis, 0);
    AddHotSpot(this, 153, 8, 167, 19, Minimise, 0);
    AddHotSpot(this, 122, 18, 136, 33, DeleteThis, 1);

    // promptText has one byte more than kMaxText and starts zeroed, so a prompt that fills the
    // copy still ends in a zero.
    if (prompt) std::strncpy(promptText, prompt, CInputControlGump::kMaxText);
    auto* field =
        new CInputControlGump(22, 4, this, minimisedWidth - 46, 16, CInputControlGump::kText,
                              kFieldLength, 1, kFieldHue, true, false, false);
    field->SetText(promptText);
    field->RenderText();
    field->AddToParent(this);
    editor = field;
    promptText[0] = '\0';
}

void CTextEntryGump::Draw(const Rect& clip) {
    Rect part;
    if (!DrawFace(*this, Face(), clip, part)) return;
    for (CGump* child = lastChild; child; child = child->prev) {
        // A button shows when its mode matches the current face; other children, such as the
        // field, show on the small face alone.
        bool shown = child->IsButtonGump() ? ButtonMode(child) == minimised : minimised != 0;
        if (shown) child->Draw(clip);
    }
}

bool CTextEntryGump::HitTest(int32_t localX, int32_t localY) {
    return FacePixelHit(Face(), localX, localY);
}

void CTextEntryGump::OnLButtonDown(int32_t localX, int32_t localY) {
    grabX = localX;
    grabY = localY;
    buttonDown = 1;
    GumpRef<> self(this);
    BringToFront(false);
    // BringToFront may destroy this window, so no member is touched until self is checked.
    if (!self) return;
    // A first press starts the timing. A press while the count is still 1 is the second of a
    // double click.
    if (clickCount != 1) {
        clickCount = 1;
        firstClickTick = platform::TickCount();
    } else {
        clickCount = 2;
    }
}

void CTextEntryGump::OnMouseMove(int32_t localX, int32_t localY) {
    if (!buttonDown) return;
    // The window follows smaller moves too; the distance just decides whether the press still
    // counts as a click.
    if (clickCount != 0 &&
        (std::abs(localX - grabX) >= kDragDistance || std::abs(localY - grabY) >= kDragDistance)) {
        dragging = 1;
        clickCount = 0;
    }
    MoveBy(localX - grabX, localY - grabY, true);
}

// Once the time runs out the first click is forgotten, so a late second press starts a new count.
// If the button is still held, the press becomes a drag and its release does not count as a click.
void CTextEntryGump::OnIdle() {
    if (clickCount != 1 || platform::TickCount() - firstClickTick <= kDoubleClickMs) return;
    clickCount = 0;
    if (buttonDown) dragging = 1;
}

void CTextEntryGump::OnLButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    buttonDown = 0;
    if (dragging) {
        dragging = 0;
        clickCount = 0;
        return;
    }
    // After a single click the count stays 1, waiting for the second press or for OnIdle to clear
    // it.
    if (clickCount == 2) {
        clickCount = 0;
        if (minimised && owner && owner->IsPlayer()) Restore(this);
    }
}

void CTextEntryGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CTextEntryGump::OnEnter() {
    uint8_t msg[MsgTable[MsgRename].length];
    // The message is built and sent before the delete, while value and the field can still be
    // read. Without a field the answer is empty.
    CProtocol::BuildMsgRename(msg, value, editor ? editor->text : "");
    if (g_App->connection) g_App->connection->SendMsg(msg);
    if (CGumpManager* manager = CGumpManager::Live()) manager->ReleaseFocus();
    delete this;
}
