/*
 * Draws a tall picture again band by band, by calling the owner's own Draw with a narrower clip.
 * Make takes a slice from the free list or the heap and puts it on the owner's chain; the caller
 * still has to link it into a cell. Release undoes both links and keeps the memory for the next
 * Make.
 */
#include "world/CRenderSlice.h"

#include <algorithm>

#include "world/CWorldGrid.h"
#include "world/ViewOffset.h"

bool g_SliceBandDrawing = false;

namespace {
// Released slices, linked through chainNext.
CRenderSlice* g_FreeSlices = nullptr;
}  // namespace

CRenderSlice* CRenderSlice::Make(CRenderObj& owner, SliceChain& chain, int32_t bandTop,
                                 int32_t bandBottom, int32_t cellX, int32_t cellY) {
    CRenderSlice* slice = g_FreeSlices;
    if (slice)
        g_FreeSlices = slice->chainNext;
    else
        slice = new CRenderSlice;
    slice->chainNext = chain.head;
    slice->chainPrev = nullptr;
    if (chain.head) chain.head->chainPrev = slice;
    chain.head = slice;
    slice->chain = &chain;
    slice->owner = &owner;
    slice->bandTop = bandTop;
    slice->bandBottom = bandBottom;
    slice->left = owner.left;
    slice->right = owner.right;
    slice->top = bandTop;
    slice->bottom = bandBottom;
    slice->x = static_cast<int16_t>(cellX);
    slice->y = static_cast<int16_t>(cellY);
    slice->z = owner.z;
    slice->isoColumn = owner.isoColumn;
    slice->isoRow = cellX + cellY;
    slice->drawKey = owner.drawKey;
    return slice;
}

CRenderSlice::~CRenderSlice() {
    Unchain();
}

void CRenderSlice::Unchain() {
    if (chainPrev)
        chainPrev->chainNext = chainNext;
    else if (chain && chain->head == this)
        chain->head = chainNext;
    if (chainNext) chainNext->chainPrev = chainPrev;
    chainNext = chainPrev = nullptr;
    chain = nullptr;
    owner = nullptr;
}

void CRenderSlice::Release() {
    if (inCell) {
        Invalidate();
        if (g_WorldGrid.Exists()) g_WorldGrid->Unlink(*this);
    }
    // Must come before the next line: chainNext serves both the owner's chain and the free list,
    // so a slice can be on only one of them.
    Unchain();
    chainNext = g_FreeSlices;
    g_FreeSlices = this;
}

void CRenderSlice::Draw(const Rect& clip) {
    if (!owner) return;
    Rect band = clip;
    // Bands are kept in world-screen pixels and clips in back-buffer pixels: a bandTop of 500
    // under a view offset of 300 clips at 200.
    band.top = std::max(band.top, bandTop - g_ViewOffset.y);
    band.bottom = std::min(band.bottom, bandBottom - g_ViewOffset.y);
    if (band.IsEmpty()) return;
    g_SliceBandDrawing = true;
    owner->Draw(band);
    g_SliceBandDrawing = false;
}

bool CRenderSlice::IsCulled() const {
    return !owner || owner->IsCulled();
}
