/*
 * Gives a corpse its own way into and out of its cell, with a box and slices.
 */
#include "world/CCorpse.h"

#include "world/CellRules.h"

CCorpse::CCorpse(uint32_t newSerial, uint16_t newGraphic) : CContainer(newSerial, newGraphic, 0) {}

CCorpse::~CCorpse() {
    // Virtual calls made while detaching still reach the corpse's overrides here; from the base
    // destructor they would not.
    if (!unplaced) CItem::Detach();
}

void CCorpse::InsertIntoCell() {
    InsertWithBox(*this, slices, CorpseDrawKey(z), {x, y}, true);
}

void CCorpse::RemoveFromCell() {
    RemoveWithSlices(*this, slices);
}
