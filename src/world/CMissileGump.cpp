/*
 * Creates, advances and removes graphic effects: flights to a tile or after a mobile, art standing
 * at a tile or on a mobile, and lightning. A factory sets the anchor, the steps and the art; Tick
 * then moves a flight, advances the frame and counts down until the effect deletes itself.
 * Positions are back-buffer pixels, while the CMissileObj keeps the matching tile position. An
 * attached effect has no CMissileObj: it hangs in the mobile's attachedEffects chain, and the
 * mobile is put into its cell again when the picture changes.
 */
#include "world/CMissileGump.h"

#include <cmath>
#include <cstdlib>

#include "gump/CGumpManager.h"
#include "gump/GumpWalk.h"
#include "shell/CApp.h"
#include "shell/MainWndProc.h"
#include "world/CAnimData.h"
#include "world/CEffectSequence.h"
#include "world/CMissileObj.h"
#include "world/CMobile.h"
#include "world/EffectArt.h"
#include "world/EffectRotation.h"
#include "world/TileData.h"
#include "world/ViewOffset.h"

namespace {

constexpr uint16_t kFirstLightningArt = 20000, kLastLightningArt = 20009;
constexpr uint8_t kLightningTicks = 6;
constexpr uint16_t kLocationExplosion = 0x36B1, kObjectExplosion = 0x36CB;
constexpr uint8_t kExplosionSpeed = 10;
constexpr uint8_t kLocationExplosionTicks = 13, kObjectExplosionTicks = 9;
constexpr int32_t kTileAnchorDrop = 43;

// The entry of an animated art; null when the art has no frames.
const AnimDataEntry* AnimatedEntry(uint16_t art) {
    if (!g_AnimData.Exists()) return nullptr;
    const AnimDataEntry& entry = g_AnimData->Get(art);
    return entry.frameCount != 0 ? &entry : nullptr;
}

// A vector scaled to a length; the zero vector stays zero.
void ScaleTo(double dx, double dy, double length, double& outX, double& outY) {
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance == 0) {
        outX = outY = 0;
        return;
    }
    outX = dx * length / distance;
    outY = dy * length / distance;
}

void Recell(CRenderObj& object) {
    // An object outside a cell stays outside; without the test this would put it into the scene.
    if (!object.inCell) return;
    object.RemoveFromCell();
    object.InsertIntoCell();
}

}  // namespace

void TileAnchor(int32_t x, int32_t y, int32_t z, int32_t& ax, int32_t& ay) {
    // One more in x moves the anchor 22 pixels right and 22 down, one more in y 22 left and 22
    // down, and one more in z 4 up.
    ax = 22 * (x - y + 6144) - g_ViewOffset.x;
    ay = 22 * (x + y) - 4 * z - g_ViewOffset.y + kTileAnchorDrop;
}

void ObjectAnchor(const CMobile& object, int32_t& ax, int32_t& ay) {
    // The box is in world-screen pixels, so the view offset comes off to give the same back-buffer
    // pixels as TileAnchor.
    ax = ((object.left + object.right) >> 1) - g_ViewOffset.x;
    ay = ((object.top + object.bottom) >> 1) - g_ViewOffset.y;
}

CMissileGump::CMissileGump() {
    name = "missile gump";
}

