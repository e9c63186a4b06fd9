#pragma once
// What the cell grid, the world view and the terrain map call in parts of the world that are
// not plugged in yet: the light areas of worn items, the frames of bodies, what the object
// classes know of an object, the radar and the multi placement preview. Each hook is named after
// what it stands for; the defaults change nothing and find nothing.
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

struct GridHooks {
    // InvalidateLightArea of every worn item of the mobile (layers 0-25) that gives light.
    void (*invalidateWornLights)(const CRenderObj& mobile) = [](const CRenderObj&) {};
    // Fills facts for an object (IsObject); false when nothing is known of it.
    bool (*objectFacts)(const CRenderObj& object,
                        ObjectFacts& facts) = [](const CRenderObj&, ObjectFacts&) { return false; };
    // CRadarGump::Render when the radar gump is open: the terrain map loaded new blocks.
    void (*renderRadar)() = [] {};
    // The multi placement preview: put at the tile under the pointer before the world is
    // redrawn (when the pointer is over the world view), taken out again afterwards.
    void (*placeMultiPreview)() = [] {};
    void (*removeMultiPreview)() = [] {};
    // Whether world-screen point (x, y) lies on a run of the frame that a corpse or mobile
    // would draw (for a body of 400 and above, or of its worn items).
    bool (*bodyFrameHit)(const CRenderObj& object, int32_t x,
                         int32_t y) = [](const CRenderObj&, int32_t, int32_t) { return false; };
};

extern GridHooks g_GridHooks;
