#include "world/CWorldGrid.h"

#include <cstdlib>

#include "world/DirtyRects.h"

Global<CWorldGrid> g_WorldGrid;

namespace {

constexpr int32_t kMask = kGridSize - 1;
constexpr int32_t kWindowHalf = 32;
constexpr int32_t kWrapWidth = 5120, kWrapHeight = 4096;

// A base within 64 of the wrap's far side is moved across it when the new base lies on the
// other side, so that the distance between the two is the short one.
int32_t AcrossWrap(int32_t base, int32_t next, int32_t span) {
    if (base >= span - kGridSize && next < 0) return base - span;
    if (base < 0 && next > span - kGridSize) return base + span;
    return base;
}

}  // namespace

CWorldGrid::CWorldGrid() {
    ringX = baseX & kMask;
    ringY = baseY & kMask;
}

void CWorldGrid::ScrollTo(int32_t centreX, int32_t centreY) {
    int32_t newX = centreX - kWindowHalf, newY = centreY - kWindowHalf;
    if (newX == baseX && newY == baseY) return;
    if (baseX + kWindowHalf < kWrapWidth) {
        baseX = AcrossWrap(baseX, newX, kWrapWidth);
        baseY = AcrossWrap(baseY, newY, kWrapHeight);
    }
    int32_t dx = newX - baseX, dy = newY - baseY;
    if (std::abs(dx) < kGridSize && std::abs(dy) < kGridSize) {
        // The columns and rows that leave the window are, in the ring, those that enter it.
        for (int32_t column = dx > 0 ? baseX : newX, end = dx > 0 ? newX : baseX; column < end;
             ++column)
            for (int32_t row = 0; row < kGridSize; ++row) PurgeCell(column & kMask, row);
        for (int32_t row = dy > 0 ? baseY : newY, end = dy > 0 ? newY : baseY; row < end; ++row)
            for (int32_t column = 0; column < kGridSize; ++column) PurgeCell(column, row & kMask);
    } else {
        PurgeAll();
    }
    baseX = newX;
    baseY = newY;
    ringX = baseX & kMask;
    ringY = baseY & kMask;
}

void CWorldGrid::PurgeAll() {
    for (int32_t row = 0; row < kGridSize; ++row)
        for (int32_t column = 0; column < kGridSize; ++column) PurgeCell(column, row);
}

void CWorldGrid::PurgeCell(int32_t cellRingX, int32_t cellRingY) {
    CRenderObj* player = nullptr;
    CRenderObj* const& head = cells[(cellRingY & kMask) * kGridSize + (cellRingX & kMask)];
    for (CRenderObj* obj = head; obj;) {
        if (obj->IsPlayer()) {
            // The player's own removal also drops its slices, which lie in other cells.
            player = obj;
            player->RemoveFromCell();
        } else if (obj->IsDynamic() || obj->IsLand()) {
            Unlink(*obj);
            obj->Release();
        } else {
            obj = obj->next;
            continue;
        }
        // A release may take other objects of this list with it (a multi its components,
        // before or after it), so the walk starts again from the head; what stays is skipped.
        obj = head;
    }
    if (!player) return;
    InvalidateView();
    player->InsertIntoCell();
}

CRenderObj* CWorldGrid::CellTail(int32_t x, int32_t y) const {
    CRenderObj* obj = CellHead(x, y);
    while (obj && obj->next) obj = obj->next;
    return obj;
}

void CWorldGrid::Link(CRenderObj& obj, int32_t index) {
    if (obj.cell >= 0) Unlink(obj);
    CRenderObj* after = nullptr;
    for (CRenderObj* at = cells[index]; at && at->drawKey <= obj.drawKey; at = at->next) after = at;
    obj.prev = after;
    obj.next = after ? after->next : cells[index];
    if (obj.next) obj.next->prev = &obj;
    if (after)
        after->next = &obj;
    else
        cells[index] = &obj;
    obj.cell = index;
    obj.inCell = 1;
}

void CWorldGrid::Unlink(CRenderObj& obj) {
    if (obj.cell >= 0) {
        if (obj.prev)
            obj.prev->next = obj.next;
        else if (cells[obj.cell] == &obj)
            cells[obj.cell] = obj.next;
        if (obj.next) obj.next->prev = obj.prev;
    }
    obj.next = obj.prev = nullptr;
    obj.cell = -1;
    obj.inCell = 0;
}
