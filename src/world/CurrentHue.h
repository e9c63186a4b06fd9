#pragma once
// The hue that the hued row painters recolour with: an index into the hue table (the server's
// hue number minus 1), set by each caller just before its blits.
#include <cstdint>

void SetCurrentHue(int32_t index);
int32_t CurrentHue();

// The ramp of a hue-table index; null when the index lies outside the table or there is no
// table, and the painters then draw the source colours.
const uint16_t* HueRampAt(int32_t index);
inline const uint16_t* CurrentHueRamp() {
    return HueRampAt(CurrentHue());
}
