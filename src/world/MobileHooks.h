#pragma once
// What the mobiles' drawing calls in a part of the program that plugs itself in later: the
// effects attached to a mobile. The defaults attach nothing.
#include <cstdint>

#include "shell/Rect.h"

class CMobile;

struct MobileHooks {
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
