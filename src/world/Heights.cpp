/*
 * Decides where a mobile can step and at which height it ends up. GatherSurfaces turns the
 * contents of a tile into records with a bottom, a top and flags for blocking, standing and
 * stairs. CanWalk first asks GetSourceZ how low and how high the mover can reach from the tile
 * being left, then gathers and sorts the target tile's records and looks for a gap with headroom
 * above a reachable surface. Living and dead movers get different flags through the mode.
 */
#include "world/Heights.h"

#include <algorithm>
#include <cstdlib>

#include "shell/CApp.h"
#include "world/CLandTile.h"
#include "world/CObject.h"
#include "world/CPlayer.h"
#include "world/CStretchedLandTile.h"
#include "world/CWorldGrid.h"
#include "world/ObjectLists.h"
#include "world/TileData.h"

namespace {

constexpr uint32_t kFlag10 = 0x10, kFlagImpassable = 0x40, kFlag80 = 0x80;
constexpr uint32_t kFlagSurface = 0x200, kFlagStair = 0x400;
constexpr int32_t kHeadroom = 16;
constexpr int16_t kCeiling = 128;

bool SplitAlongFirstDiagonal(const int8_t (&c)[4]) {
    // Picks the diagonal whose ends differ less; a tie takes corners 0 and 2. Corners 0, 10, 0, 2
    // compare 0 with 8, so the surface height is (0 + 0) >> 1 = 0.
    return std::abs(c[0] - c[2]) <= std::abs(c[1] - c[3]);
}

const int8_t (&CornersOf(const CRenderObj& land))[4] {
    // The cast is unchecked, so callers test IsStretchedLand first.
    return static_cast<const CStretchedLandTile&>(land).corners;
}

bool SkippedLand(uint32_t id) {
    return id == 2 || (id >= 430 && id <= 437) || id == 475;
}

uint16_t LandSurfaceFlags(uint32_t f, int32_t mode) {
    const uint16_t all = kSurfaceBlocks | kSurfaceTop | kSurfaceStair;
    if (mode == 0) return (f & kFlagImpassable) ? kSurfaceBlocks : all;
    // For a ghost, impassable land without flag 0x10 or 0x80 can still be stood on, unlike in mode
    // 0.
    const bool throughable = (f & kFlag10) || ((f & kFlag80) && (f & kFlagImpassable));
    return throughable ? kSurfaceBlocks : all;
}

uint16_t ObjectSurfaceFlags(const CObject& object, int32_t mode) {
    const uint32_t f = object.GetTileFlags();
    uint16_t flags = 0;
    if (f & (kFlagImpassable | kFlagSurface)) flags |= kSurfaceBlocks;
    if (mode == 0) {
        if (!(f & kFlagImpassable)) {
            if (f & kFlagSurface) flags |= kSurfaceTop;
            if (f & kFlagStair) flags |= kSurfaceStair;
        }
        return flags;
    }
    // In mode 1 the height decides whether the object can be stood on, not the surface flag.
    if (object.GetHeight() < 20 && !(f & kFlag10) && !((f & kFlag80) && (f & kFlagImpassable)))
        flags |= kSurfaceTop;
    if (f & kFlagStair) flags |= kSurfaceStair;
    // Dynamic objects do not block a ghost. If no other flag is left, GatherSurfaces drops the
    // object.
    if (object.IsDynamic()) flags &= ~kSurfaceBlocks;
    return flags;
}

int16_t Narrow(int32_t v) {
    return static_cast<int16_t>(v);
}

// Sorts in place without allocating; equal records keep their gathering order.
void SortSurfaces(SurfaceList& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        const SurfaceRecord r = list[i];
        size_t j = i;
        for (; j > 0 && CompareSurfaces(r, list[j - 1]); --j) list[j] = list[j - 1];
        list[j] = r;
    }
}

}  // namespace

int32_t StretchedSurfaceZ(const int8_t (&c)[4]) {
    return SplitAlongFirstDiagonal(c) ? (c[0] + c[2]) >> 1 : (c[1] + c[3]) >> 1;
}

int32_t StretchedLowestZ(const int8_t (&c)[4]) {
    return std::min(std::min(c[0], c[1]), std::min(c[2], c[3]));
}

