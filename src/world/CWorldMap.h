#pragma once
// The terrain map: land cells (tile id and height) from map0.mul, statics from staidx0.mul and
// statics0.mul. It keeps the land tiles and statics around the player in the world, follows the
// player's tile as its centre, handles the wrap-around of the map's western part (5120 x 4096)
// and answers height, land-tile and distance questions.
#include <array>
#include <cstdint>

#include "shell/Global.h"

constexpr int32_t kMapWidth = 6144, kMapHeight = 4096;
constexpr int32_t kWrapWidth = 5120, kWrapHeight = 4096;
constexpr int32_t kMapBlocksTall = 512, kMapBlocksWide = 768;
constexpr int32_t kMapRange = 18;      // tiles loaded around the centre in x and in y
constexpr int32_t kStaticsWindow = 6;  // blocks of statics loaded in x and in y
constexpr int32_t kNoStaticsWindow = -9999;
constexpr uint32_t kOutsideLandId = 32769;  // GetLandTileId of a point outside the map
constexpr uint16_t kWrapOutsideLandId = 1, kEastOutsideLandId = 580;

// A land cell as map0.mul holds it.
struct MapCell {
    uint16_t id = 0;  // & 0x7FFF
    int8_t z = 0;
};

// The heights of a land tile's corners: north (x, y), east (x + 1, y), south (x + 1, y + 1),
// west (x, y + 1).
using LandCorners = std::array<int8_t, 4>;

inline bool InsideMap(int32_t x, int32_t y) {
    return x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight;
}

// The 4 x 4 land cells from (x - 1, y - 1) to (x + 2, y + 2) around a place (x, y) of the map:
// all that the land tile showing that place reads (its corners, the ground around a textured
// tile, the light of a stretched one). A view of cells kept elsewhere.
struct LandNeighbourhood {
    // The height of the cell (x + dx, y + dy), dx and dy from -1 to 2, read with the full-map
    // wrap.
    int8_t Height(int32_t dx, int32_t dy) const { return heights[(dy + 1) * stride + dx + 1]; }
    // Whether (x + dx, y + dy) itself lies in the map.
    bool Inside(int32_t dx, int32_t dy) const { return insideX[dx + 1] && insideY[dy + 1]; }
    // The corners of the tile (x + dx, y + dy), dx and dy from -1 to 1; zeros outside the map.
    LandCorners Corners(int32_t dx, int32_t dy) const;
    // Whether the 16 cells are all at height z; a cell outside the map (x running slowest) ends
    // the test with yes.
    bool IsFlat(int32_t z) const;

    uint16_t id = 0;                  // the land id of the cell (x, y)
    const int8_t* heights = nullptr;  // (x - 1, y - 1); each row of cells stride after the last
    int32_t stride = 4;
    const bool* insideX = nullptr;  // whether x - 1 to x + 2 lie in the map
    const bool* insideY = nullptr;  // and y - 1 to y + 2
};

class CWorldMap {
public:
    CWorldMap();
    ~CWorldMap() = default;
    CWorldMap(const CWorldMap&) = delete;
    CWorldMap& operator=(const CWorldMap&) = delete;

    // Forgets everything loaded: the statics window and table, and every cell of the grid.
    void Reset();
    // The whole view is redrawn; unless x is -1 the centre becomes (x, y, z) and, with the
    // player placed, the area around it is loaded and the missile gumps go.
    void SetCenter(int32_t x, int32_t y, int32_t z, int32_t mapNumber);
    // One confirmed step of the player: the centre moves, crossing the wrap moves every object.
    void ShiftWindow(int32_t dx, int32_t dy, int32_t z);
    // Loads the land tiles and statics around the centre and updates the z cut.
    void LoadBlock();

    // The four corner heights of the land tile at (x, y), cells taken with the full-map wrap;
    // zeros outside the map.
    LandCorners GetLandTile(int32_t x, int32_t y) const;
    // The land id of the cell; 32769 outside the map.
    uint32_t GetLandTileId(int32_t x, int32_t y) const;
    // The cell (x, y) after the full-map wrap (x modulo 6144, y modulo 4096).
    MapCell ReadCell(int32_t x, int32_t y) const;

    int32_t centreX = 0, centreY = 0, centreZ = 0;
    int32_t width = kMapWidth, height = kMapHeight;
    int32_t blocksTall = kMapBlocksTall, blocksWide = kMapBlocksWide;
    int32_t staticsWindowX = kNoStaticsWindow, staticsWindowY = kNoStaticsWindow;
    // The statics blocks loaded, by the block coordinates they were placed at (west of the
    // seam these may lie outside the map: they show the blocks across the wrap).
    struct StaticsBlock {
        int32_t bx = kNoStaticsWindow, by = kNoStaticsWindow;
        bool Free() const { return bx == kNoStaticsWindow; }
    };
    std::array<StaticsBlock, kStaticsWindow * kStaticsWindow> staticsBlocks{};
    // The four map bounds of the last entry into the world or world-bounds message, kept as the
    // server sent them; the program reads no meaning into them.
    std::array<uint16_t, 4> bounds{};

private:
    static constexpr int32_t kWindowSide = 2 * kMapRange + 1;
    // Each tile of a window side reads its place less 1 to its place plus 2.
    static constexpr int32_t kWindowPlaces = 4 * kWindowSide;

    // The places of the map that the tiles of one side of the window show, and the cells a
    // load reads around them, in runs of consecutive places: tile i reads places[first[i]] to
    // places[first[i] + 3]. West of the seam a side's places jump where it crosses the wrap.
    struct WindowSide {
        // The side of the tiles from..from + kWindowSide - 1, their places taken modulo wrap
        // (0: not wrapped), on a map size long.
        void Set(int32_t from, int32_t wrap, int32_t size);
        int32_t first[kWindowSide] = {};
        int32_t places[kWindowPlaces] = {};
        bool inside[kWindowPlaces] = {};  // the place lies in the map
        int32_t count = 0;
    };

    void LoadStatics();
    void LoadStaticsBlock(int32_t bx, int32_t by);
    // Reads every cell the window's tiles read, once.
    void ReadWindowCells();
    // The cells around the place that window tile (i, j) shows.
    LandNeighbourhood WindowNeighbourhood(int32_t i, int32_t j) const;
    void MakeLandTile(int32_t x, int32_t y, const LandNeighbourhood& around, bool wrapping) const;
    // Every object of the grid moves by (ox, oy) and is inserted again.
    void MoveAllObjects(int32_t ox, int32_t oy);

    WindowSide windowX_, windowY_;
    // The cell at (windowX_.places[c], windowY_.places[r]), its land id and its height, at
    // r * windowX_.count + c.
    std::array<uint16_t, kWindowPlaces * kWindowPlaces> windowIds_{};
    std::array<int8_t, kWindowPlaces * kWindowPlaces> windowHeights_{};
};

extern Global<CWorldMap> g_WorldMap;

// The block number of the block holding tile (x, y).
inline int32_t MapBlockNumber(int32_t bx, int32_t by) {
    return bx * kMapBlocksTall + by;
}

// The height of the land cell (x, y); 0 while no map is loaded.
int32_t MapLandHeight(int32_t x, int32_t y);

// Whether nothing placed between the two points (ends excluded) has tile flags in mask.
bool LineOfSight(int32_t fromX, int32_t fromY, int32_t fromZ, int32_t toX, int32_t toY, int32_t toZ,
                 uint32_t mask);
