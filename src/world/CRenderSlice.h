#pragma once
// One 44-pixel band of a tall picture that reaches below its own tile (a corpse, a monster).
// The band sorts into a cell further south, so that the lower part of the picture is drawn
// again, clipped to the band, after the cells in front of the owner's own tile.
#include <cstdint>

#include "world/CRenderObj.h"

class CRenderSlice;

// What a class with a slice chain carries (IsContainer answers yes).
struct SliceChain {
    CRenderSlice* head = nullptr;
    int32_t bandStart = 0;  // world-screen y of the picture's base line
    int32_t cellShift = 0;  // 0 unless CalcScreenBox sets it
};

// Set only while a slice draws its owner: the owner's draw reads it.
extern bool g_SliceBandDrawing;

// Slices come from a free list, since every step of a tall mobile makes them anew.
class CRenderSlice final : public CRenderObj {
public:
    // A band [bandTop, bandBottom) of owner's picture, sorted into cell (cellX, cellY) with
    // the owner's key, put at the head of chain. Links nothing into a cell.
    static CRenderSlice* Make(CRenderObj& owner, SliceChain& chain, int32_t bandTop,
                              int32_t bandBottom, int32_t cellX, int32_t cellY);

    // Unlinks from the cell and from the owner's chain.
    ~CRenderSlice() override;
    // Back to the free list, unlinked.
    void Release() override;
    // The owner's draw with the clip narrowed to the band.
    void Draw(const Rect& clip) override;
    // The box is fixed when the slice is made.
    void CalcScreenBox() override {}
    bool IsSlice() const override { return true; }
    bool IsCulled() const override;

    int32_t bandTop = 0, bandBottom = 0;
    CRenderObj* owner = nullptr;
    SliceChain* chain = nullptr;
    CRenderSlice* chainNext = nullptr;
    CRenderSlice* chainPrev = nullptr;

private:
    CRenderSlice() = default;
    void Unchain();
};
