#pragma once
// What the cell grid, the world view call in other parts of the world: the
// light areas of worn items, the frames of bodies and what the object classes know of an object
// (by default the object classes' and the mobile drawing's own answers, which the grid's tests
// replace with their small test objects).
#include <cstdint>

#include "shell/Rect.h"

class CRenderObj;

// What the picking and the art redraw read of an object.
struct ObjectFacts {
    uint16_t graphic = 0;  // a mobile's body; a corpse's is its body (kept in its amount)
    int8_t frameOffset = 0;
    bool hidden = false;  // status flag 0x80
    bool corpse = false;
    uint32_t artId = 0;  // GetArtPicture's art id; 0 when the object has none
};

// The object classes' and the mobile drawing's answers (world/ObjectGridFacts.h,
// world/MobileDraw.h).
bool GetObjectFacts(const CRenderObj& object, ObjectFacts& facts);
void InvalidateWornLights(const CRenderObj& mobile);
bool BodyFrameHit(const CRenderObj& object, int32_t x, int32_t y);

struct GridHooks {
    // InvalidateLightArea of every worn item of the mobile (layers 0-25) that gives light.
    void (*invalidateWornLights)(const CRenderObj& mobile) = InvalidateWornLights;
    // Fills facts for an object (IsObject); false when nothing is known of it.
    bool (*objectFacts)(const CRenderObj& object, ObjectFacts& facts) = GetObjectFacts;
    // Whether world-screen point (x, y) lies on a run of the frame that a corpse or mobile
    // would draw (for a body of 400 and above, or of its worn items).
    bool (*bodyFrameHit)(const CRenderObj& object, int32_t x, int32_t y) = BodyFrameHit;
};

extern GridHooks g_GridHooks;
