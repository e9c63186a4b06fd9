#pragma once
// The world view's state: the z cut (everything above the cut z hidden, drawn over black) and
// the roof over the player; and the searches for what lies under a point of the back buffer.
#include <cstdint>

#include "shell/Global.h"
#include "shell/Rect.h"
#include "world/CRenderObj.h"

constexpr int32_t kNoRoof = 127;

class CWorldView {
public:
    CWorldView() = default;

    // The topmost object under back-buffer point (x, y), or null; skipLand ignores land.
    CRenderObj* PickObject(int32_t x, int32_t y, bool skipLand) const;
    // Draws the world into a rectangle of the back buffer (its base moved by the ring offset):
    // every object whose box meets it, cell by cell in draw order.
    void DrawRect(const Rect& rect);
    // Finds the roof over the player after every change of the player's position: the lowest
    // roof connected to the one over the player hides every roof tile and all at or above it.
    void UpdateRoofCut();

    uint32_t zCutOn = 0;
    int32_t cutZ = 0;
    int32_t roofZ = 0;           // 127 when no roof is over the player; 0 before the world
    int32_t connectedRoofZ = 0;  // the lowest z of the connected roof, 127 when none
    // Set while the roof cut recomputes the cached answers of the translucency test.
    bool recomputingCull = false;
    // One byte per ring cell: the cells the roof search has been through.
    uint8_t visited[4096] = {};
};

extern Global<CWorldView> g_WorldView;

// The land tile under back-buffer point (x, y) whose box centre is nearest, or null.
CRenderObj* FindLandTileAt(int32_t x, int32_t y);
// Marks dirty every land tile whose land id, in its low 15 bits, is landArtId.
void InvalidateLandArt(uint32_t landArtId);
// Removes and inserts again every object in a cell (not a mobile) whose graphic plus frame
// offset is graphic, so that its box follows the new art.
void ReinsertStaticsWithArt(uint32_t graphic);

// The land diamond of a 44 x 44 tile picture, (u, v) from the box's top left.
bool LandDiamondHit(int32_t u, int32_t v);
