/*
 * Gives objects in the grid's cell lists their default behaviour: they sort into a cell by plain z
 * and report changes as dirty rectangles.
 */
#include "world/CRenderObj.h"

#include "world/CWorldGrid.h"
#include "world/CellRules.h"
#include "world/DirtyRects.h"
#include "world/ViewOffset.h"

CRenderObj::~CRenderObj() {
    if (!inCell) return;
    // Marks before unlinking, because Invalidate ignores an object that is in no cell.
    Invalidate();
    if (g_WorldGrid.Exists()) g_WorldGrid->Unlink(*this);
}

void CRenderObj::Release() {
    delete this;
}

void CRenderObj::Draw(const Rect&) {}

void CRenderObj::CalcScreenBox() {}

void CRenderObj::InsertIntoCell() {
    InsertAt(*this, z, x, y);
}

void CRenderObj::RemoveFromCell() {
    RemoveFrom(*this);
}

int32_t CRenderObj::GetEdgeZ(int32_t) const {
    return z;
}

void CRenderObj::Invalidate() {
    if (!inCell) return;
    AddDirtyRect(Rect{left - g_ViewOffset.x, top - g_ViewOffset.y, right - g_ViewOffset.x,
                      bottom - g_ViewOffset.y});
}

void CRenderObj::SetPosition(uint32_t xy, int32_t newZ) {
    // For example, xy 0x00020001 gives x 1 and y 2.
    x = static_cast<int16_t>(xy & 0xFFFF);
    y = static_cast<int16_t>(xy >> 16);
    z = static_cast<int16_t>(newZ);
}
