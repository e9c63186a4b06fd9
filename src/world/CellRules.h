#pragma once
// How each class chooses its draw key and its cell, and links itself into the grid and out of
// it. The classes' InsertIntoCell and RemoveFromCell call these.
#include <cstdint>

#include "world/CRenderObj.h"
#include "world/CRenderSlice.h"

// At most this many bands are cut from one picture: far more than the view is tall.
constexpr int32_t kMaxSlicesPerPicture = 24;
constexpr int32_t kSliceBand = 44;

struct CellXY {
    int32_t x = 0, y = 0;
    bool operator==(const CellXY&) const = default;
};

// Keys: land z - 2; statics, items and containers z, less 1 with tile flag 0x1, plus 1 when
// the height is above 0; corpses z + 1; mobiles and the player z + 1 (height 15).
int32_t LandDrawKey(int32_t z);
int32_t ObjectDrawKey(int32_t z, uint32_t tileFlags, int32_t height);
int32_t CorpseDrawKey(int32_t z);
int32_t MobileDrawKey(int32_t z);

// The cell of a stepping mobile: the larger x and y of the step's two ends. A mobile stands
// at the step's end, the player (the walker) at its start.
CellXY MobileStepCell(int32_t x, int32_t y, int32_t direction, bool isPlayer);
// The cell of a mobile or the player: (x, y) while no step is under way.
CellXY MobileCell(int32_t x, int32_t y, int32_t direction, bool stepping, bool isPlayer);

// The common insert: iso column and row, the key, the link into cell (cellX, cellY), then
// CalcScreenBox and, unless culled, Invalidate.
void InsertAt(CRenderObj& obj, int32_t drawKey, int32_t cellX, int32_t cellY);

// The insert of corpses, mobiles and the player: a mobile already in a cell leaves it first
// (with its slices); the in-cell flag is set and CalcScreenBox runs first (it sets the band
// start and the shift); the cell is (cellX + shift, cellY - shift); then the link, Invalidate
// unless culled, and with withSlices the bands below the band start.
void InsertWithBox(CRenderObj& obj, SliceChain& chain, int32_t drawKey, CellXY cell,
                   bool withSlices);

// Cuts 44-pixel bands from the band start down to the box bottom into cells (cellX + k,
// cellY + k), k = 1, 2, ..., at most kMaxSlicesPerPicture.
void BuildSlices(CRenderObj& owner, SliceChain& chain, int32_t cellX, int32_t cellY);
void ReleaseSlices(SliceChain& chain);

// The iso column and row and the screen box of an object that keeps its key and its place in
// its cell list while its position changes.
void FollowPosition(CRenderObj& obj);

// Unless culled, Invalidate; then unlinks from the cell the object is in. Nothing when in none.
void RemoveFrom(CRenderObj& obj);
// As RemoveFrom, the slices released first.
void RemoveWithSlices(CRenderObj& obj, SliceChain& chain);
