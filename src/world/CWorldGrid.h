#pragma once
// The 64 x 64 ring of cell lists that follows the player: the list of tile (x, y) is ring cell
// ((y & 63) * 64 + (x & 63)). Coordinates near the map's wrap are negative, so the ring index is
// always a mask, never a remainder.
#include <cstdint>

#include "shell/Global.h"
#include "world/CRenderObj.h"

constexpr int32_t kGridSize = 64;
constexpr int32_t kGridCells = kGridSize * kGridSize;

inline int32_t CellIndex(int32_t x, int32_t y) {
    return (y & (kGridSize - 1)) * kGridSize + (x & (kGridSize - 1));
}

class CWorldGrid {
public:
    CWorldGrid();
    CWorldGrid(const CWorldGrid&) = delete;
    CWorldGrid& operator=(const CWorldGrid&) = delete;

    // Moves the window so that its base is (centreX - 32, centreY - 32), the terrain map's
    // centre tile less 32, purging the cells that leave it.
    void ScrollTo(int32_t centreX, int32_t centreY);
    // Purges every cell (the terrain map is reset).
    void PurgeAll();
    // Unlinks and releases every dynamic object and land tile of ring cell (ringX, ringY); the
    // player is kept: it is inserted again and the whole view redrawn. Statics stay.
    void PurgeCell(int32_t ringX, int32_t ringY);

    // The first and last object of the list of tile (x, y), or null.
    CRenderObj* CellHead(int32_t x, int32_t y) const { return cells[CellIndex(x, y)]; }
    CRenderObj* CellTail(int32_t x, int32_t y) const;

    // Links obj into ring cell `index` after every object whose key is at most obj's, so that
    // equal keys keep their arrival order; sets the in-cell flag and the object's cell.
    void Link(CRenderObj& obj, int32_t index);
    // Unlinks obj from the cell it is in and clears its links and in-cell flag.
    void Unlink(CRenderObj& obj);

    int32_t ringX = 0, ringY = 0;  // base & 63
    int32_t baseX = -128, baseY = -128;
    CRenderObj* cells[kGridCells] = {};
};

extern Global<CWorldGrid> g_WorldGrid;
