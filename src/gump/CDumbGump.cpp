/*
 * Builds its picture once from the given pixels and art, and afterwards only draws it.
 */
#include "gump/CDumbGump.h"

#include <algorithm>
#include <cstring>

#include "gump/GumpFace.h"

CDumbGump::CDumbGump(int32_t left, int32_t top, CGump* /*parent*/, int32_t w, int32_t h,
                     uint32_t tag, const uint16_t* pixels, int32_t art) {
    name = "dumb gump";
    x = left;
    y = top;
    // A negative size becomes 0, so the picture is never given one.
    width = std::clamp(w, 0, 0xFFFF);
    height = std::clamp(h, 0, 0xFFFF);
    stride = width;
    value = tag;
    AllocateFrames(1);
    auto picture = std::make_unique<Bitmap16>(width, height);
    // The pixels must be packed without row padding, because the whole picture is copied in one
    // block.
    if (pixels) std::memcpy(picture->Pixels(), pixels, sizeof(uint16_t) * picture->PixelCount());
    DrawArtInto(*picture, art, BlitRowCopy, 0, 0);
    frames[0].picture = std::move(picture);
}

void CDumbGump::Draw(const Rect& clip) {
    Rect part;
    DrawFace(*this, Picture(), clip, part);
}
