// What the world does with its tiles: animated graphics step through their frames, heights are
// read off the objects of a tile, and the server patches the tile data.
#include "shell/CApp.h"
#include "world/CAnimData.h"
#include "world/CObject.h"
#include "world/CWorld.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/ObjectLists.h"
#include "world/TileData.h"
#include "world/WorldLight.h"

namespace {

using LightLinks = ListLinks<CObject, &CObject::lightNext, &CObject::lightPrev>;
using AnimatedLinks = ListLinks<CObject, &CObject::animatedNext, &CObject::animatedPrev>;

constexpr int32_t kNoHeight = -127;

// The height of the land cell (x, y); 0 while there is no map.
int32_t LandHeight(int32_t x, int32_t y) {
    return g_WorldMap.Exists() ? g_WorldMap->ReadCell(x, y).z : 0;
}

bool HasGraphicFlag(uint32_t graphic, uint32_t flag) {
    return (GetTileDataItem(static_cast<int32_t>(graphic)).flags & flag) != 0;
}

}  // namespace

bool IsContainerGraphic(uint32_t graphic) {
    return HasGraphicFlag(graphic, kTileFlagContainer);
}
bool IsMapGraphic(uint32_t graphic) {
    return HasGraphicFlag(graphic, kTileFlagMapItem);
}
bool IsScrollGraphic(uint32_t graphic) {
    return (graphic >= 3827 && graphic <= 3833) || (graphic >= 7981 && graphic <= 8044);
}

// Objects leave and re-enter their cells here while the loop goes on walking the animated list, so
// that list must stay as it is. A graphic whose objects are all culled does not step its entry.
void CWorld::AnimateTiles() {
    ++animateCounter;
    if (!g_AnimData.Exists()) return;
    for (CObject* object = g_ObjectLists.animatedHead; object; object = object->animatedNext) {
        if (object->IsCulled()) continue;
        AnimDataEntry* e = g_AnimData->Find(object->graphic);
        // The interval 0 test guards the modulo. With interval 4 and startDelay 1 the frame steps
        // at counters 3, 7 and 11.
        if (!e || e->interval == 0 || (e->startDelay + animateCounter) % e->interval != 0) continue;
        object->RemoveFromCell();
        // Every object of a graphic shares the entry: it steps once per call however many
        // objects show it.
        if (e->lastStep != animateCounter) {
            e->Step();
            e->lastStep = animateCounter;
        }
        object->frameOffset = e->CurrentFrame();
        object->InsertIntoCell();
    }
}

// The highest of the ground and the tops of the unculled objects on the tile. The ground is the
// mean of two opposite corners, rounded toward zero: 10 and 5 give 7. With the z cut on, the
// ground is left out and the search starts from 0.
int32_t CWorld::GetTopZ(int32_t x, int32_t y) const {
    int32_t top = 0;
    if (!g_WorldView.Exists() || !g_WorldView->zCutOn)
        top = (LandHeight(x + 1, y) + LandHeight(x, y + 1)) / 2;
    for (CObject* object = g_ObjectLists.placedHead; object; object = object->listNext) {
        if (object->x != x || object->y != y || object->IsCulled()) continue;
        const int32_t objectTop = object->z + object->TileData().height;
        if (objectTop > top) top = objectTop;
    }
    return top == kNoHeight ? 0 : top;
}

// Walks the placed list from its tail and returns the first match, culled or not. The low half of
// xy is x and the high half y: 0x00140064 is (100, 20).
CObject* CWorld::FindSurfaceAt(uint32_t xy, int32_t z) const {
    const int16_t x = static_cast<int16_t>(xy & 0xFFFF);
    const int16_t y = static_cast<int16_t>(xy >> 16);
    for (CObject* object = g_ObjectLists.placedTail; object; object = object->listPrev) {
        // The top is excluded: an object at z 5 with height 3 holds 5, 6 and 7, and one of height
        // 0 is never found.
        if (object->x == x && object->y == y && object->z <= z &&
            z < object->z + object->GetHeight())
            return object;
    }
    return nullptr;
}

void CWorld::PatchTileDataLand(uint32_t group, const uint8_t* data, uint32_t length) {
    // Groups outside the land range are dropped, so a land patch cannot reach the item records.
    if (group >= static_cast<uint32_t>(kLandGroups)) return;
    PatchTileData(group, data, length);
}

void CWorld::PatchTileDataItems(uint32_t group, const uint8_t* data, uint32_t length) {
    if (group < static_cast<uint32_t>(kLandGroups) || group >= static_cast<uint32_t>(kTileGroups))
        return;
    PatchTileData(group, data, length);
}

void CWorld::PatchTileData(uint32_t group, const uint8_t* data, uint32_t length) {
    if (!g_TileData.Exists() || !g_App.Exists()) return;
    TileGroupChanges changes;
    if (!g_TileData->PatchGroup(TileDataPath(), group, data, length, changes)) return;
    // The redraws follow the new records, so that boxes and lists see the new values.
    const bool land = group < static_cast<uint32_t>(kLandGroups);
    // Item ids count from 0 again after the land groups: land group 3 starts at id 96, item group
    // kLandGroups + 2 at 64. Bit i of each change mask belongs to record firstId + i.
    const int32_t firstId = static_cast<int32_t>(land ? group : group - kLandGroups) * 32;
    for (int32_t i = 0; i < kTileGroupRecords; ++i) {
        const uint32_t bit = 1u << i;
        if (land && (changes.landTexture & bit)) InvalidateLandArt(firstId + i);
        if (!land && (changes.itemFlagsOrHue & bit)) ReinsertStaticsWithArt(firstId + i);
    }
    if (changes.lightOrAnimated) RebuildSideLists();
}

// Both lists are emptied and filled again from the placed objects, so one whose flag the patch
// removed drops out and one that gained it comes in.
void CWorld::RebuildSideLists() {
    ObjectLists& lists = g_ObjectLists;
    for (CObject* object = lists.lightHead; object;) {
        CObject* next = object->lightNext;
        UnlinkLight(object);
        object = next;
    }
    while (lists.animatedHead) UnlinkAnimated(lists.animatedHead);
    for (CObject* object = lists.placedHead; object; object = object->listNext) {
        if (GetTileDataItem(object->graphic).flags & kTileFlagAnimated)
            AnimatedLinks::PushHead(lists.animatedHead, object);
        if (object->GetTileFlags() & kTileFlagLightSource) {
            LightLinks::PushHead(lists.lightHead, lists.lightTail, object);
            object->inLightList = 1;
            InvalidateLightArea(object);
        }
    }
}
