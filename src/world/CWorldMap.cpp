#include "world/CWorldMap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gump/CGumpManager.h"
#include "ingame/CRadarGump.h"
#include "shell/CApp.h"
#include "shell/CDataFiles.h"
#include "world/CLandTile.h"
#include "world/CMobile.h"
#include "world/CObject.h"
#include "world/CPlayer.h"
#include "world/CStretchedLandTile.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CellRules.h"
#include "world/DirtyRects.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"
#include "world/RoofCut.h"
#include "world/TileData.h"

Global<CWorldMap> g_WorldMap;

namespace {

constexpr uint32_t kMapFile = 0, kStaticsIndexFile = 1, kStaticsDataFile = 2;
constexpr int32_t kBlockCellBytes = 3, kBlockHeaderBytes = 4;
constexpr int32_t kStaticRecordBytes = 7;
constexpr uint16_t kStaticGraphicLimit = 0x4000;

struct StaticRecord {
    uint16_t graphic;
    int8_t x, y, z;
    uint16_t hue;
};

int32_t WrapInto(int32_t value, int32_t size) {
    if (value < 0) return value + size;
    if (value >= size) return value - size;
    return value;
}

// The statics of a block, copied out of the data file before any object is made: placing an
// object may read other entries, which can evict the chunk holding this one.
std::vector<StaticRecord> ReadStaticsBlock(int32_t block) {
    std::vector<StaticRecord> records;
    if (!g_DataFiles.Exists()) return records;
    uint32_t length = 0, extra = 0;
    const uint8_t* entry = g_DataFiles->GetEntry(kStaticsIndexFile, kStaticsDataFile,
                                                 static_cast<uint32_t>(block), length, extra);
    if (!entry) return records;
    records.resize(length / kStaticRecordBytes);
    for (StaticRecord& r : records) {
        r.graphic = static_cast<uint16_t>(entry[0] | entry[1] << 8);
        r.x = static_cast<int8_t>(entry[2]);
        r.y = static_cast<int8_t>(entry[3]);
        r.z = static_cast<int8_t>(entry[4]);
        r.hue = static_cast<uint16_t>(entry[5] | entry[6] << 8);
        entry += kStaticRecordBytes;
    }
    return records;
}

// The map0.mul block holding cell (x, y) of the map, or null.
const uint8_t* MapBlock(int32_t x, int32_t y) {
    return g_DataFiles->GetRecord(kMapFile, static_cast<uint32_t>(MapBlockNumber(x >> 3, y >> 3)));
}

// Cell (x, y) of its block; nothing without the block.
MapCell CellOfBlock(const uint8_t* block, int32_t x, int32_t y) {
    MapCell cell;
    if (!block) return cell;
    const uint8_t* at = block + kBlockHeaderBytes + kBlockCellBytes * ((x & 7) + 8 * (y & 7));
    cell.id = static_cast<uint16_t>((at[0] | at[1] << 8) & 0x7FFF);
    cell.z = static_cast<int8_t>(at[2]);
    return cell;
}

// Whether the list from head holds count objects, all land tiles in a cell, each with the key
// of its height and none with a smaller key than the one before it.
bool LandInKeyOrder(const CRenderObj* head, size_t count) {
    size_t n = 0;
    for (const CRenderObj* o = head; o; o = o->next, ++n)
        if (!o->inCell || !o->IsLand() || o->drawKey != LandDrawKey(o->z) ||
            (o->prev && o->prev->drawKey > o->drawKey))
            return false;
    return n == count;
}

}  // namespace

CWorldMap::CWorldMap() = default;

void CWorldMap::Reset() {
    staticsWindowX = staticsWindowY = kNoStaticsWindow;
    staticsBlocks.fill({});
    if (g_WorldGrid.Exists()) g_WorldGrid->PurgeAll();
}

void CWorldMap::SetCenter(int32_t x, int32_t y, int32_t z, int32_t) {
    InvalidateView();
    if (x == -1) return;
    centreX = x;
    centreY = y;
    centreZ = z;
    if (!g_Player || g_Player->unplaced) return;
    LoadBlock();
    if (g_GumpManager.Exists()) g_GumpManager->DeleteMissileGumps();
}

MapCell CWorldMap::ReadCell(int32_t x, int32_t y) const {
    x = WrapInto(x, kMapWidth);
    y = WrapInto(y, kMapHeight);
    if (!InsideMap(x, y) || !g_DataFiles.Exists()) return {};
    return CellOfBlock(MapBlock(x, y), x, y);
}

