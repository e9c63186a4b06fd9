/*
 * Ties a part's lifetime to the preview list: construction links it in and places it, destruction
 * takes it out of both.
 */
#include "world/CMultiPart.h"

#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"

namespace {
using PreviewLinks = ListLinks<CMultiPart, &CMultiPart::previewNext, &CMultiPart::previewPrev>;
}

CMultiPart::CMultiPart(uint16_t newGraphic, int16_t partX, int16_t partY, int16_t partZ) {
    InitObject(newGraphic);
    PreviewLinks::PushHead(g_ObjectLists.previewHead, this);
    PlaceObject(this, PackXY(partX, partY), partZ);
}

CMultiPart::~CMultiPart() {
    // Detach sets unplaced, so the base destructor does not detach again.
    if (!unplaced) CObject::Detach();
    PreviewLinks::Remove(g_ObjectLists.previewHead, this);
}