CMissileGump* CMissileGump::NewFlight(uint16_t art, const EffectEnd& from, const EffectEnd& to,
                                      uint8_t speed, bool fixedDirection, bool explodes) {
    auto* g = new CMissileGump;
    EffectEnd start = from;
    int32_t sx = 0, sy = 0;
    if (from.object) {
        ObjectAnchor(*from.object, sx, sy);
        start.x = from.object->x;
        start.y = from.object->y;
        start.z = from.object->z;
    } else {
        TileAnchor(from.x, from.y, from.z, sx, sy);
    }
    g->PlaceAt(sx, sy);
    EffectEnd target = to;
    if (to.object) {
        ObjectAnchor(*to.object, g->destX, g->destY);
        target.x = to.object->x;
        target.y = to.object->y;
        target.z = to.object->z;
    } else {
        TileAnchor(to.x, to.y, to.z, g->destX, g->destY);
    }
    // The target's tile is kept beside the pointer so that FlyHoming can tell when the mobile has
    // moved.
    g->targetObject = to.object;
    g->targetX = target.x;
    g->targetY = target.y;
    g->targetZ = target.z;
    const int32_t dx = g->destX - sx, dy = g->destY - sy;
    const double fdx = dx, fdy = dy, length = std::sqrt(fdx * fdx + fdy * fdy);
    double worldScale = 0;
    if (!to.object) {
        const auto distance = static_cast<int32_t>(length);
        // At speed 5 a distance of 100 gives 100 / 20 = 5 steps and 6 ticks: five cover the
        // distance and the sixth arrives.
        const int32_t steps = distance / (2 * speed + 10);
        // A flight shorter than one step arrives at its first tick and never moves.
        if (steps > 0) {
            g->stepX = fdx / steps;
            g->stepY = fdy / steps;
            worldScale = 1.0 / steps;
        }
        g->ticksLeft = static_cast<uint8_t>(steps + 1);
    } else {
        // Speed 5 gives 16 pixels a tick; from speed 21 on the cap of 48 holds, which is the full
        // width of the arrival window.
        g->pixelsPerStep = std::min((speed + 3) * 2, kMaxHomingStep);
        ScaleTo(fdx, fdy, g->pixelsPerStep, g->stepX, g->stepY);
        if (length > 0) worldScale = g->pixelsPerStep / length;
    }
    g->reaim = fixedDirection ? 0 : 1;
    g->angle = g->reaim ? FlightAngle(fdx, fdy) : 0;
    // Set before SetUpArt, which replaces it with the animation's start delay when the art is
    // animated; in the other order that delay would be lost.
    g->frameDelay = 1;
    g->explode = explodes ? 1 : 0;
    g->SetUpArt(art, fixedDirection);
    g->MakeMissileObj(start.x, start.y, start.z);
    CMissileObj& obj = *g->missileObj;
    // The tile position covers the same share of its way per tick as the picture, so the two stay
    // together: 4 tiles in 5 steps make 0.8 of a tile a tick.
    obj.worldStepX = (target.x - start.x) * worldScale;
    obj.worldStepY = (target.y - start.y) * worldScale;
    obj.worldStepZ = (target.z - start.z) * worldScale;
    obj.InsertIntoCell();
    return g;
}

CMissileGump* CMissileGump::NewStationary(int16_t tileX, int16_t tileY, int16_t tileZ, uint16_t art,
                                          uint8_t speed, uint8_t duration, bool reverses,
                                          bool bounces) {
    auto* g = new CMissileGump;
    int32_t ax = 0, ay = 0;
    TileAnchor(tileX, tileY, tileZ, ax, ay);
    g->PlaceAt(ax, ay);
    g->targetX = tileX;
    g->targetY = tileY;
    g->targetZ = tileZ;
    g->StartStationary(speed, duration, reverses, bounces);
    g->SetUpArt(art, false);
    g->MakeMissileObj(tileX, tileY, tileZ);
    g->missileObj->InsertIntoCell();
    return g;
}

CMissileGump* CMissileGump::NewAttached(CMobile& object, uint16_t art, uint8_t speed,
                                        uint8_t duration, bool reverses, bool bounces) {
    auto* g = new CMissileGump;
    int32_t ax = 0, ay = 0;
    ObjectAnchor(object, ax, ay);
    g->PlaceAt(ax, ay);
    g->targetObject = &object;
    g->targetX = object.x;
    g->targetY = object.y;
    g->targetZ = object.z;
    g->StartStationary(speed, duration, reverses, bounces);
    g->SetUpArt(art, false);
    // Appending at the end keeps the drawing order: DrawAttachedEffects follows the chain, so a
    // newer effect is painted over an older one.
    CMissileGump** link = &object.attachedEffects;
    while (*link) link = &(*link)->nextAttached;
    *link = g;
    // The mobile's box grows to hold the art.
    Recell(object);
    return g;
}

CMissileGump* CMissileGump::NewLightning(CMobile& object) {
    auto* g = new CMissileGump;
    int32_t ax = 0, ay = 0;
    TileAnchor(object.x, object.y, object.z, ax, ay);
    // Takes off the drop that TileAnchor adds, so the lightning's foot is 43 pixels higher than
    // that of other art at the tile.
    g->PlaceAt(ax, ay - kTileAnchorDrop);
    // The mobile gives its tile and no more: targetObject stays null, so the lightning does not
    // follow the mobile and is not deleted with it.
    g->targetX = object.x;
    g->targetY = object.y;
    g->targetZ = object.z;
    g->firstArt = kFirstLightningArt;
    g->lastArt = kLastLightningArt;
    g->currentArt = static_cast<uint16_t>(kFirstLightningArt + Random(10));
    g->randomGumpArt = 1;
    g->stationary = 1;
    g->ticksLeft = kLightningTicks;
    g->frameDelay = 1;
    g->MakeMissileObj(object.x, object.y, object.z);
    g->missileObj->InsertIntoCell();
    return g;
}

