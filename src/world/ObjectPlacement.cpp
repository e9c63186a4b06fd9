/*
 * Puts an object into the world by linking it into the placed list, its cell and the side lists
 * its tile flags call for. The links live in the object, so it can be in each list only once, and
 * every join is guarded against a second one.
 */
#include "world/ObjectPlacement.h"

#include "world/CItem.h"
#include "world/ObjectLists.h"
#include "world/WorldLight.h"

namespace {
using PlacedLinks = ListLinks<CObject, &CObject::listNext, &CObject::listPrev>;
using AnimatedLinks = ListLinks<CObject, &CObject::animatedNext, &CObject::animatedPrev>;
using TranslucentLinks = ListLinks<CObject, &CObject::translucentNext, &CObject::translucentPrev>;
using LightLinks = ListLinks<CObject, &CObject::lightNext, &CObject::lightPrev>;
}  // namespace

void PlaceObject(CObject* object, uint32_t xy, int32_t z) {
    if (!object) return;
    if (!object->unplaced) object->Detach();
    ObjectLists& lists = g_ObjectLists;
    PlacedLinks::PushTail(lists.placedHead, lists.placedTail, object);
    // The position comes before InsertIntoCell, which is given no coordinates and has only the
    // object to go by.
    object->SetPosition(xy, z);
    object->unplaced = 0;
    object->InsertIntoCell();
    // Linking a member again would overwrite its links and break the chain, so membership is
    // tested first.
    if ((GetTileDataItem(object->graphic).flags & kTileFlagAnimated) &&
        !AnimatedLinks::Contains(lists.animatedHead, object))
        AnimatedLinks::PushHead(lists.animatedHead, object);
    uint32_t flags = object->GetTileFlags();
    if ((flags & kTileFlagTranslucent) &&
        !TranslucentLinks::Contains(lists.translucentHead, object))
        TranslucentLinks::PushHead(lists.translucentHead, lists.translucentTail, object);
    // The light list relies on a flag in the object instead of Contains, so the flag must change
    // together with the membership.
    if ((flags & kTileFlagLightSource) && !object->inLightList) {
        LightLinks::PushHead(lists.lightHead, lists.lightTail, object);
        object->inLightList = 1;
        InvalidateLightArea(object);
    }
    if (object->IsPlayer()) {
        int32_t level = static_cast<CItem*>(object)->lightLevel;
        if (level) AdjustPersonalLight(level);
    }
}
