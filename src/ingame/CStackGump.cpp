/*
 * Runs a small dialog in which one number, amount, is shared by a slider and a typed text. A thumb
 * move works the amount out from its position and rewrites the text; a key edits the text, parses
 * it and moves the thumb; both then repaint the single frame. OK and Enter end in StackGumpOk,
 * which reads the choice, has OnRButtonUp destroy the gump and only then starts the drag.
 */
#include "ingame/CStackGump.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CThumbGump.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/CItem.h"
#include "world/CWorld.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kStackArt = 2140;
constexpr int32_t kThumbArt = 2117;
constexpr int32_t kThumbTrackEnd = 136;
constexpr int32_t kOkArt = 2141, kOkPressedArt = 2142, kOkHoverArt = 2076;
constexpr int32_t kFont = 1;
constexpr uint16_t kHue = 902;
constexpr int32_t kTextX = 29, kTextY = 42;
constexpr int32_t kEnter = 13, kBackspace = 8;

}  // namespace

CStackGump::CStackGump(int32_t left, int32_t top, CItem* pile) {
    name = "stack gump";
    x = restoreX = left;
    y = restoreY = top;
    owner = pile;
    gumpArtId = kStackArt;
    int32_t w = 0, h = 0;
    GetGumpSize(kStackArt, &w, &h);
    width = stride = (w + 7) & ~7;
    height = h;
    AllocateFrames(1);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    // Without a pile both numbers stay 0, so the text reads 0 and OK picks nothing up.
    if (pile) {
        pile->stackGump = this;
        amount = maximum = pile->amount;
    }
    std::snprintf(amountText, sizeof amountText, "%d", amount);

    thumb = new CThumbGump(28, 16, false, kThumbTrackEnd, this, kThumbArt);
    thumb->AddToParent(this);
    thumb->SetThumbPosition(amount, maximum);
    auto* ok = new CButtonGump(102, 37, this, CButtonGump::kPush, 0, StackGumpOk, kOkArt,
                               kOkPressedArt, 0);
    ok->hoverArt = kOkHoverArt;
    ok->AddToParent(this);

    if (CGumpManager* manager = CGumpManager::Live()) manager->SetFocus(this);
    // Painted after SetFocus, because the caret appears only while the manager's focus is this
    // gump.
    Redraw();
}

// Sets the drag state by hand, so that no press on this gump is needed before it follows the
// pointer.
void CStackGump::HoldOnPointer() {
    drag.dragging = 1;
    grabX = width / 2;
    grabY = height / 2;
    if (g_Mouse.Exists()) g_Mouse->captureGump = this;
}

void CStackGump::Redraw() {
    Bitmap16& picture = *frames[0].picture;
    // The old digits and caret would otherwise remain wherever the art writes no pixel.
    std::fill_n(picture.Pixels(), picture.PixelCount(), uint16_t{0});
    DrawArtInto(picture, kStackArt, BlitRowTransparent, 0, 0);
    if (!g_FontTable.Exists()) return;
    const int32_t baseline = DialogBaseline();
    const Rect all{0, 0, picture.width, picture.height};
    if (amountText[0])
        DrawLineInto(picture, kTextX, kTextY + baseline, kFont, kHue, amountText, all);
    CGumpManager* manager = CGumpManager::Live();
    if (manager && manager->focus == this) {
        // The caret stands one column past the text: a text 40 wide puts it at 29 + 40 + 1 = 70.
        const int32_t textWidth = g_FontTable->GetTextWidthN(
            kFont, static_cast<int32_t>(std::strlen(amountText)), amountText);
        DrawLineInto(picture, textWidth + kTextX + 1, kTextY + baseline, kFont, kHue, "_", all);
    }
}

void CStackGump::Draw(const Rect& clip) {
    DrawPanel(*this, frames[0].picture.get(), clip);
}

bool CStackGump::HitTest(int32_t px, int32_t py) {
    return FaceBoxHit(frames[0].picture.get(), px, py);
}

void CStackGump::OnLButtonDown(int32_t px, int32_t py) {
    // self turns null if the gump is destroyed inside drag.Begin; no member may be touched after
    // that.
    GumpRef<> self(this);
    drag.Begin(*this, px, py);
    if (!self) return;
    if (CGumpManager* manager = CGumpManager::Live()) manager->SetFocus(this);
    Redraw();
}

void CStackGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CStackGump::OnMouseOver(int32_t, int32_t) {
    if (g_App.Exists()) g_App->SetCursorForKind(0);
}

// The result is rounded down: of 50 items, position 30 on a range of 120 gives 1500 / 120 = 12.
// The end of the track gives exactly maximum.
void CStackGump::OnThumbMove(int32_t position, int32_t range, CGump*) {
    // A track without length leaves nothing to choose.
    amount = range > 0 ? static_cast<int32_t>(int64_t{maximum} * position / range) : 0;
    std::snprintf(amountText, sizeof amountText, "%d", amount);
    Redraw();
}

void CStackGump::OnKey(int32_t code) {
    // Returns at once, since StackGumpOk has deleted this gump by then.
    if (code == kEnter) return StackGumpOk(this);
    if (code != kBackspace && (code < '0' || code > '9')) return;
    TypeKey(code);
    // TypeKey has already held the text to maximum, and a text emptied by Backspace parses as 0.
    amount = std::atoi(amountText);
    Redraw();
    thumb->SetThumbPosition(amount, maximum);
}

void CStackGump::TypeKey(int32_t code) {
    if (!typed) {
        amountText[0] = 0;
        typed = 1;
    }
    size_t length = std::strlen(amountText);
    if (code == kBackspace) {
        if (length > 0) amountText[length - 1] = 0;
        return;
    }
    // A zero cannot open an empty text, and the length stops at seven digits so that the
    // terminator still fits.
    if ((code == '0' && length == 0) || length + 1 >= sizeof amountText) return;
    amountText[length] = static_cast<char>(code);
    amountText[length + 1] = 0;
    // A digit that passes maximum is taken back: with a maximum of 60, typing 6 and then 5 makes
    // 65, and the text returns to 6.
    if (std::atoi(amountText) > maximum) amountText[length] = 0;
}

void StackGumpOk(CGump* gump) {
    if (!gump || !gump->IsStackGump()) return;
    auto* stack = static_cast<CStackGump*>(gump);
    // Both are read before the gump goes.
    CRenderObj* pile = stack->owner;
    const int32_t amount = stack->amount;
    stack->OnRButtonUp(0, 0);
    // An amount of 0 just closes the gump.
    if (pile && pile->IsDynamic() && amount != 0 && g_World.Exists())
        BeginDrag(static_cast<CItem*>(pile), static_cast<uint16_t>(amount));
}
