#include "world/CCorpse.h"

#include "world/CellRules.h"

CCorpse::CCorpse(uint32_t newSerial, uint16_t newGraphic) : CContainer(newSerial, newGraphic, 0) {}

CCorpse::~CCorpse() {
    if (!unplaced) CItem::Detach();
}

// The death picture is drawn by the mobile renderer; until then a corpse draws nothing.
void CCorpse::Draw(const Rect&) {}

// Without its death frame a corpse is boxed as the point at its anchor, with no shift.
void CCorpse::CalcScreenBox() {
    slices.bandStart = 22 * isoRow + 4 * (5 - z);
    left = right = 22 * isoColumn + 1;
    top = bottom = slices.bandStart;
    slices.cellShift = 0;
}

void CCorpse::InsertIntoCell() {
    InsertWithBox(*this, slices, CorpseDrawKey(z), {x, y}, true);
}

void CCorpse::RemoveFromCell() {
    RemoveWithSlices(*this, slices);
}
