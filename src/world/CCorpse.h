#pragma once
// The body of a dead mobile (graphic 0x2006); its amount holds the body's number.
#include <cstdint>

#include "world/CContainer.h"

constexpr int32_t kCorpseLayers = 26;

class CCorpse : public CContainer {
public:
    CCorpse(uint32_t serial, uint16_t graphic);
    ~CCorpse() override;

    void Draw(const Rect& clip) override;
    void CalcScreenBox() override;
    void InsertIntoCell() override;
    void RemoveFromCell() override;
    bool IsCorpse() const override { return true; }
    uint32_t GetTileFlags() const override { return 0; }
    int32_t GetHeight() const override { return 6; }

    // The contained item that the body wore in each layer 0 to 25.
    uint32_t layerSerials[kCorpseLayers] = {};
};
