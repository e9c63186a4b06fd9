#pragma once
// The components of a multi (a house, a ship) read from multi.mul: each is a static of its own,
// placed at an offset from the multi object.
#include <cstdint>

class CItem;
class CObject;

constexpr int32_t kMultiRecordSize = 12;

struct MultiComponent {
    CObject* object = nullptr;
    int16_t dx = 0, dy = 0, dz = 0;
    MultiComponent* prev = nullptr;
    MultiComponent* next = nullptr;
};

// Owned by the multi object.
struct MultiComponentList {
    MultiComponent* head = nullptr;
    MultiComponent* tail = nullptr;
    int32_t multiId = -1;
    uint32_t keep = 0;
    int32_t radius = 0;  // the largest |dx| or |dy|
    uint32_t placed = 0;
};

// Reads entry multiId of multi.mul into a new component list of the object (the object takes
// the graphic of record 0); no list when the entry is missing or holds no record.
void LoadMultiComponents(int32_t multiId, CItem* object);
// Places the multi object and its components at (x, y, z).
void PlaceMulti(CItem* object, int16_t x, int16_t y, int16_t z, int32_t multiId);
// Releases every component and node (unless kept); the list is then empty.
void ClearMultiComponents(MultiComponentList* list);
// The components go with the placed list when the whole world is released.
void KeepMultiComponents(MultiComponentList* list);
// Clears the object's list and frees it.
void FreeMultiComponents(CItem* object);
