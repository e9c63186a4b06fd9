/*
 * Gives both kinds of editor row one picture of their own size, which hit testing also uses, and
 * passes right releases to the parent.
 */
#include "ingame/CMacroRowGump.h"

#include "gump/ControlPicture.h"
#include "shell/CMouse.h"

CMacroRowGump::CMacroRowGump(const char* rowName, int32_t left, int32_t top, int32_t w, int32_t h) {
    name = rowName;
    x = left;
    y = top;
    width = w;
    height = h;
    stride = w;
    AllocateFrames(1);
    frames[0].picture =
        std::make_unique<Bitmap16>(static_cast<uint16_t>(w), static_cast<uint16_t>(h));
}

void CMacroRowGump::Draw(const Rect& clip) {
    // The test comes before the base Draw, so the children of a row scrolled out of view are not
    // painted either.
    if (visible) CGump::Draw(clip);
}

bool CMacroRowGump::HitTest(int32_t localX, int32_t localY) {
    return HitFramePicture(*this, localX, localY);
}

void CMacroRowGump::OnLButtonUp(int32_t, int32_t) {
    pressed = 0;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CMacroRowGump::OnRButtonUp(int32_t, int32_t) {
    if (parent) parent->OnRButtonUp(0, 0);
}
