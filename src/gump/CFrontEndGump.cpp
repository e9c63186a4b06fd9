/*
 * The constructor copies one art into the single frame and takes the window's size from that art,
 * so AddButton and HitTest depend on the position and picture it has set.
 */
#include "gump/CFrontEndGump.h"

#include "shell/CMouse.h"
#include "gump/GumpFace.h"
#include "world/GumpBlitter.h"

CFrontEndGump::CFrontEndGump(int32_t left, int32_t top, int32_t art) {
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    // The base Draw steps through the picture by stride, so it is the art's own width here, not
    // rounded up as in CGump's window constructor.
    stride = width;
    AllocateFrames(1);
    frames[0].picture = ArtFace(art);
}

CButtonGump* CFrontEndGump::AddButton(int32_t screenX, int32_t screenY, int32_t art,
                                      int32_t pressedArt, int32_t hoverArt,
                                      CButtonGump::Callback callback) {
    // A child's position is relative to its parent: screenX 300 on a screen at x 100 gives 200.
    auto* button = new CButtonGump(screenX - x, screenY - y, this, CButtonGump::kPush, 0, callback,
                                   art, pressedArt, 0);
    button->hoverArt = hoverArt;
    button->AddToParent(this);
    return button;
}

bool CFrontEndGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(CurrentPicture(), localX, localY);
}

void CFrontEndGump::OnLButtonDown(int32_t, int32_t) {
    BringToFront(false);
}

void CFrontEndGump::OnLButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CFrontEndGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}
