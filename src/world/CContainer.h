#pragma once
// An item that holds other items (tile flag 0x200000); corpses and mobiles derive from it.
#include <cstdint>

#include "world/CItem.h"
#include "world/CRenderSlice.h"

constexpr uint16_t kShopContainerGraphic = 11000;
constexpr uint16_t kSpellbookGraphic = 3834;

class CContainer : public CItem {
public:
    CContainer(uint32_t serial, uint16_t graphic, int8_t frameOffset);
    ~CContainer() override;

    void Release() override { CRenderObj::Release(); }
    bool IsContainer() const override { return true; }

    // Puts an item into a container at a position of its picture. Putting an item into itself
    // or into something it holds is refused (false).
    static bool AddItem(CItem* item, CContainer* container, int16_t x, int16_t y, int16_t z);
    // Releases every item of the contents.
    void ReleaseContents();

    CItem* contents = nullptr;  // linked by listNext / listPrev
    GumpRef<> openGump;         // the container gump; a mobile's paperdoll
    SliceChain slices;          // the bands of a tall picture, its band start and cell shift

    // Containers sort into their cell moved by the shift; corpses and mobiles override.
    void InsertIntoCell() override;
};
