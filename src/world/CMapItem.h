#pragma once
// An item whose tile flags have 0x100000: a map with a list of pins.
#include <cstdint>

#include "world/CItem.h"

struct MapPin {
    uint16_t x = 0, y = 0;
    MapPin* next = nullptr;
};

// The commands of EditPins.
enum : int32_t {
    kPinAppend = 1,
    kPinInsert = 2,
    kPinMove = 3,
    kPinRemove = 4,
    kPinClear = 5,
};

class CMapItem : public CItem {
public:
    CMapItem(uint32_t serial, uint16_t graphic, int8_t frameOffset);
    ~CMapItem() override;

    void Release() override { CRenderObj::Release(); }
    bool IsMapItem() const override { return true; }

    // Appends, inserts before pin index, moves or removes pin index, or removes all; an index
    // outside the list and any other command change nothing.
    void EditPins(int32_t command, int32_t index, uint16_t x, uint16_t y);

    MapPin* pins = nullptr;
    int32_t pinCount = 0;
    GumpRef<> mapGump;  // the course map showing it; deleted with the item

private:
    void FreePins();
};
