#pragma once
// The fade to black after the player's death.
#include <cstdint>

// 0 while no fade runs; the death message sets it to 1 and each rendered frame counts it up.
// While it is not 0 the world is neither redrawn nor invalidated and the walker rests.
extern int32_t g_DeathFadeCounter;

inline bool DeathFadeRunning() {
    return g_DeathFadeCounter != 0;
}

// Darkens every pixel by one step: each colour component that is not 0 goes down by 1. In 5-6-5
// green counts by its upper five bits and its lowest bit becomes 0.
void DarkenPixelsOneStep(uint16_t* pixels, int32_t count, bool is565);