CMissileGump::~CMissileGump() {
    // Deleted while this gump is still whole, because the CMissileObj's destructor writes to its
    // owner.
    delete missileObj;
    // Both tests are needed: a homing flight has a targetObject too, but is not in its chain.
    if (stationary && targetObject) {
        CMissileGump** link = &targetObject->attachedEffects;
        while (*link && *link != this) link = &(*link)->nextAttached;
        if (*link) *link = nextAttached;
        // The mobile's box was made to hold this art, so the mobile enters its cell again once the
        // effect is out of the chain.
        if (!g_ClosingFlag) Recell(*targetObject);
    }
    if (sequence) ContinueEffectSequence(sequence);
}

void CMissileGump::PlaceAt(int32_t screenX, int32_t screenY) {
    x = screenX;
    // The doubles carry the fractions of a step from tick to tick; the integers are what the
    // picture is placed by.
    y = screenY;
    posX = screenX;
    posY = screenY;
}

void CMissileGump::MakeMissileObj(int16_t tileX, int16_t tileY, int16_t tileZ) {
    missileObj = new CMissileObj(this, tileX, tileY, tileZ);
}

void CMissileGump::StartStationary(uint8_t speed, uint8_t duration, bool reverses, bool bounces) {
    ticksLeft = duration;
    // Speed 10 gives a frame every tick, speed 7 one every 4 ticks. SetUpArt runs later and
    // replaces this for animated art.
    frameDelay = static_cast<uint8_t>(11 - speed);
    reverse = reverses ? 1 : 0;
    bounce = bounces ? 1 : 0;
    stationary = 1;
}

void CMissileGump::SetUpArt(uint16_t art, bool oneFrame) {
    if (const AnimDataEntry* entry = AnimatedEntry(art)) {
        animated = 1;
        frameDelay = entry->startDelay;
        firstArt = art;
        // For animated art lastArt is a position in the entry's frames, not an art number;
        // StepFrame counts it up and wraps it at frameCount.
        lastArt = 0;
        currentArt = static_cast<uint16_t>(art + entry->frames[0]);
        return;
    }
    animated = 0;
    firstArt = currentArt = art;
    // The tile's layer serves as the frame count: art 1000 with layer 5 plays 1000 to 1004. With
    // layer 0 or 1 the last art is not above the first, and StepFrame leaves the picture alone.
    lastArt = oneFrame ? art : static_cast<uint16_t>(art + GetTileDataItem(art).layer - 1);
}

void CMissileGump::Shift(int32_t dx, int32_t dy) {
    // Position and destination are both screen pixels and must move together, or a flight would
    // head for where its target was before the scroll. The steps are differences and stay as they
    // are.
    x += dx;
    y += dy;
    destX += dx;
    destY += dy;
    posX += dx;
    posY += dy;
}

void CMissileGump::Tick() {
    const uint16_t prev = currentArt;
    // An attached effect lives without a CMissileObj. For the others a null one means that the
    // picture is gone, and ending here lets the code below use missileObj without a test.
    if (!missileObj && (!targetObject || !stationary)) {
        delete this;
        RunWaitingSequences();
        return;
    }
    // True means that the gump has deleted itself, so no member may be touched on that path.
    if (!stationary && Fly()) {
        RunWaitingSequences();
        return;
    }
    StepFrame();
    if (!stationary) {
        // Step enters the object into a cell again on every tick, so a flight has no need of
        // Refresh.
        missileObj->Step();
        return;
    }
    // A duration of 0 wraps to 255 at the first tick, which is how it comes to last 256 ticks.
    if (--ticksLeft == 0) {
        delete this;
        RunWaitingSequences();
        return;
    }
    if (currentArt != prev) Refresh();
}

bool CMissileGump::Fly() {
    if (targetObject) return FlyHoming();
    posX += stepX;
    posY += stepY;
    x = static_cast<int32_t>(posX);
    y = static_cast<int32_t>(posY);
    if (--ticksLeft != 0) return false;
    Arrive(targetZ, kLocationExplosion, kLocationExplosionTicks);
    return true;
}

bool CMissileGump::FlyHoming() {
    const CMobile& target = *targetObject;
    // The course is worked out again when the target's tile changes, not on every tick.
    if (target.x != targetX || target.y != targetY || target.z != targetZ) Reaim();
    // Both axes must be inside the window: 24 and 24 off arrives, 25 and 0 off flies on.
    if (std::abs(destX - x) > kHomingArrival || std::abs(destY - y) > kHomingArrival) {
        posX += stepX;
        posY += stepY;
        x = static_cast<int32_t>(posX);
        y = static_cast<int32_t>(posY);
        return false;
    }
    Arrive(static_cast<int16_t>(targetZ + 1), kObjectExplosion, kObjectExplosionTicks);
    return true;
}

