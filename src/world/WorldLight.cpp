/*
 * Finds the light sources that reach the view and applies them, together with the ambient level,
 * to the drawn pixels. GatherLightSpots walks the source list and turns what can be seen into
 * spots, which ApplyLightRect takes for one rectangle at a time. Gathering and invalidation both
 * place a light through LightSourceArea, so the area marked dirty matches the area lit.
 */
#include "world/WorldLight.h"

#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"
#include "world/CItem.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/CWorldGrid.h"
#include "world/DirtyRects.h"
#include "world/LightFiles.h"
#include "world/ObjectLists.h"
#include "world/PixelFormat.h"
#include "world/TileData.h"
#include "world/ViewOffset.h"

WorldLight g_WorldLight;

namespace {

constexpr uint32_t kSeeThroughForLight = 0x4;
constexpr int32_t kHidingRise = 4;

// A source inside something else shines from its outermost holder, while one that is not dynamic
// stands for itself.
CRenderObj& HolderOf(CObject& source) {
    if (!source.IsDynamic()) return source;
    return *static_cast<CItem&>(source).OutermostHolder();
}

// Whether something at the tile south-east of the holder, higher than its z + 4, hides it.
bool HiddenBehind(const CRenderObj& holder) {
    if (!g_WorldGrid.Exists()) return false;
    for (const CRenderObj* o = g_WorldGrid->CellHead(holder.x + 1, holder.y + 1); o; o = o->next) {
        // With the holder at z 10, things at 14 or lower are passed over, and 15 is the first
        // height that can hide it.
        if (o->z <= holder.z + kHidingRise || o->IsMobile() || o->IsSlice() || o->IsCulled())
            continue;
        // Land hides the light whatever its flags, while an object with 0x4 set lets it through.
        if (o->IsLand() || (o->IsObject() && !(o->GetTileFlags() & kSeeThroughForLight)))
            return true;
    }
    return false;
}

constexpr Rect kView{0, 0, kViewWidth, kViewHeight};

}  // namespace

void AdjustPersonalLight(int32_t delta) {
    g_WorldLight.personalLight += delta;
    // The ambient level enters each ApplyLightRect call, so a change concerns the whole view and
    // not just one light's area.
    InvalidateView();
}

int32_t AmbientLight() {
    return AmbientLightLevel(g_WorldLight.globalLevel, g_WorldLight.personalLight);
}

// On false, lightId has already been set but area is untouched.
bool LightSourceArea(CObject& source, uint32_t& lightId, Rect& area) {
    CRenderObj& holder = HolderOf(source);
    const bool inWorld = &holder == &source;
    // A source that is its own holder keeps the light id in its direction field; a held one takes
    // it from the tile data of its graphic.
    lightId = inWorld ? source.direction : GetTileDataItem(source.graphic).lightId;
    const LightPicture light = GetLight(lightId);
    if (!light) return false;
    int32_t cx = 22 * holder.isoColumn, cy = 22 * holder.isoRow - 4 * holder.z + 43;
    if (holder.IsMobile()) {
        const auto& mobile = static_cast<const CMobile&>(holder);
        // The player's own step moves the view, so its offsets count the other way.
        const int32_t sign = holder.IsPlayer() ? 1 : -1;
        cx = 22 * holder.isoColumn + 1 + sign * mobile.stepOffsetX;
        // The height term equals 20 - 4 * drawnZ, so a mobile without step offsets is centred 23
        // pixels higher than an object of the same row and z.
        cy = 22 * holder.isoRow + 4 * (5 - mobile.drawnZ) + sign * mobile.stepOffsetY;
    }
    cx -= g_ViewOffset.x;
    cy -= g_ViewOffset.y;
    // A 100 x 80 light with its centre at (300, 200) gets left 250, top 200 - 40 - 22 = 138, right
    // 350 and bottom 218.
    const int32_t left = cx - (light.width >> 1), top = cy - (light.height >> 1) - 22;
    area = {left, top, left + light.width, top + light.height};
    return true;
}

void InvalidateLightArea(CObject* source) {
    uint32_t lightId = 0;
    Rect area;
    if (source && LightSourceArea(*source, lightId, area)) AddDirtyRect(area);
}

// The array needs room for kMaxLightSpots entries; once it is full, sources further down the list
// are left out.
int32_t GatherLightSpots(LightSpot* spots) {
    int32_t count = 0;
    for (CObject* source = g_ObjectLists.lightHead; source && count < kMaxLightSpots;
         source = source->lightNext) {
        const CRenderObj& holder = HolderOf(*source);
        if (!holder.inCell || holder.IsCulled()) continue;
        uint32_t lightId = 0;
        Rect area;
        // Lights off the view take no place among the spots: the bound counts only those seen.
        if (!LightSourceArea(*source, lightId, area) || !RectsIntersect(area, kView) ||
            HiddenBehind(holder))
            continue;
        spots[count++] = {area.left, area.top, lightId};
    }
    return count;
}

void ApplyLightRect(const Rect& rect, const LightSpot* spots, int32_t spotCount) {
    if (!g_BackBufferPixels) return;
    ApplyLightLevels(WorldDrawTarget(), rect, AmbientLight(), spots, spotCount,
                     ScreenPixelFormat());
}
