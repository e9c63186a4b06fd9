// Following a found path: the player turns to each node's direction and then steps, one walk
// request per frame tick, while the walker is no more than two steps behind.
#include <cstdio>

#include "shell/CApp.h"
#include "world/CPathFinder.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorldMap.h"
#include "world/Heights.h"

namespace {

constexpr int32_t kFollowPausePending = 3;

// The direction whose unit step is (dx, dy); -1 for none.
int32_t DirectionOfStep(int32_t dx, int32_t dy) {
    for (int32_t d = 0; d < 8; ++d)
        if (kStepX[d] == dx && kStepY[d] == dy) return d;
    return -1;
}

void ShowOverPlayer(const char* text) {
    g_Player->AddOverheadText(text, 0, 0, nullptr);
}

}  // namespace

void CPathFinder::TakePath(PathNode* reached) {
    if (!reached) return;
    active = 1;
    ReversePath(reached);
    PathNode* start = reached;
    while (start->parent) start = start->parent;
    currentNode = start;
    // The walker's own facing (the low 3 bits), so that a request in it is a move, not a turn.
    start->direction = g_Player ? g_Player->direction & 7 : 0;
}

void CPathFinder::FollowPathStep() {
    if (!active || !g_Walker.Exists() || g_Walker->pending >= kFollowPausePending) return;
    const PathNode* n = currentNode;
    PathNode* m = n ? n->next : nullptr;
    if (!m) {
        FreePathLists();
        return;
    }
    const int32_t d = DirectionOfStep(m->x - n->x, m->y - n->y);
    // Facing m's way already: the request in it moves the player onto m.
    if (d == n->direction) currentNode = m;
    currentNode->direction = d;
    if (d == -1) return;
    g_Walker->RequestWalk(d + 1);
}

void CPathFinder::PathfindTo(int32_t x, int32_t y, int32_t z) {
    if (--pathfindCountdown > 1) return;
    pathfindCountdown = kPathfindThrottle;
    if (!g_Player) return;
    char text[64];
    std::snprintf(text, sizeof text, "%d %d %d", x, y, z);
    ShowOverPlayer(text);
    const bool map = g_WorldMap.Exists();
    PathNode* reached =
        FindPath(map ? g_WorldMap->centreX : g_Player->x, map ? g_WorldMap->centreY : g_Player->y,
                 map ? g_WorldMap->centreZ : g_Player->z, x, y, z, kPathNodeLimit, 1);
    if (!reached) return;
    TakePath(reached);
    std::snprintf(text, sizeof text, "Pathfinding to %d, %d, %d.", x, y, z);
    ShowOverPlayer(text);
}
