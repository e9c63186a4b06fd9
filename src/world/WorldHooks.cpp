/*
 * Supplies the default hook functions, which forward to the walker or the map while it exists and
 * otherwise do nothing or return 0.
 */
#include "world/WorldHooks.h"

#include "world/CWalker.h"
#include "world/CWorldMap.h"

WorldHooks g_WorldHooks;

void WalkerRequestWalk(int32_t directionPlusOne) {
    if (g_Walker.Exists()) g_Walker->RequestWalk(directionPlusOne);
}

uint32_t WalkerLastRequestTime() {
    return g_Walker.Exists() ? g_Walker->LastRequestTime() : 0;
}

void WalkerAdvanceAnimation() {
    if (g_Walker.Exists()) ++g_Walker->animationCounter;
}

int32_t MapLandHeight(int32_t x, int32_t y) {
    return g_WorldMap.Exists() ? g_WorldMap->ReadCell(x, y).z : 0;
}
