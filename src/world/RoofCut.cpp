/*
 * Decides which heights of the world are hidden around the player. UpdateRoofCut looks for cover
 * above the player's tile, then for a roof piece on the tile one further in x and y, and RoofFill
 * follows that roof to its lowest joined piece. UpdateZCut handles the separate cut for a centre
 * below the land. Both invalidate the view when their result changes.
 */
#include "world/RoofCut.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"
#include "world/CObject.h"
#include "world/CPlayer.h"
#include "world/CWorldGrid.h"
#include "world/CWorldView.h"
#include "world/DirtyRects.h"
#include "world/ObjectLists.h"
#include "world/TileData.h"

namespace {

constexpr uint32_t kIgnoredByRoofSearch = 0x4;
constexpr int32_t kAbovePlayer = 14, kRoofFloor = 16, kRoofJoin = 6, kZCutRise = 16;

// The first roof piece of tile (x, y) within 6 of the reference height; null when none.
const CRenderObj* RoofPieceAt(int32_t x, int32_t y, int32_t reference) {
    // Takes the first match in list order, not the closest in height. The limit is inclusive:
    // reference 30 accepts z 24 to 36.
    for (const CRenderObj* o = g_WorldGrid->CellHead(x, y); o; o = o->next)
        if (o->IsObject() && !o->IsMobile() && (o->GetTileFlags() & kTileFlagRoof) &&
            std::abs(reference - o->z) <= kRoofJoin)
            return o;
    return nullptr;
}

struct FillStep {
    int32_t x, y, reference;
};

// The lowest z of the roof pieces joined to the one at (x, y): neighbours in x and y whose
// heights differ by 6 at most. Depth first, west, east, north, south, with an explicit stack;
// each ring cell is entered once.
int32_t RoofFill(uint8_t (&visited)[kGridCells], int32_t minimum, int32_t x, int32_t y,
                 int32_t reference) {
    // Each entered cell pushes four steps, and at most every cell is entered.
    static FillStep stack[4 * kGridCells + 1];
    int32_t depth = 0;
    stack[depth++] = {x, y, reference};
    while (depth > 0) {
        const FillStep s = stack[--depth];
        uint8_t& mark = visited[CellIndex(s.x, s.y)];
        // A cell is marked even if no piece there fits, so the reference of its first visit
        // decides. The search order can therefore change the result.
        if (mark) continue;
        mark = 1;
        const CRenderObj* piece = RoofPieceAt(s.x, s.y, s.reference);
        if (!piece) continue;
        // The piece's own z becomes the reference for its neighbours, so a slope is followed step
        // by step: pieces at 40, 34 and 28 give 28, although 28 is 12 below the start.
        minimum = std::min<int32_t>(minimum, piece->z);
        // Pushed in reverse, so that the west neighbour is searched first.
        stack[depth++] = {s.x, s.y + 1, piece->z};
        stack[depth++] = {s.x, s.y - 1, piece->z};
        stack[depth++] = {s.x + 1, s.y, piece->z};
        stack[depth++] = {s.x - 1, s.y, piece->z};
    }
    return minimum;
}

}  // namespace

void CWorldView::UpdateRoofCut() {
    const int32_t oldRoof = roofZ, oldConnected = connectedRoofZ;
    roofZ = connectedRoofZ = kNoRoof;
    if (!g_Player || !g_Player->inCell || !g_WorldGrid.Exists()) return;
    const int32_t px = g_Player->x, py = g_Player->y, pz = g_Player->z;
    for (const CRenderObj* o = g_WorldGrid->CellHead(px, py); o; o = o->next) {
        // Keeps the lowest cover more than 14 above the player: at player z 0, z 14 is passed over
        // and z 15 counts.
        if (o->IsLand() || o->IsMobile() || !(pz + kAbovePlayer < o->z && o->z < roofZ)) continue;
        const uint32_t flags = o->GetTileFlags();
        if (flags & (kTileFlagTranslucent | kIgnoredByRoofSearch)) continue;
        // A roof piece without the surface flag does not count here; the loop over the next tile
        // looks for those.
        if (!(flags & kTileFlagRoof) || (flags & kTileFlagSurface)) roofZ = o->z;
    }
    connectedRoofZ = roofZ;
    for (const CRenderObj* o = g_WorldGrid->CellHead(px + 1, py + 1); o; o = o->next) {
        if (o->IsLand() || o->IsMobile() || !(pz + kAbovePlayer < o->z && o->z < roofZ)) continue;
        const uint32_t flags = o->GetTileFlags();
        if ((flags & (kTileFlagSurface | kIgnoredByRoofSearch)) || !(flags & kTileFlagRoof))
            continue;
        roofZ = connectedRoofZ = o->z;
        // RoofFill skips marked cells, so marks left from an earlier fill would cut this one
        // short.
        std::memset(visited, 0, sizeof visited);
        connectedRoofZ = RoofFill(visited, o->z, o->x, o->y, o->z);
    }
    recomputingCull = true;
    // Runs before roofZ takes the joined height below, so IsCulled is asked while the two heights
    // may still differ. The cached answer is read first, to compare old with new.
    for (CObject* t = g_ObjectLists.translucentHead; t; t = t->translucentNext) {
        if (!t->inCell) continue;
        const uint32_t before = t->cullCache;
        if (t->IsCulled() != (before != 0)) t->Invalidate();
    }
    recomputingCull = false;
    roofZ = connectedRoofZ;
    // The joined roof can slope down below the player's head: player z 20 and a joined height of
    // 22 give 36. connectedRoofZ keeps the 22.
    if (roofZ < pz + kRoofFloor) roofZ = pz + kRoofFloor;
    if (roofZ != oldRoof || connectedRoofZ != oldConnected) InvalidateView();
}

void UpdateZCut(int32_t centreX, int32_t centreY, int32_t centreZ) {
    if (!g_WorldView.Exists() || !g_WorldGrid.Exists()) return;
    CWorldView& view = *g_WorldView;
    // Stays 0 when the cell has no land, so a centre z of -20 then gives limit -4 and switches the
    // cut on.
    int32_t landZ = 0;
    for (const CRenderObj* o = g_WorldGrid->CellHead(centreX, centreY); o; o = o->next)
        if (o->IsLand()) {
            landZ = o->z;
            break;
        }
    const int32_t limit = centreZ + kZCutRise;
    if (landZ > limit) {
        if (!view.zCutOn) {
            // The whole ring is blackened just once, on switching on; a later change of the limit
            // only moves cutZ and invalidates.
            if (g_Display.Exists() && g_Display->backBuffer)
                std::fill_n(g_Display->backBuffer, kRingSize, uint16_t{0});
            view.zCutOn = 1;
            view.cutZ = limit;
            InvalidateView();
        } else if (view.cutZ != limit) {
            view.cutZ = limit;
            InvalidateView();
        }
    } else if (view.zCutOn) {
        view.zCutOn = 0;
        InvalidateView();
    }
}
