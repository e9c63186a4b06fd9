/*
 * Draws flat land tiles and keeps their pool. A tile is taken with Alloc and set up with Init, its
 * screen box follows from its isometric position and height, and Release takes it out of its cell
 * before the pool gets it back.
 */
#include "world/CLandTile.h"

#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "world/BackBufferRing.h"
#include "world/CPlayer.h"
#include "world/CStretchedLandTile.h"
#include "world/CellRules.h"
#include "world/CullRules.h"
#include "world/LandRasterisers.h"
#include "world/ObjectPools.h"
#include "world/ViewOffset.h"

namespace {
ObjectPool<CLandTile, &CLandTile::poolNext, kLandPerBlock> g_FlatLandPool;
}  // namespace

bool DrawingDead() {
    return g_Player && g_Player->IsDead();
}

uint32_t LandTileIdOf(const CRenderObj& land) {
    if (land.IsStretchedLand()) return static_cast<const CStretchedLandTile&>(land).landId;
    return static_cast<const CLandTile&>(land).landId;
}

CLandTile* CLandTile::Alloc() {
    return g_FlatLandPool.Take();
}

void CLandTile::Init(uint32_t id, uint32_t xy, int32_t tileZ) {
    landId = id;
    SetPosition(xy, tileZ);
}

void CLandTile::Release() {
    if (inCell) RemoveFromCell();
    g_FlatLandPool.Give(this);
}

void CLandTile::CalcScreenBox() {
    // At column 10, row 10 and z 5 the box runs from 198 to 242 across and from 200 to 244 down;
    // each step of height lifts it 4 pixels.
    left = 22 * isoColumn - 22;
    right = left + 44;
    top = 22 * isoRow - 4 * z;
    bottom = top + 44;
}

void CLandTile::InsertIntoCell() {
    InsertAt(*this, LandDrawKey(z), x, y);
}

bool CLandTile::IsCulled() const {
    return LandCulled(*this);
}

void CLandTile::Draw(const Rect& clip) {
    if (landId == kNeverDrawnLand) return;
    const int32_t px = left - g_ViewOffset.x, py = top - g_ViewOffset.y;
    // The grey table lives in the display, so without a display the land is drawn in colour even
    // for a dead player.
    if (DrawingDead() && g_Display.Exists())
        DrawLandTileGrey(WorldDrawTarget(), landId, px, py, clip, g_Display->greyTable);
    else
        DrawLandTile(WorldDrawTarget(), landId, px, py, clip);
}
