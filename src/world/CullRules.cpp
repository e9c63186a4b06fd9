/*
 * Decides which objects are hidden by the z cut, by the roof over the player or by cover above
 * them. Land answers to the z cut alone, other objects to the roof as well, and mobiles also to
 * the cells around them. Some tests walk the object's cell list, so the answer depends on its
 * place there. For translucent objects the last word is left to the caller, with the two
 * player-hiding tests as its geometry.
 */
#include "world/CullRules.h"

#include <cstdlib>
#include <iterator>

#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/CellRules.h"
#include "world/MapDistance.h"
#include "world/TileData.h"

namespace {

constexpr int32_t kRoofClearance = 20;

bool ZCutOn() {
    return g_WorldView.Exists() && g_WorldView->zCutOn;
}
// Reads the view without checking that it exists, so ZCutOn has to be tested first.
int32_t CutZ() {
    return g_WorldView->cutZ;
}
int32_t RoofZ() {
    return g_WorldView.Exists() ? g_WorldView->roofZ : kNoRoof;
}

// A land tile earlier in obj's list whose z is at least (orAbove) or above the cut.
bool LandBeforeAboveCut(const CRenderObj& obj, bool orAbove) {
    for (const CRenderObj* at = obj.prev; at; at = at->prev)
        if (at->IsLand() && (orAbove ? at->z >= CutZ() : at->z > CutZ())) return true;
    return false;
}

// Boxes that merely share an edge do not overlap: a right of 10 against a left of 10 fails.
bool BoxesOverlap(const CRenderObj& a, const CRenderObj& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool SouthOf(const CRenderObj& obj, const CRenderObj& player) {
    return obj.x + obj.y > player.x + player.y;
}

// Whether the cell of tile (x, y) holds a roof or an upper floor at least 20 above z.
bool CoveredAbove(int32_t x, int32_t y, int32_t z) {
    // For a mobile at z 0 a roof at 20 counts and one at 19 does not. A culled roof gives no
    // cover, so hiding the roof brings the mobiles below it back into view.
    for (const CRenderObj* at = g_WorldGrid->CellHead(x, y); at; at = at->next)
        if (!at->IsMobile() && !at->IsLand() && !at->IsSlice() && at->z >= z + kRoofClearance &&
            (at->GetTileFlags() & (kTileFlagRoof | kTileFlagSurface)) && !at->IsCulled())
            return true;
    return false;
}

struct GraphicRange {
    uint16_t first, last;
};
constexpr GraphicRange kTranslucencyGroups[] = {
    {3397, 3404}, {3405, 3411}, {3420, 3426}, {3427, 3433}, {3443, 3449},
    {3450, 3455}, {3463, 3467}, {3468, 3472}, {4798, 4807},
};

}  // namespace

bool LandCulled(const CRenderObj& land) {
    return !land.inCell || (ZCutOn() && land.z > CutZ());
}

bool StretchedLandCulled(const CRenderObj& land, int32_t highestCornerA, int32_t highestCornerB) {
    // One corner at or below the cut keeps the tile: with the cut at 10, corners 12 and 8 stay
    // visible.
    return !land.inCell || (ZCutOn() && highestCornerA > CutZ() && highestCornerB > CutZ());
}

ObjectCull ObjectCullBeforeTranslucency(const CRenderObj& obj, uint32_t tileFlags,
                                        const CRenderObj* player) {
    if (!obj.inCell || !player) return ObjectCull::Culled;
    // Equality hides here but not for mobiles: with the cut at 20, an earlier land tile at 20
    // culls a static and leaves a mobile shown.
    if (ZCutOn() && (LandBeforeAboveCut(obj, true) || obj.z >= CutZ())) return ObjectCull::Culled;
    // Roof tiles go at any height once there is a roof over the player: with roofZ 30, a roof tile
    // at 10 is culled, while other objects are culled from 30 up.
    if ((tileFlags & kTileFlagRoof) && RoofZ() != kNoRoof) return ObjectCull::Culled;
    if (obj.z >= RoofZ()) return ObjectCull::Culled;
    if (tileFlags & kTileFlagNeverDrawn) return ObjectCull::Culled;
    return (tileFlags & kTileFlagTranslucent) ? ObjectCull::Translucent : ObjectCull::Drawn;
}

int32_t TranslucencyGroup(uint16_t graphic) {
    for (int32_t n = 0; n < int32_t(std::size(kTranslucencyGroups)); ++n)
        if (graphic >= kTranslucencyGroups[n].first && graphic <= kTranslucencyGroups[n].last)
            return n;
    return -1;
}

bool HidesPlayer(const CRenderObj& obj, const CRenderObj& player) {
    return BoxesOverlap(obj, player) && SouthOf(obj, player);
}

bool PeerHidesPlayer(const CRenderObj& obj, uint16_t graphic, const CRenderObj& peer,
                     uint16_t peerGraphic, const CRenderObj& player) {
    int32_t group = TranslucencyGroup(graphic);
    // Pictures of one group stand as far apart as their numbers: 3397 and 3399 must be at map
    // distance 2 and on the same x + y to count as one tree.
    return group >= 0 && TranslucencyGroup(peerGraphic) == group && peer.inCell &&
           BoxesOverlap(peer, player) &&
           MapDistanceXY(peer.x, peer.y, obj.x, obj.y) == std::abs(graphic - peerGraphic) &&
           SouthOf(peer, player) && peer.x + peer.y == obj.x + obj.y;
}

bool MobileCulled(const CRenderObj& mobile) {
    if (!mobile.inCell || mobile.z >= RoofZ()) return true;
    if (ZCutOn() && LandBeforeAboveCut(mobile, false)) return true;
    if (!g_WorldGrid.Exists()) return false;
    // Under a roof or an upper floor when all five cells around and south of it are covered.
    constexpr CellXY kCovering[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {2, 2}};
    // A single uncovered cell is enough to keep the mobile visible.
    for (CellXY d : kCovering)
        if (!CoveredAbove(mobile.x + d.x, mobile.y + d.y, mobile.z)) return false;
    return true;
}
