#pragma once
// One piece of the multi placement preview; it joins the world's preview list and stands at
// its tile.
#include <cstdint>

#include "world/CObject.h"

class CMultiPart : public CObject {
public:
    // Placed at (x, y, z); z is the top height of the tile (CWorld::GetTopZ).
    CMultiPart(uint16_t graphic, int16_t x, int16_t y, int16_t z);
    ~CMultiPart() override;

    void Release() override { CRenderObj::Release(); }
    void Draw(const Rect& clip) override;

    CMultiPart* previewNext = nullptr;
    CMultiPart* previewPrev = nullptr;
};
