/*
 * Gives an effect its place in the scene. The object reads art, angle and screen position from the
 * CMissileGump that owns it, and keeps the tile position and its step itself. CalcScreenBox turns
 * the owner's back-buffer position into a world-screen box, Draw turns that box back, and Step
 * carries the object along the flight.
 */
#include "world/CMissileObj.h"

#include "shell/CApp.h"
#include "world/AnimFrames.h"
#include "world/CMissileGump.h"
#include "world/CPlayer.h"
#include "world/CurrentHue.h"
#include "world/EffectArt.h"
#include "world/EffectRotation.h"
#include "world/GumpBlitter.h"
#include "world/SpriteBlitter.h"
#include "world/ViewOffset.h"

CMissileObj::CMissileObj(CMissileGump* effect, int16_t tileX, int16_t tileY, int16_t tileZ)
    : owner(effect), worldX(tileX), worldY(tileY), worldZ(tileZ) {
    x = tileX;
    y = tileY;
    z = tileZ;
}

CMissileObj::~CMissileObj() {
    // With its pointer cleared, the owner does not delete this object again, and its next Tick
    // ends the effect.
    if (owner && owner->missileObj == this) owner->missileObj = nullptr;
}

void CMissileObj::CalcScreenBox() {
    if (!owner) return;
    int32_t w = 0, h = 0;
    EffectArtSize(owner->currentArt, owner->randomGumpArt != 0, w, h);
    // Art 44 by 60 with its owner at (100, 200) gives the box 78, 140 to 122, 200.
    Rect box{owner->x - w / 2, owner->y - h, owner->x - w / 2 + w, owner->y};
    if (owner->angle != 0 && w >= 1) box = RotatedBounds(box, owner->angle);
    left = box.left + g_ViewOffset.x;
    top = box.top + g_ViewOffset.y;
    right = box.right + g_ViewOffset.x;
    bottom = box.bottom + g_ViewOffset.y;
}

void CMissileObj::Draw(const Rect& clip) {
    if (!owner) return;
    const int32_t destX = left - g_ViewOffset.x, destY = top - g_ViewOffset.y;
    if (owner->randomGumpArt) {
        DrawEffectGumpArt(owner->currentArt, destX, destY, clip);
        return;
    }
    const ArtPicture art = GetArt(kFirstStaticArt + owner->currentArt);
    if (!art || art.IsLand()) return;
    const int32_t w = art.Width(), h = art.Height();
    if (owner->angle != 0) {
        // The box in the art's own coordinates.
        const int32_t shiftX = w / 2 - g_ViewOffset.x - owner->x;
        // Taking off the view offset and the owner's position leaves the distance from the anchor;
        // adding w / 2 and h puts that anchor at the art's bottom centre.
        const int32_t shiftY = h - g_ViewOffset.y - owner->y;
        const Rect r{left + shiftX, top + shiftY, right + shiftX, bottom + shiftY};
        DrawRotatedArt(art, r, destX, destY, owner->angle, clip);
        return;
    }
    // The dead see effects in the ghost hue.
    if (g_Player && g_Player->IsDead()) {
        SetCurrentHue(kGhostHue - 1);
        BlitRleSprite(BlitRowHued, art, clip, destX, destY);
        return;
    }
    BlitRleSprite(BlitRowCopy, art, clip, destX, destY);
}

void CMissileObj::Step() {
    // The doubles keep the fractions: from tile 10 at 0.4 a tick the tile reads 10, 10, 11.
    worldX += worldStepX;
    worldY += worldStepY;
    worldZ += worldStepZ;
    // Out of the old cell before the tile changes and into the new one after, so the object is not
    // listed under a tile it has left.
    RemoveFromCell();
    // Tiles are 16-bit: a position past them wraps as a tile number does.
    x = static_cast<int16_t>(static_cast<int32_t>(worldX));
    y = static_cast<int16_t>(static_cast<int32_t>(worldY));
    z = static_cast<int16_t>(static_cast<int32_t>(worldZ));
    InsertIntoCell();
}
