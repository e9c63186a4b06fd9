/*
 * Keeps one shared hue index, which stays in force until the next set, and finds colour ramps by
 * index.
 */
#include "world/CurrentHue.h"

#include "ingame/CHues.h"

namespace {
int32_t s_currentHue = 0;
}

void SetCurrentHue(int32_t index) {
    s_currentHue = index;
}

int32_t CurrentHue() {
    return s_currentHue;
}

const uint16_t* HueRampAt(int32_t index) {
    if (!g_Hues.Exists()) return nullptr;
    const HueEntry* entry = g_Hues->Entry(index);
    return entry ? entry->colours : nullptr;
}
