#pragma once
// The light pass: after the world is drawn into a dirty rectangle, its pixels are darkened by
// the ambient level less the light of the sources that shine there, in blocks of 64 x 48
// pixels with a darkness level per pixel.
#include <cstdint>

#include "shell/Rect.h"
#include "world/BackBufferRing.h"
#include "world/PixelFormat.h"

// A light placed on the screen: the top-left of its picture in view pixels.
struct LightSpot {
    int32_t left, top;
    uint32_t lightId;
};

// The global level less the personal light, held to 0 to 31.
int32_t AmbientLightLevel(int32_t globalLevel, int32_t personalLight);

// Lights the rectangle of the view (left inside the view, not crossing the ring's end) whose
// pixel (x, y) is base[y * 640 + x]: each pixel's level starts at ambient and is lowered by every
// spot's light over it, held to 0 to 31; the world's 5-5-5 pixels are shaded, and written in
// 5-6-5 when the screen uses that layout.
void ApplyLightLevels(BackBufferTarget base, const Rect& rect, int32_t ambient,
                      const LightSpot* spots, int32_t spotCount, PixelFormat format);
