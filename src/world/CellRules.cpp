/*
 * Puts render objects into grid cells and takes them out again. An insert sets the iso position
 * and draw key, links the object, computes its screen box and marks it dirty unless culled; a
 * removal marks it dirty before the unlink. Corpses and mobiles take a variant that computes the
 * box first, because the box yields the shift and band start that choose the cell and the slices.
 */
#include "world/CellRules.h"

#include <algorithm>

#include "world/CWorldGrid.h"

namespace {

// Keeps the column at or above 0 as long as y - x is at most 6144.
constexpr int32_t kIsoColumnBase = 6144;

void SetIso(CRenderObj& obj, int32_t drawKey) {
    obj.isoColumn = obj.x - obj.y + kIsoColumnBase;
    obj.isoRow = obj.x + obj.y;
    obj.drawKey = drawKey;
}

void LinkInto(CRenderObj& obj, int32_t cellX, int32_t cellY) {
    g_WorldGrid->Link(obj, CellIndex(cellX, cellY));
}

}  // namespace

int32_t LandDrawKey(int32_t z) {
    return z - 2;
}

// At z 10 with height 5 the key is 11, or 10 with flag 0x1; with height 0 and the flag it is 9.
int32_t ObjectDrawKey(int32_t z, uint32_t tileFlags, int32_t height) {
    return z - ((tileFlags & 0x1) ? 1 : 0) + (height > 0 ? 1 : 0);
}

int32_t CorpseDrawKey(int32_t z) {
    return z + 1;
}

int32_t MobileDrawKey(int32_t z) {
    return z + 1;
}

// Direction 1 steps by (+1, -1): the player at (10, 10) is bound for (11, 9), so the cell is (11,
// 10); a mobile at (10, 10) came from (9, 11), so its cell is (10, 11).
CellXY MobileStepCell(int32_t x, int32_t y, int32_t direction, bool isPlayer) {
    switch (direction & 7) {
        case 0:
            return isPlayer ? CellXY{x, y} : CellXY{x, y + 1};
        case 1:
            return isPlayer ? CellXY{x + 1, y} : CellXY{x, y + 1};
        case 2:
            return isPlayer ? CellXY{x + 1, y} : CellXY{x, y};
        case 3:
            return isPlayer ? CellXY{x + 1, y + 1} : CellXY{x, y};
        case 4:
            return isPlayer ? CellXY{x, y + 1} : CellXY{x, y};
        case 5:
            return isPlayer ? CellXY{x, y + 1} : CellXY{x + 1, y};
        case 6:
            return isPlayer ? CellXY{x, y} : CellXY{x + 1, y};
        default:
            return isPlayer ? CellXY{x, y} : CellXY{x + 1, y + 1};
    }
}

CellXY MobileCell(int32_t x, int32_t y, int32_t direction, bool stepping, bool isPlayer) {
    return stepping ? MobileStepCell(x, y, direction, isPlayer) : CellXY{x, y};
}

void InsertAt(CRenderObj& obj, int32_t drawKey, int32_t cellX, int32_t cellY) {
    if (!g_WorldGrid.Exists()) return;
    SetIso(obj, drawKey);
    LinkInto(obj, cellX, cellY);
    obj.CalcScreenBox();
    if (!obj.IsCulled()) obj.Invalidate();
}

void FollowPosition(CRenderObj& obj) {
    SetIso(obj, obj.drawKey);
    obj.CalcScreenBox();
}

void InsertWithBox(CRenderObj& obj, SliceChain& chain, int32_t drawKey, CellXY cell,
                   bool withSlices) {
    if (!g_WorldGrid.Exists()) return;
    // Must precede CalcScreenBox, which overwrites the box the object still occupies on screen.
    if (obj.inCell) RemoveWithSlices(obj, chain);
    SetIso(obj, drawKey);
    obj.inCell = 1;
    obj.CalcScreenBox();
    // The shift leaves x + y unchanged, so the cell stays on its iso row: (10, 10) shifted by 1 is
    // (11, 9).
    int32_t cellX = cell.x + chain.cellShift, cellY = cell.y - chain.cellShift;
    LinkInto(obj, cellX, cellY);
    if (!obj.IsCulled()) obj.Invalidate();
    if (withSlices) BuildSlices(obj, chain, cellX, cellY);
}

// One cell down the diagonal adds 2 to x + y, which is 44 pixels at 22 a row, hence one band per
// cell. Band start 100 and bottom 170 give 100 to 144 at k = 1 and 144 to 170 at k = 2.
void BuildSlices(CRenderObj& owner, SliceChain& chain, int32_t cellX, int32_t cellY) {
    for (int32_t k = 1; k <= kMaxSlicesPerPicture; ++k) {
        int32_t top = chain.bandStart + kSliceBand * (k - 1);
        if (top >= owner.bottom) break;
        CRenderSlice* slice = CRenderSlice::Make(
            owner, chain, top, std::min(top + kSliceBand, owner.bottom), cellX + k, cellY + k);
        LinkInto(*slice, cellX + k, cellY + k);
        if (!slice->IsCulled()) slice->Invalidate();
    }
}

void ReleaseSlices(SliceChain& chain) {
    while (chain.head) chain.head->Release();
}

void RemoveFrom(CRenderObj& obj) {
    if (!obj.inCell) return;
    // The cull tests read inCell and the neighbours in the cell list, so they have to run while
    // the object is still linked.
    if (!obj.IsCulled()) obj.Invalidate();
    if (g_WorldGrid.Exists()) g_WorldGrid->Unlink(obj);
}

void RemoveWithSlices(CRenderObj& obj, SliceChain& chain) {
    ReleaseSlices(chain);
    RemoveFrom(obj);
}
