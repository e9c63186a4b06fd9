#pragma once
// One row of a textured land triangle: texels stepped across the texture in fixed point (12
// fractional bits), each shaded by a light level stepped along the row. The plain form takes
// any texel function (the grey one while the player is dead); PaintTexelSpan gives the same
// pixels for texels as they are, eight at a time where the processor can.
#include <algorithm>
#include <cstdint>

#include "world/ShadeTables.h"

struct TexelSpan {
    const uint16_t* texels;  // (64 << sizeCode) squared pixels
    uint32_t sizeCode;
    int32_t u, v, light;     // at the span's first pixel
    int32_t du, dv, dlight;  // per pixel
};

// Whether the light of every pixel of the span lies at 0 or above; it stays within 0 to 31
// but may step a little below 0 where it runs down to 0, and only such spans take the clamp.
inline bool LightStaysAboveZero(const TexelSpan& s, int32_t n) {
    return s.light >= 0 && s.light + (n - 1) * s.dlight >= 0;
}

template <class TexelFn>
void PaintTexelSpanWith(uint16_t* out, int32_t n, const TexelSpan& s, TexelFn texel) {
    const uint32_t sizeShift = 6 + s.sizeCode;
    const int32_t mask = (1 << sizeShift) - 1;
    const auto texelAt = [&](int32_t u, int32_t v) {
        return texel(s.texels[((u >> 12) & mask) + (((v >> 12) & mask) << sizeShift)]);
    };
    int32_t u = s.u, v = s.v, l = s.light;
    if (LightStaysAboveZero(s, n)) {
        for (int32_t i = 0; i < n; ++i, u += s.du, v += s.dv, l += s.dlight)
            out[i] = Shade555(texelAt(u, v), static_cast<uint32_t>(l >> 12));
    } else {
        for (int32_t i = 0; i < n; ++i, u += s.du, v += s.dv, l += s.dlight)
            out[i] = Shade555(texelAt(u, v), static_cast<uint32_t>(std::clamp(l >> 12, 0, 31)));
    }
}

// n pixels of the span with the texels as they are.
void PaintTexelSpan(uint16_t* out, int32_t n, const TexelSpan& s);
