/*
 * Draws world objects in three stages: undrawable ones are dropped, the hue and draw mode are
 * settled, and the painter for that mode blits the art, clipped only where needed. A file-wide
 * flag carries the request for blending into the ordinary draw, so it has to be set just before
 * that call and cleared right after it.
 */
#include "world/ObjectDraw.h"

#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"
#include "world/CItem.h"
#include "world/CLandTile.h"
#include "world/CMultiPart.h"
#include "world/CObject.h"
#include "world/CurrentHue.h"
#include "world/LandRasterisers.h"
#include "world/SpriteBlitter.h"
#include "world/TileData.h"
#include "world/ViewOffset.h"

namespace {

constexpr uint16_t kNoDrawGraphic = 1, kNoDrawFirst = 8600, kNoDrawLast = 8610;
constexpr uint8_t kHiddenStatus = 0x80;
constexpr int32_t kPileShift = 5;

// Set for one draw by DrawObjectBlended.
bool g_ForceBlended = false;

// Tests the object's own graphic and hue, so an object with a hue above 60000 stays out of sight
// even when the dead hue would replace it.
bool NeverDrawn(const CObject& object) {
    const uint16_t g = object.graphic;
    if (g == kNoDrawGraphic || (g >= kNoDrawFirst && g <= kNoDrawLast)) return true;
    // Only a dynamic object may be cast to CItem, hence the order of the two tests.
    if (object.IsDynamic() && (static_cast<const CItem&>(object).statusFlags & kHiddenStatus))
        return true;
    if (GetTileDataItem(g).flags & kTileFlagNeverDrawn) return true;
    return object.hue > kLastDrawnHue;
}

// Object boxes are in world pixels; subtracting the view offset brings them into the space of clip
// and the draw target.
void DrawPicture(CObject& object, const Rect& clip, uint16_t hue, bool dead) {
    const int32_t px = object.left - g_ViewOffset.x, py = object.top - g_ViewOffset.y;
    const ArtPicture art = object.GetArtPicture();
    if (!art || art.IsLand()) {
        // A placeholder for a picture that is missing.
        if (dead && g_Display.Exists())
            DrawLandTileGrey(WorldDrawTarget(), 0, px, py, clip, g_Display->greyTable);
        else
            DrawLandTile(WorldDrawTarget(), 0, px, py, clip);
        return;
    }
    // Mode stays 0 for the dead, which drops blending, grey-only hue and the forced flag alike;
    // with hue 946 it ends as 2, the plain hued painter.
    uint32_t mode = 0;
    if (!dead)
        mode = (object.GetTileFlags() | (g_ForceBlended ? kTileFlagBlended : 0)) & kDrawModeFlags;
    // Adding works like setting a bit here, because 2 is not part of the 0x60008 mask.
    if (hue != 0) mode += kDrawModeHued;
    SetCurrentHue(hue - 1);
    const RowPainter& painter = ObjectPainter(mode);
    const bool pile = object.IsPile();
    const bool inside = px >= clip.left && py >= clip.top &&
                        object.right - g_ViewOffset.x <= clip.right &&
                        object.bottom - g_ViewOffset.y <= clip.bottom;
    // The unclipped blit needs the whole picture inside clip. A pile never takes it, since its
    // second copy lands 5 pixels further right and down than the tested box.
    if (inside && !pile) {
        BlitRleSpriteUnclipped(painter, art, px, py);
        return;
    }
    BlitRleSprite(painter, art, clip, px, py);
    if (pile) BlitRleSprite(painter, art, clip, px + kPileShift, py + kPileShift);
}

}  // namespace

// A blended tile (0x8) with grey-only hue (0x40000) and a hue (2) gives 0x4000A, for example.
// Without a hue, 0x40000 makes no difference to the choice.
const RowPainter& ObjectPainter(uint32_t mode) {
    switch (mode) {
        case 0x2:
        case 0x20002:
            return BlitRowHuedOpaque;
        case 0x40002:
        case 0x60002:
            return BlitRowHueGreyOpaque;
        case 0x8:
        case 0x40008:
            return BlitRowBlendOpaque;
        case 0xA:
            return BlitRowHuedBlendOpaque;
        case 0x4000A:
            return BlitRowHueGreyBlendOpaque;
        case 0x20008:
        case 0x60008:
            return BlitRowBlendBehind;
        default:  // 0, 0x20000, 0x40000, 0x60000, 0x2000A, 0x6000A
            return BlitRowCopy;
    }
}

void CObject::Draw(const Rect& clip) {
    if (NeverDrawn(*this)) return;
    // The dead see every object in the ghost hue, with no blending nor grey-only hue.
    const bool dead = DrawingDead();
    DrawPicture(*this, clip, dead ? kDeadHue : hue, dead);
}

void DrawObjectBlended(CObject& object, const Rect& clip) {
    g_ForceBlended = true;
    object.Draw(clip);
    g_ForceBlended = false;
}

void CMultiPart::Draw(const Rect& clip) {
    g_ForceBlended = true;
    CObject::Draw(clip);
    g_ForceBlended = false;
}
