/*
 * Draws the world into the back buffer and finds what lies under a screen point, both by walking
 * the cells of the ring grid in the order of DrawOrderTable. Drawing follows that order, so later
 * objects cover earlier ones; picking runs it backwards, so the first hit is the topmost. Both add
 * g_ViewOffset to screen coordinates to compare them with the objects' boxes, which are in world
 * coordinates. When art or tile data changes, the grid is searched for the objects showing it, and
 * these are redrawn or inserted again.
 */
#include "world/CWorldView.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/AnimFrames.h"
#include "world/ArtPicture.h"
#include "world/BackBufferRing.h"
#include "world/CLandTile.h"
#include "world/CObject.h"
#include "world/CPlayer.h"
#include "world/CWorldGrid.h"
#include "world/CullRules.h"
#include "world/DrawOrderTable.h"
#include "world/MobileDraw.h"
#include "world/ObjectDraw.h"
#include "world/ObjectGridFacts.h"
#include "world/SpriteBlitter.h"
#include "world/TileData.h"
#include "world/ViewOffset.h"

Global<CWorldView> g_WorldView;

namespace {

constexpr int32_t kNeverHitBodies = 1000;
constexpr uint16_t kNoPickGraphic = 1, kNoPickFirst = 8600, kNoPickLast = 8610;

struct WorldPoint {
    int32_t x, y;
};

WorldPoint ToWorld(int32_t x, int32_t y) {
    return {x + g_ViewOffset.x, y + g_ViewOffset.y};
}

bool BoxHolds(const CRenderObj& obj, WorldPoint p) {
    return p.x >= obj.left && p.x < obj.right && p.y >= obj.top && p.y < obj.bottom;
}

// Visits the cells front to back, each list from its tail, until visit returns true.
template <class Visit>
void FrontToBack(Visit visit) {
    if (!g_WorldGrid.Exists()) return;
    const CWorldGrid& grid = *g_WorldGrid;
    const auto& order = DrawOrderTable();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // An entry of kGridSize + 3 is column 3 of row 1; the mask stands in for a modulo only
        // while kGridSize is a power of two. Adding ringX and ringY then turns the place in the
        // view into the cell that holds it.
        int32_t ox = *it & (kGridSize - 1), oy = *it / kGridSize;
        CRenderObj* obj = grid.cells[CellIndex(ox + grid.ringX, oy + grid.ringY)];
        while (obj && obj->next) obj = obj->next;
        for (; obj; obj = obj->prev)
            if (visit(*obj)) return;
    }
}

// Picking of an object (not land, a slice or an effect picture) under world point p.
bool ObjectHit(const CRenderObj& obj, WorldPoint p) {
    ObjectFacts facts;
    if (!GetObjectFacts(obj, facts)) return false;
    // Hidden dynamic objects cannot be picked, apart from the player.
    if (obj.IsDynamic() && facts.hidden && !obj.IsPlayer()) return false;
    if (facts.corpse || obj.IsMobile())
        return facts.graphic < kNeverHitBodies && BodyFrameHit(obj, p.x, p.y);
    if (facts.graphic == kNoPickGraphic ||
        (facts.graphic >= kNoPickFirst && facts.graphic <= kNoPickLast))
        return false;
    // Art counts only where its pixel is not 0, so a point in a gap of the picture reaches what
    // lies behind. Without art the land diamond decides.
    int32_t u = p.x - obj.left, v = p.y - obj.top;
    ArtPicture art = facts.artId ? GetArt(facts.artId) : ArtPicture{};
    return art ? GetArtPixel(art, u, v) != 0 : LandDiamondHit(u, v);
}

}  // namespace

bool LandDiamondHit(int32_t u, int32_t v) {
    // Both u + v and v - u + 43 must lie in 21 to 65. The point (22, 21) gives 43 and 42 and hits;
    // the corner (0, 0) gives a sum of 0 and misses.
    return u + v > 20 && u + v < 66 && v - u + 43 > 20 && v - u + 43 < 66;
}

CRenderObj* CWorldView::PickObject(int32_t x, int32_t y, bool skipLand) const {
    WorldPoint p = ToWorld(x, y);
    CRenderObj* hit = nullptr;
    FrontToBack([&](CRenderObj& obj) {
        if (!BoxHolds(obj, p) || obj.IsCulled() || obj.IsSlice() || obj.IsMissile()) return false;
        bool picked = false;
        if (obj.IsLand())
            picked = !skipLand && !(zCutOn && obj.z > cutZ) &&
                     LandDiamondHit(p.x - obj.left, p.y - obj.top);
        else
            picked = obj.IsObject() && ObjectHit(obj, p);
        if (picked) hit = &obj;
        return picked;
    });
    return hit;
}

