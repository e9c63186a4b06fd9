/*
 * Measures effect pictures and draws them into the current blit target. Static art is found at
 * kFirstStaticArt plus the art number and goes out either unturned through the sprite blitter or
 * pixel by pixel through RotatePoint. Gump art is expanded a row at a time into a stack buffer and
 * then blended.
 */
#include "world/EffectArt.h"

#include <algorithm>

#include "world/EffectRotation.h"
#include "world/GumpBlitter.h"
#include "world/SpriteBlitter.h"
#include "world/ViewOffset.h"
#include "world/VisiblePart.h"

void EffectArtSize(uint16_t art, bool gumpArt, int32_t& width, int32_t& height) {
    width = height = 0;
    if (gumpArt) {
        GetGumpSize(art, &width, &height);
        return;
    }
    const ArtPicture picture = GetArt(kFirstStaticArt + art);
    if (!picture || picture.IsLand()) return;
    width = picture.Width();
    height = picture.Height();
}

void DrawEffectArt(uint16_t art, uint8_t /*angle*/, const Rect& box, const Rect& clip) {
    const ArtPicture picture = GetArt(kFirstStaticArt + art);
    BlitRleSprite(BlitRowCopy, picture, clip, box.left - g_ViewOffset.x, box.top - g_ViewOffset.y);
}

void DrawRotatedArt(const ArtPicture& art, const Rect& r, int32_t destX, int32_t destY,
                    uint8_t angle, const Rect& clip) {
    if (!art || art.IsLand()) return;
    const int32_t w = art.Width(), h = art.Height();
    const int32_t halfW = w >> 1, halfH = h >> 1;
    // Only the points whose targets lie in the clip.
    const int32_t left = std::max(r.left, clip.left - destX + r.left);
    // A point x lands at destX + x - r.left, so the clip edges are moved back into art
    // coordinates. With clip.left 100, destX 90 and r.left -5, the first x is 5, which lands on
    // 100.
    const int32_t right = std::min(r.right, clip.right - destX + r.left);
    const int32_t top = std::max(r.top, clip.top - destY + r.top);
    const int32_t bottom = std::min(r.bottom, clip.bottom - destY + r.top);
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            // Works from target to source, so the turned picture has no holes. RotatePoint wants v
            // upwards while rows count downwards, hence the flip here and again for sy.
            const Rotated t = RotatePoint(angle, x - halfW, halfH - y);
            const int32_t sx = t.u + halfW, sy = halfH - t.v;
            if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
            const uint16_t pixel = GetArtPixel(art, sx, sy);
            if (pixel == 0) continue;
            if (uint16_t* to = BlitTargetAt(destX + x - r.left, destY + y - r.top)) *to = pixel;
        }
    }
}

void DrawEffectGumpArt(uint32_t gumpId, int32_t x, int32_t y, const Rect& clip) {
    const GumpPicture picture = GetGump(gumpId);
    if (!picture) return;
    const Rect part = VisiblePart(clip, x, y, picture.Width(), picture.Height());
    // The slack is needed because ExpandRow writes whole blocks past the picture's width.
    uint16_t line[kMaxGumpWidth + kGumpLineSlack];
    for (int32_t row = part.top; row < part.bottom; ++row) {
        uint16_t* to = BlitTargetAt(x + part.left, y + row);
        if (!to) return;
        picture.ExpandRow(row, line);
        BlitRowTransparent.rgb555(to, line + part.left, part.right - part.left);
    }
}
