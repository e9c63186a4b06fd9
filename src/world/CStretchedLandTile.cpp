/*
 * Draws sloped land as two textured triangles with a light level at each corner. Init stores the
 * corner heights and lights, chooses the diagonal that splits the tile and notes the highest
 * corner of each triangle; the screen box, the culling and Draw work from these stored values.
 * StretchedCornerLight produces levels in the corner order that Init takes. Tiles come from a pool
 * through Alloc and go back to it through Release.
 */
#include "world/CStretchedLandTile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "shell/CDataFiles.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"
#include "world/CLandTile.h"
#include "world/CWorldView.h"
#include "world/CellRules.h"
#include "world/CullRules.h"
#include "world/LandRasterisers.h"
#include "world/ObjectPools.h"
#include "world/TileData.h"
#include "world/ViewOffset.h"

namespace {

ObjectPool<CStretchedLandTile, &CStretchedLandTile::poolNext, kLandPerBlock> g_StretchedLandPool;

constexpr uint32_t kTextureIndexFile = 9, kTextureDataFile = 10;
constexpr uint16_t kTextureIdLimit = 0x1000;
constexpr int32_t kBackFacingRise = 11;
constexpr int32_t kMaxCornerLight = 15;
constexpr int32_t kTallWestCorner = 20;

struct Vector3 {
    int32_t x = 0, y = 0, z = 0;
};

// The slope of a tile as a vector across it: 88 pixels per height unit against the 968 of a
// tile's own width.
Vector3 TileVector(const LandCorners& h) {
    // Corners run north, east, south, west, so x holds west minus east and y north minus south
    // times 88. Flat land gives (0, 0, 968).
    return {88 * (h[3] - h[1]), -88 * (h[2] - h[0]), 968};
}

// Averages the vectors of four neighbouring tiles, scales the result to a length of 256 and weighs
// its parts into a level. Flat land comes to about (0, 0, 256), and 23 * 256 / 1000 gives level 5.
// The length cannot be 0, since each tile adds 968 to z.
uint32_t CornerLevel(const Vector3 (&tiles)[3][3], int32_t cx, int32_t cy) {
    Vector3 sum;
    for (int32_t dy = 0; dy < 2; ++dy)
        for (int32_t dx = 0; dx < 2; ++dx) {
            const Vector3& v = tiles[cy + dy][cx + dx];
            sum.x += v.x;
            sum.y += v.y;
            sum.z += v.z;
        }
    const Vector3 v{sum.x >> 2, sum.y >> 2, sum.z >> 2};
    const int64_t squared = int64_t{v.x} * v.x + int64_t{v.y} * v.y + int64_t{v.z} * v.z;
    // Scaled in floating point: an integer 256 / length is 0 for any vector longer than 256.
    const double scale = 256.0 / std::sqrt(static_cast<double>(static_cast<int32_t>(squared)));
    const auto nx = static_cast<int32_t>(v.x * scale), ny = static_cast<int32_t>(v.y * scale),
               nz = static_cast<int32_t>(v.z * scale);
    const int32_t level = (100 * nx - 30 * ny + 23 * nz) / 1000;
    return static_cast<uint32_t>(std::clamp(level, 0, kMaxCornerLight));
}

// The texture of a land id, or empty when its id is 0, too large, missing or malformed.
LandTexture TextureOf(uint32_t landId) {
    const uint16_t textureId = GetTileDataLand(static_cast<int32_t>(landId)).textureId;
    if (textureId == 0 || textureId >= kTextureIdLimit || !g_DataFiles.Exists()) return {};
    uint32_t length = 0, sizeCode = 0;
    const uint8_t* entry =
        g_DataFiles->GetEntry(kTextureIndexFile, kTextureDataFile, textureId, length, sizeCode);
    if (!entry || sizeCode > 1) return {};
    const uint32_t side = 64u << sizeCode;
    // A side of 64 needs 8192 bytes and a side of 128 needs 32768; a shorter entry would be read
    // past its end.
    if (length < side * side * 2) return {};
    if (reinterpret_cast<uintptr_t>(entry) % alignof(uint16_t) == 0)
        return {reinterpret_cast<const uint16_t*>(entry), sizeCode};
    // An entry at an odd offset is read through an aligned copy.
    static uint16_t aligned[128 * 128];
    // The buffer is shared by all calls, so a texture returned from it holds only until the next
    // unaligned entry is copied. Draw finishes with its texture before another tile asks for one.
    std::memcpy(aligned, entry, side * side * 2);
    return {aligned, sizeCode};
}

}  // namespace

void StretchedCornerLight(const LandNeighbourhood& around, uint32_t (&light)[4]) {
    // The tile being lit sits in the middle, at tiles[1][1]; the first index is the row (y), the
    // second the column (x).
    Vector3 tiles[3][3];
    for (int32_t ty = 0; ty < 3; ++ty)
        for (int32_t tx = 0; tx < 3; ++tx)
            tiles[ty][tx] = TileVector(around.Corners(tx - 1, ty - 1));
    // Each corner is shared by the 2 x 2 tiles around it: (x - 1, y - 1) to (x, y) for the
    // north corner, and so on clockwise.
    light[0] = CornerLevel(tiles, 0, 0);
    light[1] = CornerLevel(tiles, 1, 0);
    light[2] = CornerLevel(tiles, 1, 1);
    light[3] = CornerLevel(tiles, 0, 1);
}