// Direction 2 averages corners 1 and 2, direction 3 takes corner 2 alone, and direction 7 wraps
// round to corner 0.
int32_t StretchedEdgeZ(const int8_t (&c)[4], int32_t direction) {
    const int32_t d = direction & 7;
    const int32_t e = c[((d >> 1) + 1) & 3];
    return (d & 1) ? e : (c[d >> 1] + e) >> 1;
}

int32_t SurfaceZOf(const CRenderObj& object) {
    if (object.IsStretchedLand()) return StretchedSurfaceZ(CornersOf(object));
    if (!object.IsObject()) return object.z;
    const auto& o = static_cast<const CObject&>(object);
    const int32_t height = o.GetHeight();
    // A stair at z 10 with height 10 has its surface at 15, other objects of that height at 20.
    return o.z + ((o.GetTileFlags() & kFlagStair) ? height / 2 : height);
}

int32_t LowestZOf(const CRenderObj& object) {
    return object.IsStretchedLand() ? StretchedLowestZ(CornersOf(object)) : object.z;
}

int32_t EdgeZOf(const CRenderObj& object, int32_t direction) {
    return object.IsStretchedLand() ? StretchedEdgeZ(CornersOf(object), direction) : object.z;
}

void GatherSurfaces(int32_t x, int32_t y, int32_t mode, SurfaceList& out) {
    out.clear();
    for (const CRenderObj* o = g_WorldGrid->CellTail(x, y); o; o = o->prev) {
        if (o->IsMissile()) continue;
        if (o->IsLand()) {
            const uint32_t id = LandTileIdOf(*o);
            if (SkippedLand(id)) continue;
            const int32_t bottom = LowestZOf(*o), top = SurfaceZOf(*o);
            out.push_back({LandSurfaceFlags(GetTileDataLand(static_cast<int32_t>(id)).flags, mode),
                           Narrow(bottom), Narrow(top), Narrow(top - bottom), o});
        } else if (o->IsObject() && !o->IsMobile()) {
            const auto& object = static_cast<const CObject&>(*o);
            const uint16_t flags = ObjectSurfaceFlags(object, mode);
            if (flags == 0) continue;
            out.push_back({flags, o->z, Narrow(SurfaceZOf(*o)), Narrow(object.GetHeight()), o});
        }
    }
    // Mobiles obstruct only a living player whose third attribute is not at its maximum. Their
    // records carry the blocking flag alone, so they are never a place to stand, and their null
    // object must be tested before use.
    if (mode != 0 || !g_Player) return;
    const AttributePair& third = g_Player->attributes[2];
    if (third.current == third.maximum) return;
    for (const CMobile* m = g_ObjectLists.mobileHead; m; m = m->nextMobile)
        if (m->x == x && m->y == y)
            out.push_back({kSurfaceBlocks, m->z, Narrow(m->z + kHeadroom), kHeadroom, nullptr});
}

void GetSourceZ(int32_t x, int32_t y, int32_t z, int32_t direction, int32_t mode, int32_t& floor,
                int32_t& top) {
    static SurfaceList surfaces;
    const int32_t d = direction & 7;
    // Steps back against the direction: direction 2 into (5, 5) leaves (4, 5).
    GatherSurfaces(x - kStepX[d], y - kStepY[d], mode, surfaces);
    floor = kNoHeight;
    top = z;
    for (const SurfaceRecord& r : surfaces) {
        // Land counts by the edge being crossed, not by its middle, so a slope can raise the reach
        // on one side and not on another.
        if (r.object && r.object->IsLand() && r.top <= z) {
            const int32_t e = EdgeZOf(*r.object, d);
            floor = std::max(floor, e);
            top = std::max(top, e);
            continue;
        }
        if ((r.flags & kSurfaceBlocks) && r.top <= z) floor = std::max<int32_t>(floor, r.top);
        // Standing exactly on a stair lets the mover reach its full height. A blocking stair alone
        // on the tile, bottom 0, height 10 and z 5, gives top 10 and floor 0, then 12 with the
        // margin below.
        if ((r.flags & kSurfaceStair) && r.top == z) {
            top = std::max(top, r.bottom + r.height);
            floor = std::min<int32_t>(floor, r.bottom);
        }
    }
    top += 2;
}

