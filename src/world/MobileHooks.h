#pragma once
// What the mobiles' drawing and animation call in parts of the program that plug themselves
// in later: the walker (the player's step) and the effects attached to a mobile. The defaults use
// the player's own fields and attach nothing.
#include <cstdint>

#include "shell/Rect.h"

class CMobile;

// The walker's view of the player: its step offsets (added to the anchor), its animation
// counter and whether it runs.
struct WalkerState {
    int32_t stepX = 0, stepY = 0;
    int32_t counter = 0;
    bool running = false;
};

struct MobileHooks {
    // The walker's state; false while there is no walker, and the player's own fields serve.
    bool (*walkerState)(WalkerState& state) = [](WalkerState&) { return false; };

    // The art size of attached effect index (0 first) of the mobile; false past the last.
    bool (*attachedEffectSize)(const CMobile& mobile, int32_t index, int32_t& width,
                               int32_t& height) = [](const CMobile&, int32_t, int32_t&, int32_t&) {
        return false;
    };
    // Each attached effect draws its art centred on (centreX, centreY), world-screen pixels.
    void (*drawAttachedEffects)(CMobile& mobile, const Rect& clip, int32_t centreX,
                                int32_t centreY) = [](CMobile&, const Rect&, int32_t, int32_t) {};
};

extern MobileHooks g_MobileHooks;
