#pragma once
// The render object that carries an effect's picture: it sits in the cell of the effect's
// current tile, so that the picture is sorted into the scene, and moves from cell to cell along
// a flight.
#include <cstdint>

#include "world/CRenderObj.h"

class CMissileGump;

class CMissileObj : public CRenderObj {
public:
    // At the tile, not yet in a cell.
    CMissileObj(CMissileGump* owner, int16_t x, int16_t y, int16_t z);
    // Leaves its cell; the owner forgets it.
    ~CMissileObj() override;

    void Draw(const Rect& clip) override;
    // The art's box with its bottom centre at the owner's position (turned when the art is),
    // in world-screen pixels.
    void CalcScreenBox() override;
    bool IsDynamic() const override { return true; }
    bool IsMissile() const override { return true; }
    uint32_t GetTileFlags() const override { return 4; }

    // Moves by one step of the flight and takes the tile it reaches.
    void Step();

    CMissileGump* owner = nullptr;
    double worldX = 0, worldY = 0, worldZ = 0;
    double worldStepX = 0, worldStepY = 0, worldStepZ = 0;
};
