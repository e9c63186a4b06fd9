// The height at which a mobile or the player is drawn during a step: on a stair it climbs in
// two phases, on a drop it goes down evenly over the step's frames, elsewhere it stands on what
// is under it.
#include "world/CObject.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/Heights.h"
#include "world/ViewOffset.h"

namespace {

constexpr uint32_t kFlagStair = 0x400;
constexpr uint32_t kStairOrientation = 0xC0000000u;

struct FitTile {
    int32_t x, y, z;
    int32_t phase;
    int32_t direction;
};

// The first object of the tile's list, from the head, whose surface is at the tile's height.
const CRenderObj* StandingOn(const FitTile& t) {
    for (const CRenderObj* o = g_WorldGrid->CellHead(t.x, t.y); o; o = o->next)
        if (o->IsObject() && SurfaceZOf(*o) == t.z) return o;
    return nullptr;
}

int32_t StairZ(const CObject& stair, const FitTile& t) {
    const int32_t h = stair.GetHeight(), b = stair.z;
    int32_t d = t.direction & 7;
    switch (stair.GetTileFlags() & kStairOrientation) {
        case 0x40000000u:
            d = (d - 2) & 7;
            break;
        case 0x80000000u:
            d = (d + 2) & 7;
            break;
        case 0xC0000000u:
            d = (d - 4) & 7;
            break;
        default:
            break;
    }
    if (d == 0 || d == 1 || d == 7) {
        if (t.phase == 1) return b + h - (h >> 2);
        if (t.phase == 2) return b + h;
    } else if (d >= 3 && d <= 5) {
        if (t.phase == 1) return b + (h >> 2);
        if (t.phase == 2) return b;
    }
    return b + (h >> 1);
}

// k frames of f done of a drop from s to target; a step of 2 frames or fewer lands at once.
int32_t DropZ(int32_t s, int32_t target, int32_t k, int32_t f) {
    if (k < 2) return s;
    if (f <= 2) return target;
    return s + ((target - s) * (k - 2)) / (f - 2);
}

template <class Drop>
int32_t FittedZ(const FitTile& t, bool dropping, Drop&& dropZ) {
    const CRenderObj* on = StandingOn(t);
    if (on && (on->GetTileFlags() & kFlagStair)) return StairZ(static_cast<const CObject&>(*on), t);
    if (dropping) return dropZ();
    return on ? SurfaceZOf(*on) : t.z;
}

}  // namespace

void FitMobileZ(CMobile& m) {
    const int32_t f = MovesPerTile(m);
    const int32_t left = m.stepFramesLeft;
    const int32_t own = m.direction & 7;
    FitTile t{m.x, m.y, m.z, left, (own + 4) & 7};
    if (left == 0)
        t = {m.x, m.y, m.z, 0, own};
    else if (left > f / 2)
        t = {m.previousX, m.previousY, m.previousZ, f - left, own};
    m.drawnZ =
        FittedZ(t, m.dropping != 0, [&] { return DropZ(m.z + m.dropHeight, m.z, f - left, f); });
}

void FitPlayerZ(CPlayer& p, const CWalker& walker) {
    const int32_t own = p.direction & 7;
    const int32_t frames = walker.stepFrames;
    FitTile t{p.x, p.y, p.z, frames, own};
    if (frames >= 3 && walker.walked < walker.pending) {
        const WalkRecord& r = walker.records[walker.walked];
        t = {p.x + kStepX[r.direction], p.y + kStepY[r.direction], r.z, 4 - frames, (own + 4) & 7};
    }
    const DropState& drop = walker.drop;
    p.drawnZ = FittedZ(t, drop.active,
                       [&] { return DropZ(drop.startZ, drop.targetZ, frames, drop.frameCount); });
    FitViewOffsetToPlayer();
}
