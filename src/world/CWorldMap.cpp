#include "world/CWorldMap.h"

#include <algorithm>
#include <cstdlib>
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
    if (!loadStamp_) return ReadMapCell(x, y);
    CellMemo& m = cellMemo_[(y & (kCellMemoSide - 1)) * kCellMemoSide + (x & (kCellMemoSide - 1))];
    if (m.stamp != loadStamp_ || m.x != x || m.y != y) {
        const MapCell cell = ReadMapCell(x, y);
        m = {loadStamp_, x, y, cell.id, cell.z};
    }
    MapCell cell;
    cell.id = m.id;
    cell.z = m.z;
    return cell;
}

MapCell CWorldMap::ReadMapCell(int32_t x, int32_t y) const {
    x = WrapInto(x, kMapWidth);
    y = WrapInto(y, kMapHeight);
    MapCell cell;
    if (!InsideMap(x, y) || !g_DataFiles.Exists()) return cell;
    const uint8_t* block =
        g_DataFiles->GetRecord(kMapFile, static_cast<uint32_t>(MapBlockNumber(x >> 3, y >> 3)));
    if (!block) return cell;
    const uint8_t* at = block + kBlockHeaderBytes + kBlockCellBytes * ((x & 7) + 8 * (y & 7));
    cell.id = static_cast<uint16_t>((at[0] | at[1] << 8) & 0x7FFF);
    cell.z = static_cast<int8_t>(at[2]);
    return cell;
}

LandCorners CWorldMap::GetLandTile(int32_t x, int32_t y) const {
    if (!InsideMap(x, y)) return {0, 0, 0, 0};
    return {ReadCell(x, y).z, ReadCell(x + 1, y).z, ReadCell(x + 1, y + 1).z, ReadCell(x, y + 1).z};
}

uint32_t CWorldMap::GetLandTileId(int32_t x, int32_t y) const {
    if (!InsideMap(x, y)) return kOutsideLandId;
    return ReadCell(x, y).id;
}

bool IsFlatGround(const CWorldMap& map, int32_t x, int32_t y, int32_t z) {
    for (int32_t cx = x - 1; cx <= x + 2; ++cx)
        for (int32_t cy = y - 1; cy <= y + 2; ++cy) {
            if (!InsideMap(cx, cy)) return true;
            if (map.ReadCell(cx, cy).z != z) return false;
        }
    return true;
}

void CWorldMap::MakeLandTile(int32_t x, int32_t y, bool wrapping) const {
    int32_t readX = x, readY = y;
    uint32_t id;
    if (wrapping) {
        readX = WrapInto(x, kWrapWidth);
        readY = WrapInto(y, kWrapHeight);
        id = InsideMap(readX, readY) ? ReadCell(readX, readY).id : kWrapOutsideLandId;
    } else {
        id = x < kWrapWidth || !InsideMap(x, y) ? kEastOutsideLandId : ReadCell(x, y).id;
    }
    id &= 0x7FFF;
    LandCorners corners{0, 0, 0, 0};
    if (InsideMap(readX, readY))
        corners = {ReadCell(readX, readY).z, ReadCell(readX + 1, readY).z,
                   ReadCell(readX + 1, readY + 1).z, ReadCell(readX, readY + 1).z};
    const bool level =
        corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3];
    CRenderObj* tile;
    if (GetTileDataLand(static_cast<int32_t>(id)).textureId != 0 &&
        (!level || !IsFlatGround(*this, readX, readY, corners[0]))) {
        CStretchedLandTile* stretched = CStretchedLandTile::Alloc();
        stretched->Init(id, PackXY(x, y), corners, readX, readY);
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
    if (++loadCount_ == 0) {
        for (CellMemo& m : cellMemo_) m.stamp = 0;
        loadCount_ = 1;
    }
    loadStamp_ = loadCount_;
    g_WorldGrid->ScrollTo(centreX, centreY);
    LoadStatics();
    const bool wrapping = centreX < kWrapWidth;
    for (int32_t y = centreY - kMapRange; y <= centreY + kMapRange; ++y)
        for (int32_t x = centreX - kMapRange; x <= centreX + kMapRange; ++x) {
            bool present = false;
            for (CRenderObj* o = g_WorldGrid->CellHead(x, y); o && !present; o = o->next)
                present = o->IsLand() && o->x == x && o->y == y;
            if (!present) MakeLandTile(x, y, wrapping);
        }
    if (CRadarGump* radar = CRadarGump::Open()) radar->Render();
    UpdateZCut(centreX, centreY, centreZ);
    loadStamp_ = 0;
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
    for (CRenderObj* o : objects) {
        o->RemoveFromCell();
        o->InsertIntoCell();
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
