/*
 * Reads facts from world objects for code that holds only the render base class, and passes worn
 * light sources on to the light redraw.
 */
#include "world/ObjectGridFacts.h"

#include "world/CMobile.h"
#include "world/WorldLight.h"

namespace {
constexpr int32_t kLitLayers = 26;
}

bool GetObjectFacts(const CRenderObj& object, ObjectFacts& facts) {
    // Guards the cast below; on false, facts is left as it was.
    if (!object.IsObject()) return false;
    const auto& o = static_cast<const CObject&>(object);
    facts.graphic = o.graphic;
    facts.frameOffset = o.frameOffset;
    facts.artId = o.GetArtId();
    facts.hidden = false;
    facts.corpse = false;
    if (o.IsDynamic()) {
        const auto& item = static_cast<const CItem&>(o);
        facts.hidden = (item.statusFlags & kStatusHidden) != 0;
        facts.corpse = item.IsCorpse();
        // Replaces the graphic set above with the body, while artId still comes from GetArtId.
        if (facts.corpse) facts.graphic = item.amount;
    }
    return true;
}

void InvalidateWornLights(const CMobile& mobile) {
    for (int32_t layer = 0; layer < kLitLayers; ++layer)
        if (CItem* item = mobile.layers[layer];
            item && (item->GetTileFlags() & kTileFlagLightSource))
            InvalidateLightArea(item);
}
