#pragma once
// What the walker calls in parts of the program that plug themselves in later. Each hook is
// named after what it stands for; the defaults do nothing.
#include <cstdint>

struct WalkerHooks {
    // The view scrolled by (dx, dy) back-buffer pixels at a frame of a step: the weather moves
    // along (CWeather's scroll).
    void (*moveWeather)(int32_t dx, int32_t dy) = [](int32_t, int32_t) {};
};

extern WalkerHooks g_WalkerHooks;