CStretchedLandTile* CStretchedLandTile::Alloc() {
    return g_StretchedLandPool.Take();
}

void CStretchedLandTile::Init(uint32_t id, uint32_t xy, const LandCorners& heights,
                              const uint32_t (&light)[4]) {
    landId = id;
    // The sorting height is the mean of the corners, rounded down: 0, 5, 10, 5 gives 5, and 0, 0,
    // 0, 7 gives 1.
    SetPosition(xy, (heights[0] + heights[1] + heights[2] + heights[3]) >> 2);
    std::copy(heights.begin(), heights.end(), corners);
    std::copy(std::begin(light), std::end(light), cornerLight);
    // With 4 pixels per height unit, 11 units are the 44 pixels between the north and south
    // corners, so from there on the south corner is drawn level with or above the north one.
    backFacing = heights[2] >= heights[0] + kBackFacingRise;
    static constexpr uint32_t kSplitNorthSouth[2][3] = {{0, 1, 2}, {2, 3, 0}};
    static constexpr uint32_t kSplitEastWest[2][3] = {{0, 1, 3}, {1, 2, 3}};
    // The cut follows the diagonal with the smaller height difference, and a tie goes to
    // north-south. Heights 0, 5, 10, 5 differ by 10 from north to south and by 0 from east to
    // west, so the tile is cut east-west.
    const bool northSouth = std::abs(heights[0] - heights[2]) <= std::abs(heights[1] - heights[3]);
    const auto& split = northSouth ? kSplitNorthSouth : kSplitEastWest;
    for (int32_t t = 0; t < 2; ++t) {
        uint32_t highest = split[t][0];
        for (int32_t i = 0; i < 3; ++i) {
            triangles[t][i] = split[t][i];
            if (corners[split[t][i]] > corners[highest]) highest = split[t][i];
        }
        highestCorner[t] = highest;
    }
}

void CStretchedLandTile::Release() {
    // Must come before Give, or the pool could hand out a tile that is still linked in a cell
    // list.
    if (inCell) RemoveFromCell();
    g_StretchedLandPool.Give(this);
}

void CStretchedLandTile::CalcScreenBox() {
    const int32_t row = 22 * isoRow;
    left = 22 * isoColumn - 22;
    right = left + 44;
    const int32_t ys[4] = {row - 4 * corners[0], row + 22 - 4 * corners[1],
                           row + 44 - 4 * corners[2], row + 22 - 4 * corners[3]};
    // On a steep tile any corner can be the topmost or lowest on screen, so all four are compared.
    top = *std::min_element(ys, ys + 4);
    bottom = *std::max_element(ys, ys + 4);
}

void CStretchedLandTile::InsertIntoCell() {
    InsertAt(*this, LandDrawKey(z), x, y);
}

bool CStretchedLandTile::IsCulled() const {
    return StretchedLandCulled(*this, corners[highestCorner[0]], corners[highestCorner[1]]);
}

void CStretchedLandTile::Draw(const Rect& clip) {
    if (backFacing || landId == kNeverDrawnLand) return;
    const LandTexture texture = TextureOf(landId);
    if (!texture.pixels) return;
    // r is the screen y of the north corner at height 0. It comes from isoRow because top already
    // includes the heights.
    const int32_t l = left - g_ViewOffset.x, r = 22 * isoRow - g_ViewOffset.y;
    LandVertex vertices[4] = {{l + 22, r - 4 * corners[0] - 1, 1},
                              {l + 46, r - 4 * corners[1] + 22, 2},
                              {l + 23, r - 4 * corners[2] + 45, 3},
                              {l, r - 4 * corners[3] + 22, 4}};
    const bool grey = DrawingDead() && g_Display.Exists();
    const CWorldView* view = g_WorldView.Exists() ? &*g_WorldView : nullptr;
    for (int32_t t = 0; t < 2; ++t) {
        // The cut is tested for each triangle, so one half of a slope can vanish while the other
        // stays.
        if (view && view->zCutOn && corners[highestCorner[t]] > view->cutZ) continue;
        // Heights such as 0, 0, 0, 21 reach this. They split north-south, so the second triangle
        // uses the north vertex, which moves one pixel right only after the first triangle has
        // been drawn.
        if (t == 1 && corners[0] == corners[1] && corners[1] == corners[2] &&
            corners[3] > corners[0] + kTallWestCorner)
            vertices[0].x += 1;
        const LandVertex v[3] = {vertices[triangles[t][0]], vertices[triangles[t][1]],
                                 vertices[triangles[t][2]]};
        const int32_t light[3] = {static_cast<int32_t>(cornerLight[triangles[t][0]]),
                                  static_cast<int32_t>(cornerLight[triangles[t][1]]),
                                  static_cast<int32_t>(cornerLight[triangles[t][2]])};
        if (grey)
            DrawTexturedTriangleGrey(WorldDrawTarget(), texture, v, light, clip,
                                     g_Display->greyTable);
        else
            DrawTexturedTriangle(WorldDrawTarget(), texture, v, light, clip);
    }
}
