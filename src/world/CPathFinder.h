#pragma once
// The path finder: a best-first search over the tiles around the player whose neighbour test is
// the walking rule, and the path that the player then follows one walk request at a time.
#include <cstdint>
#include <vector>

#include "shell/Global.h"
#include "world/CPathFinderNodes.h"

constexpr int32_t kPathNodeLimit = 500;        // a clicked goal or the server's path
constexpr int32_t kFollowPathNodeLimit = 100;  // following a mobile
constexpr int32_t kPathfindThrottle = 20;

class CPathFinder {
public:
    CPathFinder();
    CPathFinder(const CPathFinder&) = delete;
    CPathFinder& operator=(const CPathFinder&) = delete;

    // Searches from the start to within tolerance tiles of the goal in x and y and 8 in z,
    // taking at most nodeLimit nodes from the open list; the node reached, or null. The
    // previous search is freed first, and with it any path being followed.
    PathNode* FindPath(int32_t startX, int32_t startY, int32_t startZ, int32_t goalX, int32_t goalY,
                       int32_t goalZ, int32_t nodeLimit, int32_t tolerance);
    // Frees every node of the last search; no path is followed any more.
    void FreePathLists();
    // From the node reached, links each node to the next one, so that next runs from the start.
    static void ReversePath(PathNode* reached);
    // Follows the path that reached this node, from its start, facing the player's way.
    void TakePath(PathNode* reached);
    // Once per frame tick: one walk request along the path while the walker keeps up.
    void FollowPathStep();
    // The server's path message: only every 19th call from the start, then every 20th, searches.
    void PathfindTo(int32_t x, int32_t y, int32_t z);

    PathNode openList;                // a head node: openList.listNext is the lowest f
    PathNode closedList;              // a head node, newest first
    PathNode* currentNode = nullptr;  // the path node the player stands on or walks from
    uint32_t active = 0;
    int32_t expansions = 0;
    int32_t goalX = 0, goalY = 0, goalZ = 0;
    int32_t pathfindCountdown = kPathfindThrottle;

private:
    bool ExpandNode(PathNode* n);
    // A diagonal step from n needs its tile and, open[] says, both straight steps beside it.
    static bool CanStepDiagonal(const PathNode& n, int32_t direction, const bool (&open)[8],
                                int32_t& z);
    bool AddChildNode(PathNode* parent, int32_t x, int32_t y, int32_t z);
    void PropagateDown(PathNode* q);
    float DistanceToGoal(int32_t x, int32_t y, int32_t z) const;
    void InsertOpen(PathNode* node);

    std::vector<PathNode*> stack_;  // nodes whose improved g goes on to their children
    PathNodePool pool_;
    PathNodeIndex index_;
};

extern Global<CPathFinder> g_PathFinder;
