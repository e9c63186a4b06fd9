/*
 * Paints the art and the wrapped text into one picture at construction. Drawing and hit testing
 * then work from that picture, so the text is not laid out again.
 */
#include "gump/CSignGump.h"

#include "gump/ContainerGumpArt.h"
#include "shell/CMouse.h"

namespace {

constexpr int32_t kSignFont = 1;
constexpr uint16_t kDialogHue = 902;

}  // namespace

CSignGump::CSignGump(int32_t left, int32_t top, int32_t art, uint32_t /*unused*/, const char* text,
                     CRenderObj* object) {
    name = "sign gump";
    x = left;
    y = top;
    owner = object;
    gumpArtId = art;
    AllocateFrames(1);
    auto picture = ArtFace(art);
    SizeToFace(*this, *picture);
    Rect r;
    GetGumpContentRect(art, r);
    // The rectangle's corners are inclusive, hence the + 1: 20 to 119 wraps at 100.
    DrawWrappedInto(*picture, r.left, r.top, kSignFont, kDialogHue, text, r.right - r.left + 1, r);
    frames[0].picture = std::move(picture);
}

void CSignGump::Draw(const Rect& clip) {
    Rect part;
    DrawFace(*this, CurrentPicture(), clip, part);
}

bool CSignGump::HitTest(int32_t localX, int32_t localY) {
    return FacePixelHit(frames[0].picture.get(), localX, localY);
}

void CSignGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}