void CMissileGump::Reaim() {
    const CMobile& target = *targetObject;
    targetX = target.x;
    targetY = target.y;
    targetZ = target.z;
    ObjectAnchor(target, destX, destY);
    // Measured from where the picture is now, so the flight bends towards the new place without a
    // jump.
    const double dx = destX - posX, dy = destY - posY;
    ScaleTo(dx, dy, pixelsPerStep, stepX, stepY);
    // The tile position keeps pace with the picture.
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Zero when the picture is already on the target, which also avoids a division by zero.
    const double scale = distance > 0 ? pixelsPerStep / distance : 0;
    missileObj->worldStepX = (targetX - missileObj->worldX) * scale;
    missileObj->worldStepY = (targetY - missileObj->worldY) * scale;
    missileObj->worldStepZ = (targetZ - missileObj->worldZ) * scale;
    if (reaim) angle = FlightAngle(dx, dy);
}

void CMissileGump::Arrive(int16_t z, uint16_t explosionArt, uint8_t duration) {
    // The explosion is made before the flight is deleted, as it takes its tile from the flight's
    // members.
    if (explode)
        NewStationary(targetX, targetY, z, explosionArt, kExplosionSpeed, duration, false, false)
            ->AddToParent(nullptr);
    delete this;
}

void CMissileGump::StepFrame() {
    if (++delayCounter != frameDelay) return;
    delayCounter = 0;
    if (animated) {
        const AnimDataEntry* entry = AnimatedEntry(firstArt);
        if (!entry) return;
        // The first change waited for startDelay; from here on the entry's interval sets the pace.
        frameDelay = entry->interval;
        if (++lastArt >= entry->frameCount) lastArt = 0;
        currentArt = static_cast<uint16_t>(firstArt + entry->frames[lastArt]);
        return;
    }
    if (randomGumpArt) {
        currentArt = static_cast<uint16_t>(firstArt + Random(lastArt - firstArt + 1));
        return;
    }
    // A single frame stays; bouncing on it would leave the art's frames.
    if (lastArt <= firstArt) return;
    if (!reverse) {
        // With arts 10 to 12, bouncing shows 10, 11, 12, 11, 10, 11, with neither end shown twice
        // in a row; without it the order is 10, 11, 12, 10.
        if (++currentArt <= lastArt) return;
        if (bounce) {
            reverse = 1;
            currentArt = static_cast<uint16_t>(lastArt - 1);
        } else {
            currentArt = firstArt;
        }
        return;
    }
    // The test sees the value before the decrement. At firstArt the art drops one below the range,
    // and both branches below then set it anew. In reverse without bouncing, arts 10 to 12 show
    // 10, 12, 11, 10, 12.
    if (currentArt-- > firstArt) return;
    if (bounce) {
        reverse = 0;
        currentArt = static_cast<uint16_t>(firstArt + 1);
    } else {
        currentArt = lastArt;
    }
}

void CMissileGump::Refresh() {
    if (missileObj)
        Recell(*missileObj);
    else if (targetObject)
        Recell(*targetObject);
}

void AttachedEffectSize(const CMissileGump& effect, int32_t& width, int32_t& height) {
    EffectArtSize(effect.currentArt, false, width, height);
}

void DrawAttachedEffects(const CMobile& mobile, const Rect& clip, int32_t centreX,
                         int32_t centreY) {
    for (const CMissileGump* e = mobile.attachedEffects; e; e = e->nextAttached) {
        int32_t w = 0, h = 0;
        AttachedEffectSize(*e, w, h);
        // The right edge is the left edge plus the width, not the centre plus half of it, so odd
        // sizes lose no pixel: 45 wide runs from 22 left of the centre to 23 right of it.
        const Rect box{centreX - w / 2, centreY - h / 2, centreX - w / 2 + w, centreY - h / 2 + h};
        DrawEffectArt(e->currentArt, e->angle, box, clip);
    }
}

void DeleteEffectsOf(CMobile& mobile) {
    // The mobile is going: its effects forget it before they are deleted.
    while (CMissileGump* e = mobile.attachedEffects) {
        // With targetObject cleared, the effect's destructor neither searches the chain nor puts
        // the dying mobile back into its cell.
        mobile.attachedEffects = e->nextAttached;
        e->targetObject = nullptr;
        e->nextAttached = nullptr;
        delete e;
    }
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    // The attached effects are gone by now; what still has this target is a homing flight, which
    // would read a deleted mobile at its next tick.
    for (GumpWalk walk(manager->head); CGump* g = walk.Next();)
        if (g->IsMissileGump() && static_cast<CMissileGump*>(g)->targetObject == &mobile) delete g;
}
