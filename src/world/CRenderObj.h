#pragma once
// The base of everything drawn in the world's cell lists: land, statics, items, mobiles, effect
// pictures and the bands of tall pictures. An object sits in at most one cell list of the grid,
// sorted there by its draw key; the cells are drawn in isometric order, back to front.
#include <cstdint>

#include "shell/Rect.h"

class CRenderObj {
public:
    CRenderObj() = default;
    CRenderObj(const CRenderObj&) = delete;
    CRenderObj& operator=(const CRenderObj&) = delete;

    // The 21 operations, in their fixed order.
    // 1. While still in a cell: marks the box dirty and unlinks from that cell.
    virtual ~CRenderObj();
    // 2. Hands the object back; base: destroys it.
    virtual void Release();
    // 3. Draws into the back buffer within clip (back-buffer pixels).
    virtual void Draw(const Rect& clip);
    // 4. Recomputes the screen box (and, with a slice chain, the band start and cell shift).
    virtual void CalcScreenBox();
    // 5. Links into the cell list; base: key z in the cell (x, y).
    virtual void InsertIntoCell();
    // 6. Unlinks from the cell it is in; nothing when in none.
    virtual void RemoveFromCell();
    // 7-16. Type tests.
    virtual bool IsObject() const { return false; }
    virtual bool IsLand() const { return false; }
    virtual bool IsStretchedLand() const { return false; }
    virtual bool IsMobile() const { return false; }
    virtual bool IsPlayer() const { return false; }
    // Dynamic objects are released by the grid when their cell leaves the window.
    virtual bool IsDynamic() const { return true; }
    // Yes: the object carries a slice chain and a cell shift.
    virtual bool IsContainer() const { return false; }
    virtual bool IsMissile() const { return false; }
    virtual bool IsSlice() const { return false; }
    // Base: culled exactly when not in a cell.
    virtual bool IsCulled() const { return !inCell; }
    // 17-20. Tile flags and heights.
    virtual uint32_t GetTileFlags() const { return 0; }
    virtual int32_t GetSurfaceZ() const { return z; }
    virtual int32_t GetLowestZ() const { return z; }
    virtual int32_t GetEdgeZ(int32_t direction) const;
    // 21. Leaves the world's lists; base: nothing.
    virtual void Detach() {}

    // Marks the box dirty (only while in a cell); a mobile also marks its worn lights.
    virtual void Invalidate();
    // x in the low 16 bits of xy, y in the high 16 bits.
    void SetPosition(uint32_t xy, int32_t z);

    // Screen box in world-screen pixels: left and top inclusive, right and bottom exclusive.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // Cell-list links; next leads towards the tail, which is drawn last.
    CRenderObj* next = nullptr;
    CRenderObj* prev = nullptr;
    uint32_t inCell = 0;
    int16_t x = 0, y = 0, z = 0;
    int32_t isoColumn = 0;  // x - y + 6144
    int32_t isoRow = 0;     // x + y
    int32_t drawKey = 0;
    // The ring index of the cell the object is linked in, so that it always unlinks from the
    // list that holds it, whatever its position has become since.
    int32_t cell = -1;
};
