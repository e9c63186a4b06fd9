#pragma once
// Land whose corners differ in height: two triangles of its texture from texmaps.mul, shaded
// by the light levels of their corners, which are worked out once when the tile is made.
#include <cstdint>

#include "world/CRenderObj.h"
#include "world/CWorldMap.h"

class CStretchedLandTile : public CRenderObj {
public:
    static CStretchedLandTile* Alloc();

    // The id, the position, the corners (north, east, south, west) and their light levels.
    void Init(uint32_t id, uint32_t xy, const LandCorners& corners, const uint32_t (&light)[4]);

    void Release() override;
    void Draw(const Rect& clip) override;
    void CalcScreenBox() override;
    void InsertIntoCell() override;
    bool IsLand() const override { return true; }
    bool IsStretchedLand() const override { return true; }
    bool IsCulled() const override;

    uint32_t landId = 0;
    uint32_t cornerLight[4] = {};
    uint32_t triangles[2][3] = {};
    uint32_t highestCorner[2] = {};
    int8_t corners[4] = {};
    uint32_t backFacing = 0;
    CStretchedLandTile* poolNext = nullptr;
};

// The light level (0 to 15) of each corner of the tile at the place of the map that around is
// around, from the slopes of the 3 x 3 tiles there.
void StretchedCornerLight(const LandNeighbourhood& around, uint32_t (&light)[4]);