LandCorners CWorldMap::GetLandTile(int32_t x, int32_t y) const {
    if (!InsideMap(x, y)) return {0, 0, 0, 0};
    return {ReadCell(x, y).z, ReadCell(x + 1, y).z, ReadCell(x + 1, y + 1).z, ReadCell(x, y + 1).z};
}

uint32_t CWorldMap::GetLandTileId(int32_t x, int32_t y) const {
    if (!InsideMap(x, y)) return kOutsideLandId;
    return ReadCell(x, y).id;
}

LandCorners LandNeighbourhood::Corners(int32_t dx, int32_t dy) const {
    if (!Inside(dx, dy)) return {0, 0, 0, 0};
    const int8_t* north = heights + (dy + 1) * stride + dx + 1;
    return {north[0], north[1], north[stride + 1], north[stride]};
}

bool LandNeighbourhood::IsFlat(int32_t z) const {
    // The places of a side are consecutive: with the first and the last in the map, all are.
    if (insideX[0] && insideX[3] && insideY[0] && insideY[3]) {
        const uint32_t level = 0x01010101u * static_cast<uint8_t>(z);
        for (int32_t row = 0; row < 4; ++row) {
            uint32_t heights4;
            std::memcpy(&heights4, heights + row * stride, sizeof heights4);
            if (heights4 != level) return false;
        }
        return true;
    }
    for (int32_t dx = -1; dx <= 2; ++dx)
        for (int32_t dy = -1; dy <= 2; ++dy) {
            if (!Inside(dx, dy)) return true;
            if (Height(dx, dy) != z) return false;
        }
    return true;
}

void CWorldMap::WindowSide::Set(int32_t from, int32_t wrap, int32_t size) {
    count = 0;
    int32_t previous = 0;
    for (int32_t i = 0; i < kWindowSide; ++i) {
        const int32_t place = wrap ? WrapInto(from + i, wrap) : from + i;
        if (i > 0 && place == previous + 1) {
            // The run goes on: the three places before this one's last are already there.
            first[i] = first[i - 1] + 1;
            places[count++] = place + 2;
        } else {
            first[i] = count;
            for (int32_t d = -1; d <= 2; ++d) places[count++] = place + d;
        }
        previous = place;
    }
    for (int32_t c = 0; c < count; ++c) inside[c] = places[c] >= 0 && places[c] < size;
}

void CWorldMap::ReadWindowCells() {
    const bool mapOpen = g_DataFiles.Exists();
    for (int32_t r = 0; r < windowY_.count; ++r) {
        const int32_t y = WrapInto(windowY_.places[r], kMapHeight);
        // The cells of a row come eight to a block: each block is looked up once.
        int32_t blockX = -1;
        const uint8_t* block = nullptr;
        for (int32_t c = 0; c < windowX_.count; ++c) {
            const int32_t x = WrapInto(windowX_.places[c], kMapWidth);
            MapCell cell;
            if (mapOpen && InsideMap(x, y)) {
                if (x >> 3 != blockX) {
                    blockX = x >> 3;
                    block = MapBlock(x, y);
                }
                cell = CellOfBlock(block, x, y);
            }
            windowIds_[r * windowX_.count + c] = cell.id;
            windowHeights_[r * windowX_.count + c] = cell.z;
        }
    }
}

LandNeighbourhood CWorldMap::WindowNeighbourhood(int32_t i, int32_t j) const {
    const int32_t c0 = windowX_.first[i], r0 = windowY_.first[j];
    const int32_t at = r0 * windowX_.count + c0;
    return {windowIds_[at + windowX_.count + 1], &windowHeights_[at], windowX_.count,
            &windowX_.inside[c0], &windowY_.inside[r0]};
}

void CWorldMap::MakeLandTile(int32_t x, int32_t y, const LandNeighbourhood& around,
                             bool wrapping) const {
    const bool inside = around.Inside(0, 0);
    uint32_t id;
    if (wrapping)
        id = inside ? around.id : kWrapOutsideLandId;
    else
        id = x < kWrapWidth || !inside ? kEastOutsideLandId : around.id;
    id &= 0x7FFF;
    const LandCorners corners = around.Corners(0, 0);
    const bool level =
        corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3];
    CRenderObj* tile;
    if (GetTileDataLand(static_cast<int32_t>(id)).textureId != 0 &&
        (!level || !around.IsFlat(corners[0]))) {
        uint32_t light[4];
        StretchedCornerLight(around, light);
        CStretchedLandTile* stretched = CStretchedLandTile::Alloc();
        stretched->Init(id, PackXY(x, y), corners, light);
        tile = stretched;
    } else {
        CLandTile* flat = CLandTile::Alloc();
        flat->Init(id, PackXY(x, y), corners[0]);
        tile = flat;
    }
    tile->InsertIntoCell();
}

