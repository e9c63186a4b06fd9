#pragma once
// What the walker calls in parts of the program that plug themselves in later. Each hook is
// named after what it stands for; the defaults do nothing.
#include <cstdint>

class CMobile;

struct WalkerHooks {
    // The mobile renderer stops the player's animation before each frame of a step.
    void (*stopAnimation)(CMobile& player) = [](CMobile&) {};
    // The view scrolled by (dx, dy) back-buffer pixels: the weather and the missile gumps move
    // along and, when either is not 0, the barks are placed again.
    void (*viewScrolled)(int32_t dx, int32_t dy) = [](int32_t, int32_t) {};
};

extern WalkerHooks g_WalkerHooks;
