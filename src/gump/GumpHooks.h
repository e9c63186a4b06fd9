#pragma once
// What the gump framework calls in parts of the program that are not built yet: missiles, the
// radar and the macro key row's end of edit. Each hook is named after the
// function it stands for, does nothing and answers no until its part exists.
#include <cstdint>

class CGump;

struct GumpHooks {
    // --- gump classes of their own parts ---
    // CMissileGump: moves destX, destY, posX and posY (the gump's x and y are moved already).
    void (*shiftMissile)(CGump* missile, int32_t dx, int32_t dy) = [](CGump*, int32_t, int32_t) {};
    // The radar gump's per-frame update: re-render when due, blink the player's pixel.
    void (*updateRadar)(CGump* radar) = [](CGump*) {};

    // --- finishing the input of a gump that loses the keyboard focus ---
    void (*redrawMacroKeyGump)(CGump* gump) = [](CGump*) {};
};

extern GumpHooks g_GumpHooks;