void CWorldMap::LoadBlock() {
    if (!g_WorldGrid.Exists()) return;
    g_WorldGrid->ScrollTo(centreX, centreY);
    LoadStatics();
    // West of the seam the land wraps at the region's size: the tiles across it show the
    // region's far side.
    const bool wrapping = centreX < kWrapWidth;
    const int32_t x0 = centreX - kMapRange, y0 = centreY - kMapRange;
    windowX_.Set(x0, wrapping ? kWrapWidth : 0, kMapWidth);
    windowY_.Set(y0, wrapping ? kWrapHeight : 0, kMapHeight);
    ReadWindowCells();
    for (int32_t j = 0; j < kWindowSide; ++j)
        for (int32_t i = 0; i < kWindowSide; ++i) {
            const int32_t x = x0 + i, y = y0 + j;
            bool present = false;
            for (CRenderObj* o = g_WorldGrid->CellHead(x, y); o && !present; o = o->next)
                present = o->IsLand() && o->x == x && o->y == y;
            if (!present) MakeLandTile(x, y, WindowNeighbourhood(i, j), wrapping);
        }
    if (CRadarGump* radar = CRadarGump::Open()) radar->Render();
    UpdateZCut(centreX, centreY, centreZ);
}

void CWorldMap::LoadStatics() {
    const int32_t bx = (centreX - kMapRange) >> 3, by = (centreY - kMapRange) >> 3;
    if (bx == staticsWindowX && by == staticsWindowY) return;
    auto outside = [&](int32_t blockX, int32_t blockY) {
        return blockX < bx || blockX >= bx + kStaticsWindow || blockY < by ||
               blockY >= by + kStaticsWindow;
    };
    for (CObject* o = g_ObjectLists.placedHead; o;) {
        CObject* next = o->listNext;
        if (!o->IsDynamic() && !o->IsMultiComponent() && outside(o->x >> 3, o->y >> 3))
            o->Release();
        o = next;
    }
    for (StaticsBlock& block : staticsBlocks)
        if (!block.Free() && outside(block.bx, block.by)) block = {};
    for (int32_t blockY = by; blockY < by + kStaticsWindow; ++blockY)
        for (int32_t blockX = bx; blockX < bx + kStaticsWindow; ++blockX)
            LoadStaticsBlock(blockX, blockY);
    staticsWindowX = bx;
    staticsWindowY = by;
}

void CWorldMap::LoadStaticsBlock(int32_t bx, int32_t by) {
    // West of the seam the statics wrap like the land: a block across the wrap shows the
    // block on the other side.
    int32_t readX = bx, readY = by;
    if (centreX < kWrapWidth) {
        readX = WrapInto(bx, kWrapWidth / 8);
        readY = WrapInto(by, kWrapHeight / 8);
    }
    if (readY < 0 || readY >= kMapBlocksTall || readX < 0 || readX >= kMapBlocksWide) return;
    StaticsBlock* freeSlot = nullptr;
    for (StaticsBlock& slot : staticsBlocks) {
        if (slot.bx == bx && slot.by == by) return;
        if (slot.Free() && !freeSlot) freeSlot = &slot;
    }
    for (const StaticRecord& r : ReadStaticsBlock(MapBlockNumber(readX, readY))) {
        CObject* object = CObject::Alloc(r.graphic >= kStaticGraphicLimit ? 1 : r.graphic);
        const TileDataItem& tile = object->TileData();
        if (tile.flags & kTileFlagLightSource) object->direction = tile.layer;
        object->hue = r.hue;
        PlaceObject(object, PackXY(8 * bx + r.x, 8 * by + r.y), r.z);
    }
    if (freeSlot) *freeSlot = {bx, by};
}

