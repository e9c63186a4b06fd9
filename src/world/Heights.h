#pragma once
// The height rules of walking: the heights of land and objects, the surfaces of a tile, where a
// step comes from and whether a mobile can stand on a tile, and at which height.
#include <cstdint>
#include <vector>

class CRenderObj;

constexpr uint16_t kSurfaceBlocks = 1, kSurfaceTop = 2, kSurfaceStair = 4;
constexpr int32_t kNoHeight = -128;

// The unit step of each direction; entries 8 and 9 repeat 0 and 1 so that d + 1 needs no wrap.
constexpr int32_t kStepX[10] = {0, 1, 1, 1, 0, -1, -1, -1, 0, 1};
constexpr int32_t kStepY[10] = {-1, -1, 0, 1, 1, 1, 0, -1, -1, -1};

// Heights of stretched land from its corners (north, east, south, west).
int32_t StretchedSurfaceZ(const int8_t (&corners)[4]);
int32_t StretchedLowestZ(const int8_t (&corners)[4]);
// The corner (odd d) or the middle of the edge (even d) that faces direction d.
int32_t StretchedEdgeZ(const int8_t (&corners)[4], int32_t direction);

// The surface, lowest and edge heights of any render object: objects stand up to z + height
// (half of it for a stair), stretched land by its corners, everything else at z.
int32_t SurfaceZOf(const CRenderObj& object);
int32_t LowestZOf(const CRenderObj& object);
int32_t EdgeZOf(const CRenderObj& object, int32_t direction);

struct SurfaceRecord {
    uint16_t flags = 0;
    int16_t bottom = 0, top = 0, height = 0;
    const CRenderObj* object = nullptr;  // null for a mobile
};

// The surfaces of one tile; kept between calls so that gathering does not allocate once the
// list has grown to the busiest tile seen.
using SurfaceList = std::vector<SurfaceRecord>;

// Mode 0 for the living, 1 for a ghost.
void GatherSurfaces(int32_t x, int32_t y, int32_t mode, SurfaceList& out);
// The floor and top of the tile that a step in direction d into (x, y) leaves, at height z.
void GetSourceZ(int32_t x, int32_t y, int32_t z, int32_t direction, int32_t mode, int32_t& floor,
                int32_t& top);
// The highest floor of the tile not above z for a ghost; kNoHeight when none.
int32_t GetFloorZ(int32_t x, int32_t y, int32_t z);
// Bottom, then height, ascending.
bool CompareSurfaces(const SurfaceRecord& a, const SurfaceRecord& b);
// Whether a mobile arriving at (x, y) in direction d from height z can stand there, and at
// which height.
bool CanWalk(int32_t x, int32_t y, int32_t z, int32_t direction, int32_t& newZ);
