#pragma once
// What the cell grid and the world view call in parts of the world that are not plugged in
// yet: the dirty-rectangle list and the light areas, the terrain map's land ids, the frames
// of bodies, and what the object classes know of an object. Each hook is named after what it
// stands for; the defaults change nothing and find nothing.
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
    // Adds a back-buffer rectangle to the world's dirty list.
    void (*addDirtyRect)(const Rect& rect) = [](const Rect&) {};
    // The view offset: world-screen pixels less it are back-buffer pixels.
    void (*getViewOffset)(int32_t& x, int32_t& y) = [](int32_t& x, int32_t& y) { x = y = 0; };
    // InvalidateLightArea of every worn item of the mobile (layers 0-25) that gives light.
    void (*invalidateWornLights)(const CRenderObj& mobile) = [](const CRenderObj&) {};
    // The land tile id of the terrain map at a land tile's place; -1 when unknown.
    int32_t (*landTileId)(const CRenderObj& land) = [](const CRenderObj&) { return -1; };
    // Fills facts for an object (IsObject); false when nothing is known of it.
    bool (*objectFacts)(const CRenderObj& object,
                        ObjectFacts& facts) = [](const CRenderObj&, ObjectFacts&) { return false; };
    // Whether world-screen point (x, y) lies on a run of the frame that a corpse or mobile
    // would draw (for a body of 400 and above, or of its worn items).
    bool (*bodyFrameHit)(const CRenderObj& object, int32_t x,
                         int32_t y) = [](const CRenderObj&, int32_t, int32_t) { return false; };
};

extern GridHooks g_GridHooks;