void CWorldMap::ShiftWindow(int32_t dx, int32_t dy, int32_t z) {
    if (centreX < kWrapWidth) {
        centreX += dx;
        centreY += dy;
        int32_t ox = 0, oy = 0;
        if (centreX >= kWrapWidth) ox = -kWrapWidth;
        if (centreX < 0) ox = kWrapWidth;
        if (centreY >= kWrapHeight) oy = -kWrapHeight;
        if (centreY < 0) oy = kWrapHeight;
        centreX += ox;
        centreY += oy;
        if (ox || oy) MoveAllObjects(ox, oy);
    } else {
        centreX += dx;
        centreY += dy;
    }
    centreZ = z;
    if (g_Player && !g_Player->unplaced) LoadBlock();
}

void CWorldMap::MoveAllObjects(int32_t ox, int32_t oy) {
    InvalidateView();
    if (!g_WorldGrid.Exists()) return;
    // Gathered first: taking an object out and in again may move it within the list walked.
    // Slices are left out: their owners make them anew.
    std::vector<CRenderObj*> objects;
    objects.reserve(kGridCells);
    for (CRenderObj* head : g_WorldGrid->cells)
        for (CRenderObj* o = head; o; o = o->next)
            if (!o->IsSlice()) objects.push_back(o);
    for (CRenderObj* o : objects) {
        o->x = static_cast<int16_t>(o->x + ox);
        o->y = static_cast<int16_t>(o->y + oy);
        if (!o->IsMobile()) continue;
        // A mobile's queued steps and the tile it came from cross the seam with it.
        auto* mobile = static_cast<CMobile*>(o);
        for (MobileStep& step : mobile->steps) {
            step.x = static_cast<int16_t>(step.x + ox);
            step.y = static_cast<int16_t>(step.y + oy);
        }
        mobile->previousX = static_cast<int16_t>(mobile->previousX + ox);
        mobile->previousY = static_cast<int16_t>(mobile->previousY + oy);
    }
    // The objects of a cell go out and in again one by one, in list order. A shift of whole
    // grid spans leaves every cell where it was; a list of land tiles alone, sorted by their own
    // keys, then comes out as it went in, and its tiles need only their boxes moved.
    const bool wholeSpans = ox % kGridSize == 0 && oy % kGridSize == 0;
    for (size_t i = 0; i < objects.size();) {
        const int32_t cell = objects[i]->cell;
        size_t end = i + 1;
        while (end < objects.size() && objects[end]->cell == cell) ++end;
        const bool keepsOrder = wholeSpans && LandInKeyOrder(g_WorldGrid->cells[cell], end - i);
        for (; i < end; ++i) {
            if (keepsOrder) {
                FollowPosition(*objects[i]);
                continue;
            }
            objects[i]->RemoveFromCell();
            objects[i]->InsertIntoCell();
        }
    }
    // The statics loaded so far now stand at the shifted blocks.
    const int32_t obx = ox / 8, oby = oy / 8;
    if (staticsWindowX != kNoStaticsWindow) {
        staticsWindowX += obx;
        staticsWindowY += oby;
    }
    for (StaticsBlock& block : staticsBlocks)
        if (!block.Free()) block = {block.bx + obx, block.by + oby};
}

int32_t MapLandHeight(int32_t x, int32_t y) {
    return g_WorldMap.Exists() ? g_WorldMap->ReadCell(x, y).z : 0;
}

bool LineOfSight(int32_t fromX, int32_t fromY, int32_t fromZ, int32_t toX, int32_t toY, int32_t toZ,
                 uint32_t mask) {
    if (fromX == toX && fromY == toY) return true;
    const int32_t n = std::max(std::abs(toX - fromX), std::abs(toY - fromY));
    const int64_t stepX = int64_t{toX - fromX} * 65536 / n;
    const int64_t stepY = int64_t{toY - fromY} * 65536 / n;
    const int64_t stepZ = int64_t{toZ - fromZ} * 65536 / n;
    int64_t px = int64_t{fromX} * 65536, py = int64_t{fromY} * 65536, pz = int64_t{fromZ} * 65536;
    if (!g_World.Exists()) return true;
    for (int32_t i = 1; i < n; ++i) {
        px += stepX;
        py += stepY;
        pz += stepZ;
        const CObject* blocker = g_World->FindSurfaceAt(
            PackXY(static_cast<int32_t>(px >> 16), static_cast<int32_t>(py >> 16)),
            static_cast<int32_t>(pz >> 16));
        if (blocker && (blocker->GetTileFlags() & mask)) return false;
    }
    return true;
}
