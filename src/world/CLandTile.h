#pragma once
// Flat land: a tile whose four corners share one height, drawn as the 44 x 44 diamond of its
// land art. Taken from a pool of 128 per block; the terrain map makes them around the player.
#include <cstdint>

#include "world/CRenderObj.h"

constexpr uint32_t kNeverDrawnLand = 2;
constexpr int32_t kLandPerBlock = 128;

class CLandTile : public CRenderObj {
public:
    // A tile for the caller to Init.
    static CLandTile* Alloc();

    void Init(uint32_t id, uint32_t xy, int32_t z);

    void Release() override;
    void Draw(const Rect& clip) override;
    void CalcScreenBox() override;
    void InsertIntoCell() override;
    bool IsLand() const override { return true; }
    bool IsCulled() const override;

    uint32_t landId = 0;
    CLandTile* poolNext = nullptr;
};

// The land id of a land render object (flat or stretched).
uint32_t LandTileIdOf(const CRenderObj& land);
// Whether land is drawn grey: the player is dead.
bool DrawingDead();