int32_t GetFloorZ(int32_t x, int32_t y, int32_t z) {
    int32_t best = kNoHeight;
    for (const CRenderObj* o = g_WorldGrid->CellHead(x, y); o; o = o->next) {
        bool floorLike = o->IsLand();
        if (!floorLike && o->IsObject() && !o->IsMobile()) {
            const auto& object = static_cast<const CObject&>(*o);
            // Objects less than 2 high count as floor even without a surface or stair flag.
            floorLike =
                (object.GetTileFlags() & (kFlagSurface | kFlagStair)) || object.GetHeight() < 2;
        }
        if (!floorLike) continue;
        const int32_t surface = SurfaceZOf(*o);
        if (surface <= z) best = std::max(best, surface);
    }
    return best;
}

bool CompareSurfaces(const SurfaceRecord& a, const SurfaceRecord& b) {
    // Must stay a strict comparison: SortSurfaces moves a record only past greater ones, which
    // keeps equal records in order.
    if (a.bottom != b.bottom) return a.bottom < b.bottom;
    return a.height < b.height;
}

bool CanWalk(int32_t x, int32_t y, int32_t z, int32_t direction, int32_t& newZ) {
    static SurfaceList surfaces;
    const bool dead = g_Player && g_Player->IsDead();
    const int32_t mode = dead ? 1 : 0;
    int32_t floor = 0, top = 0;
    GetSourceZ(x, y, z, direction, mode, floor, top);
    GatherSurfaces(x, y, mode, surfaces);
    SortSurfaces(surfaces);
    // Added after the sort so that it stays last. It closes the topmost gap, without which
    // surfaces with nothing above them would not be tried.
    surfaces.push_back({kSurfaceBlocks, kCeiling, kCeiling, kCeiling, nullptr});

    // The height the mover would like to have; the surface nearest to it wins. A ghost aims 3
    // above the target tile's floor.
    const int32_t h = std::max(dead ? GetFloorZ(x, y, z) + 3 : z, floor);
    int32_t reach = floor, lowest = kNoHeight, best = 1000000;
    newZ = kNoHeight;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        const SurfaceRecord& r = surfaces[i];
        if (!(r.flags & kSurfaceBlocks)) continue;
        // Reach is the highest blocking top so far, at least the source floor. From reach 0, a
        // bottom at 20 leaves a gap of 20, enough for the headroom of 16.
        if (r.bottom - reach >= kHeadroom) {
            for (size_t j = i; j-- > 0;) {
                const SurfaceRecord& s = surfaces[j];
                // Surfaces under a higher blocking top are covered, and those too close to this
                // bottom lack headroom.
                if (!(s.flags & (kSurfaceTop | kSurfaceStair)) || s.top < lowest ||
                    r.bottom - s.top < kHeadroom)
                    continue;
                const bool onTop = s.top <= top && (s.flags & kSurfaceTop);
                // A stair needs only its bottom within reach: with top 2, a stair from 0 whose
                // surface is at 5 can be climbed.
                const bool onStair = (s.flags & kSurfaceStair) && s.bottom <= top;
                if (!onTop && !onStair) continue;
                int32_t d = h - s.top, height = s.top;
                if (d < 0) {
                    d = -d;
                } else if (dead) {
                    // A ghost above a surface keeps its own height while there is room for it.
                    if (h + kHeadroom <= r.bottom) {
                        height = h;
                        d = 0;
                    } else {
                        // Lowers the ghost until it just fits: a bottom at 30 gives 14. This is
                        // not under the surface, as the headroom above s.top was checked.
                        height = r.bottom - kHeadroom;
                        d = height - h;
                    }
                }
                if (d < best) {
                    best = d;
                    newZ = height;
                }
            }
        }
        // Raised only after the gap test, since a surface must not fill the gap beneath itself.
        // The maximum keeps a low record inside a taller one from lowering the values.
        reach = std::max<int32_t>(reach, r.top);
        lowest = std::max<int32_t>(lowest, r.top);
    }
    return newZ != kNoHeight;
}
