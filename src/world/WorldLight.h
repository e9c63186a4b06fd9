#pragma once
// The world's light: the ambient level from the server's global level less the personal light,
// and the light sources (tile flag 0x800000) placed as spots on the view.
#include <cstdint>

#include "shell/Rect.h"
#include "world/LightPass.h"

class CObject;
class CMobile;

// The most lights that shine on the view in one frame; any further ones are left dark.
constexpr int32_t kMaxLightSpots = 256;

struct WorldLight {
    int32_t globalLevel = 0;    // from the server, 0 full light to 31 the darkest
    int32_t personalLight = 0;  // the player's and the placed light-giving objects'
};

extern WorldLight g_WorldLight;

// The personal light moves by delta (a light-giving object placed or taken away, the player's
// own level changed) and the whole view is redrawn.
void AdjustPersonalLight(int32_t delta);
// The darkness level that the light pass shades the view with now: global less personal.
int32_t AmbientLight();

// The light id and the view rectangle lit by a light source (holder-relative, as it is drawn
// now); false when it gives no light (an id of 100 or more, or no such light).
bool LightSourceArea(CObject& source, uint32_t& lightId, Rect& area);
// Marks dirty the rectangle that a light source lights.
void InvalidateLightArea(CObject* source);
// The spots of the sources that shine on the view now: holder in a cell and drawn, light area
// meeting the view, not hidden behind what stands at the tile south-east of it. Returns the
// number written: at most kMaxLightSpots, the first in the light list's order.
int32_t GatherLightSpots(LightSpot* spots);
// The light pass over one rectangle of the back buffer (base moved by the ring offset).
void ApplyLightRect(const Rect& rect, const LightSpot* spots, int32_t spotCount);
