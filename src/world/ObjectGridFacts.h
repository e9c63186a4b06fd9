#pragma once
// What the cell grid and the world view read of the world object classes: the facts that
// picking and the art redraw need, and the light of a mobile's worn items.
#include <cstdint>

class CMobile;
class CRenderObj;

// What the picking and the art redraw read of an object.
struct ObjectFacts {
    uint16_t graphic = 0;  // a mobile's body; a corpse's is its body (kept in its amount)
    int8_t frameOffset = 0;
    bool hidden = false;  // status flag 0x80
    bool corpse = false;
    uint32_t artId = 0;  // GetArtPicture's art id; 0 when the object has none
};

// Fills facts for an object of the world object classes (IsObject); false for anything else.
bool GetObjectFacts(const CRenderObj& object, ObjectFacts& facts);
// Marks dirty the light area of every worn item of the mobile (layers 0-25) that gives light.
void InvalidateWornLights(const CMobile& mobile);