// Unlike PickObject this visits every cell: several land boxes may hold the point, and the one
// whose centre is nearest wins, measured as |dx| + |dy|. On a tie the tile further in front stays.
CRenderObj* FindLandTileAt(int32_t x, int32_t y) {
    WorldPoint p = ToWorld(x, y);
    CRenderObj* best = nullptr;
    int32_t bestDistance = 9999;
    FrontToBack([&](CRenderObj& obj) {
        if (!obj.IsLand() || !BoxHolds(obj, p)) return false;
        int32_t distance =
            std::abs(p.x - (obj.left + obj.right) / 2) + std::abs(p.y - (obj.top + obj.bottom) / 2);
        if (distance < bestDistance) {
            best = &obj;
            bestDistance = distance;
        }
        return false;
    });
    return best;
}

void InvalidateLandArt(uint32_t landArtId) {
    if (!g_WorldGrid.Exists()) return;
    for (CRenderObj* head : g_WorldGrid->cells)
        for (CRenderObj* obj = head; obj; obj = obj->next) {
            if (!obj->IsLand()) continue;
            if ((LandTileIdOf(*obj) & 0x7FFF) == (landArtId & 0x7FFF)) obj->Invalidate();
        }
}

void ReinsertStaticsWithArt(uint32_t graphic) {
    if (!g_WorldGrid.Exists()) return;
    // Gathered first: an object inserted again may land further on in the list being walked.
    std::vector<CRenderObj*> showing;
    for (CRenderObj* head : g_WorldGrid->cells)
        for (CRenderObj* obj = head; obj; obj = obj->next) {
            // The picture shown now is what counts: graphic 100 at frameOffset 2 matches 102, not
            // 100. Mobiles are left out.
            ObjectFacts facts;
            if (obj->IsObject() && !obj->IsMobile() && GetObjectFacts(*obj, facts) &&
                uint32_t(facts.graphic + facts.frameOffset) == graphic)
                showing.push_back(obj);
        }
    for (CRenderObj* obj : showing) {
        obj->RemoveFromCell();
        obj->InsertIntoCell();
    }
}

namespace {

// Drawn although culled: an object that only the translucency rule hides, as it stands in
// front of the player, is seen through.
bool SeenThrough(const CRenderObj& obj) {
    if (!obj.IsObject() || obj.IsMobile()) return false;
    const auto& object = static_cast<const CObject&>(obj);
    if (!(GetTileDataItem(object.graphic).flags & kTileFlagTranslucent)) return false;
    // An object culled by another rule gives another result here and stays hidden.
    return ObjectCullBeforeTranslucency(obj, obj.GetTileFlags(), g_Player) ==
           ObjectCull::Translucent;
}

// Boxes that only touch at an edge count as meeting, whereas BoxHolds leaves out the right and
// bottom edges.
bool Meets(const CRenderObj& obj, const Rect& r) {
    return obj.top <= r.bottom && obj.bottom >= r.top && obj.left <= r.right && obj.right >= r.left;
}

}  // namespace

void CWorldView::DrawRect(const Rect& rect) {
    if (!g_BackBufferPixels || !g_WorldGrid.Exists()) return;
    SetBlitTarget(g_BackBufferPixels, kViewWidth, g_WorldDrawOrigin);
    SetAnimTarget(g_BackBufferPixels, kViewWidth, g_WorldDrawOrigin);
    // The boxes are tested against this world rect, while the draw calls take the screen rect.
    const Rect world{rect.left + g_ViewOffset.x, rect.top + g_ViewOffset.y,
                     rect.right + g_ViewOffset.x, rect.bottom + g_ViewOffset.y};
    // With the z cut on, the rect is zeroed first, so that a place where nothing is drawn turns
    // black instead of keeping the previous picture.
    if (zCutOn)
        for (int32_t y = rect.top; y < rect.bottom; ++y)
            std::fill_n(WorldDrawTarget().At(rect.left, y), rect.right - rect.left, uint16_t{0});
    const CWorldGrid& grid = *g_WorldGrid;
    for (int32_t at : DrawOrderTable()) {
        const int32_t ox = at & (kGridSize - 1), oy = at / kGridSize;
        for (CRenderObj* obj = grid.cells[CellIndex(ox + grid.ringX, oy + grid.ringY)]; obj;
             obj = obj->next) {
            if (!Meets(*obj, world)) continue;
            if (!obj->IsCulled())
                obj->Draw(rect);
            else if (SeenThrough(*obj))
                DrawObjectBlended(static_cast<CObject&>(*obj), rect);
        }
    }
}
