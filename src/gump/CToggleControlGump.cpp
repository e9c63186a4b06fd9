/*
 * Draws a check box and its label in one picture. The label is painted once, at construction;
 * SetState later repaints just the box area from state, hovered and disabled. A left release flips
 * the state, repaints and then tells the parent, while pointer entry and leaving repaint only when
 * there is hover art.
 */
#include "gump/CToggleControlGump.h"

#include <algorithm>

#include "gump/ControlPicture.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

namespace {

// The label stands this far right of the box art.
constexpr int32_t kLabelGap = 4;

}  // namespace

CToggleControlGump::CToggleControlGump(int32_t x, int32_t y, CGump* /*parent*/, int32_t offArt,
                                       int32_t onArt, int32_t font, uint16_t hue, const char* label,
                                       uint32_t state, int32_t disabledOffArt,
                                       int32_t disabledOnArt)
    : onArt(onArt), disabledOffArt(disabledOffArt), disabledOnArt(disabledOnArt), state(state) {
    name = "ToggleControl gump";
    this->x = restoreX = minimisedX = x;
    this->y = restoreY = minimisedY = y;
    gumpArtId = offArt;
    int32_t artWidth = 0, artHeight = 0;
    GetGumpSize(static_cast<uint32_t>(offArt), &artWidth, &artHeight);
    int32_t labelWidth = 0, labelHeight = 0, baseline = 0;
    if (label && g_FontTable.Exists())
        g_FontTable->GetTextExtent(font, label, &labelWidth, &labelHeight, &baseline);
    // Rounds the width up to an even number: art 20, label 51 and the gap of 4 make 75, so 76. The
    // gap is counted even without a label.
    width = (artWidth + labelWidth + kLabelGap + 1) & ~1;
    height = artHeight;
    stride = width;
    AllocateFrames(1);
    frames[0].picture =
        std::make_unique<Bitmap16>(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
    if (label && g_FontTable.Exists()) {
        Bitmap16& picture = *frames[0].picture;
        // Centres the label on the art's height: for art 20 high, a label 14 high and a baseline
        // of 11, the text's baseline is 3 + 11 + 2 = 16.
        g_FontTable->DrawText(artWidth + kLabelGap, (artHeight - labelHeight) / 2 + baseline + 2,
                              font, hue, label, picture.Pixels(), picture.width,
                              Rect{0, 0, picture.width, picture.height});
    }
    SetState();
}

// Hover art comes before the disabled art, so a disabled box under the pointer shows it too.
// hoverOffArt alone decides whether hover art is used, for both states.
int32_t CToggleControlGump::BoxArt() const {
    if (hovered && hoverOffArt) return state ? hoverOnArt : hoverOffArt;
    if (!disabled) return state ? onArt : gumpArtId;
    return state ? disabledOnArt : disabledOffArt;
}

void CToggleControlGump::SetState() {
    Bitmap16* picture = frames ? frames[0].picture.get() : nullptr;
    if (!picture) return;
    int32_t artWidth = 0, artHeight = 0;
    GetGumpSize(static_cast<uint32_t>(gumpArtId), &artWidth, &artHeight);
    // Clears the old box, so that a new art with transparent parts does not show the last one
    // through. An art width of 19 clears 20 columns, still short of the label at 23; the picture's
    // size caps both measures.
    int32_t boxWidth = std::min<int32_t>((artWidth + 1) & ~1, picture->width);
    int32_t boxHeight = std::min<int32_t>(artHeight, picture->height);
    for (int32_t row = 0; row < boxHeight; ++row)
        std::fill_n(picture->Pixels() + row * picture->width, boxWidth, uint16_t{0});
    int32_t art = BoxArt();
    // An art of 0 or less leaves the box area empty.
    if (art > 0)
        DrawGump(BlitRowTransparent, static_cast<uint32_t>(art), 0, 0, picture->Pixels(),
                 picture->width, picture->height);
}

void CToggleControlGump::Draw(const Rect& clip) {
    DrawFramePicture(*this, clip);
}

bool CToggleControlGump::HitTest(int32_t localX, int32_t localY) {
    return HitFramePicture(*this, localX, localY);
}

void CToggleControlGump::OnLButtonDown(int32_t localX, int32_t localY) {
    if (parent) {
        GumpRef<> self(this);
        parent->BringToFront(false);
        // Raising the parent may destroy this control along with it; the press is then dropped.
        if (!self) return;
    }
    pressed = 1;
    grabX = localX;
    grabY = localY;
}

void CToggleControlGump::OnLButtonUp(int32_t, int32_t) {
    pressed = 0;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    // Checked after the release of the capture, so a disabled box does not keep the mouse.
    if (disabled) return;
    state = state ? 0 : 1;
    SetState();
    // Comes after the flip and the repaint, so the parent reads the new state.
    if (parent) parent->OnChildChanged(this);
}

void CToggleControlGump::OnRButtonUp(int32_t x, int32_t y) {
    PassRButtonUp(*this, x, y);
}

void CToggleControlGump::OnMouseOver(int32_t x, int32_t y) {
    // Repaints on entry alone, not on further moves over the box.
    if (!hovered) {
        hovered = 1;
        if (hoverOffArt) SetState();
    }
    if (!disabled) CGump::OnMouseOver(x, y);
}

void CToggleControlGump::OnMouseLeave() {
    // Cleared before SetState, since BoxArt reads it to go back to the normal art.
    hovered = 0;
    if (hoverOffArt) SetState();
}
