#include "world/MultiComponents.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "shell/CDataFiles.h"
#include "world/CItem.h"
#include "world/LittleEndian.h"
#include "world/ObjectPlacement.h"

namespace {

constexpr uint32_t kMultiIndexFile = 13;
constexpr uint32_t kMultiDataFile = 14;

struct MultiRecord {
    uint16_t graphic;
    int16_t dx, dy, dz;
    uint32_t flags;
};

// The entry's records, copied before anything else may evict the entry's chunk.
std::vector<MultiRecord> ReadMultiRecords(int32_t multiId) {
    std::vector<MultiRecord> records;
    if (!g_DataFiles.Exists() || multiId < 0) return records;
    uint32_t length = 0, extra = 0;
    const uint8_t* entry = g_DataFiles->GetEntry(kMultiIndexFile, kMultiDataFile,
                                                 static_cast<uint32_t>(multiId), length, extra);
    if (!entry) return records;
    uint32_t count = length / kMultiRecordSize;
    records.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* r = entry + i * kMultiRecordSize;
        records.push_back({ReadLE16(r), static_cast<int16_t>(ReadLE16(r + 2)),
                           static_cast<int16_t>(ReadLE16(r + 4)),
                           static_cast<int16_t>(ReadLE16(r + 6)), ReadLE32(r + 8)});
    }
    return records;
}

void PlaceAt(CObject* object, int32_t x, int32_t y, int32_t z) {
    PlaceObject(object, PackXY(x, y), z);
}

// A component may have gone already with the placed list (a multi sent again as a plain
// object is placed after its components); its release took the component mark, and only new
// components ever get one, so a node whose object lacks it is never released twice.
void ReleaseIfComponent(CObject* object) {
    if (object->IsMultiComponent()) object->Release();
}

}  // namespace

void LoadMultiComponents(int32_t multiId, CItem* object) {
    std::vector<MultiRecord> records = ReadMultiRecords(multiId);
    if (records.empty()) return;
    FreeMultiComponents(object);
    auto* list = new MultiComponentList;
    list->multiId = multiId;
    object->componentList = list;
    object->graphic = records[0].graphic & kGraphicMask;
    for (size_t i = 1; i < records.size(); ++i) {
        const MultiRecord& r = records[i];
        if (r.flags != 1) continue;
        CObject* component = CObject::NewComponent(r.graphic);
        LinkComponent(component);
        auto* node = new MultiComponent{component, r.dx, r.dy, r.dz, list->tail, nullptr};
        if (list->tail)
            list->tail->next = node;
        else
            list->head = node;
        list->tail = node;
        list->radius = std::max({list->radius, std::abs(int32_t{r.dx}), std::abs(int32_t{r.dy})});
    }
}

void PlaceMulti(CItem* object, int16_t x, int16_t y, int16_t z, int32_t multiId) {
    if (object->componentList && object->componentList->multiId != multiId)
        FreeMultiComponents(object);
    if (!object->componentList) LoadMultiComponents(multiId, object);
    MultiComponentList* list = object->componentList;
    if (!list) {
        PlaceAt(object, x, y, z);
        return;
    }
    if (list->placed && object->inCell && !object->unplaced && object->x == x && object->y == y &&
        object->z == z)
        return;
    PlaceAt(object, x, y, z);
    for (MultiComponent* node = list->head; node; node = node->next)
        PlaceAt(node->object, x + node->dx, y + node->dy, z + node->dz);
    list->placed = 1;
}

void ClearMultiComponents(MultiComponentList* list) {
    if (!list || list->keep) return;
    while (MultiComponent* node = list->head) {
        list->head = node->next;
        ReleaseIfComponent(node->object);
        delete node;
    }
    list->tail = nullptr;
    list->multiId = -1;
    list->placed = 0;
}

void KeepMultiComponents(MultiComponentList* list) {
    if (list) list->keep = 1;
}

void FreeMultiComponents(CItem* object) {
    MultiComponentList* list = object->componentList;
    if (!list) return;
    ClearMultiComponents(list);
    // Kept components go with the placed list; those out of range are in no list that is
    // released, so they go now rather than come back without their multi.
    while (MultiComponent* node = list->head) {
        list->head = node->next;
        if (node->object->unplaced) ReleaseIfComponent(node->object);
        delete node;
    }
    delete list;
    object->componentList = nullptr;
}
