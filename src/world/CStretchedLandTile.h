#pragma once
// Land whose corners differ in height: two triangles of its texture from texmaps.mul, shaded
// by the light levels of their corners, which are worked out once when the tile is made.
#include <cstdint>

#include "world/CRenderObj.h"
#include "world/CWorldMap.h"

class CStretchedLandTile : public CRenderObj {
public:
    static CStretchedLandTile* Alloc();

    // The id, the position, the corners (north, east, south, west); the corner light is read
    // from the land around (lightX, lightY), the place of the map the tile shows.
    void Init(uint32_t id, uint32_t xy, const LandCorners& corners, int32_t lightX, int32_t lightY);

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

// The light level (0 to 15) of each corner of the tile at (x, y) of the map, from the slopes
// of the 3 x 3 tiles around it.
void StretchedCornerLight(const CWorldMap& map, int32_t x, int32_t y, uint32_t (&light)[4]);
