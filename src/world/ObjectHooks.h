#pragma once
// What the world object classes and the drag gump call in other parts of the program: the
// global light and the terrain map's line of sight (by default the map's own, which tests
// replace). Each hook is named after the function it stands for; the defaults of
// the parts not built yet change no light and repaint nothing.
#include <cstdint>

class CGump;
class CObject;

// The terrain map's answer (world/CWorldMap.h).
bool LineOfSight(int32_t fromX, int32_t fromY, int32_t fromZ, int32_t toX, int32_t toY, int32_t toZ,
                 uint32_t mask);

struct ObjectHooks {
    // --- light and redraw ---
    // The global light level moves by delta, then InvalidateView redraws the whole view.
    void (*adjustGlobalLight)(int32_t delta) = [](int32_t) {};

    // --- terrain map ---
    // LineOfSight(start, end, flag mask).
    bool (*lineOfSight)(int32_t x0, int32_t y0, int32_t z0, int32_t x1, int32_t y1, int32_t z1,
                        uint32_t mask) = LineOfSight;
};

extern ObjectHooks g_ObjectHooks;
