/*
 * Searches for a walkable path with an open list sorted by f, which is steps taken plus distance
 * to the goal. FindPath moves the first open node to the closed list, tests it against the goal
 * and lets ExpandNode offer its neighbours to AddChildNode. Nodes belong to the pool, and the
 * index finds a known position. When a shorter way to a closed node turns up, PropagateDown
 * carries the gain to its descendants.
 */
#include "world/CPathFinder.h"

#include <cmath>
#include <cstdlib>

#include "world/Heights.h"

Global<CPathFinder> g_PathFinder;

namespace {

constexpr int32_t kGoalHeightReach = 8;
constexpr size_t kStackReserve = 64;

// Slots fill from the front without gaps, so readers stop at the first null. A node is expanded
// once, with at most eight steps, so the slots suffice.
void AddChild(PathNode& parent, PathNode* child) {
    for (PathNode*& slot : parent.children) {
        if (!slot) {
            slot = child;
            return;
        }
    }
}

// The g of a step from p: one more than p's whole steps.
float StepG(const PathNode& p) {
    return static_cast<float>(static_cast<int32_t>(p.g) + 1);
}

}  // namespace

CPathFinder::CPathFinder() {
    stack_.reserve(kStackReserve);
}

// The pool reuses its memory, so every node pointer from an earlier search is void after this,
// including one returned by FindPath. The list heads and currentNode are cleared for that reason.
void CPathFinder::FreePathLists() {
    pool_.Reset();
    index_.Clear();
    stack_.clear();
    openList = PathNode{};
    closedList = PathNode{};
    currentNode = nullptr;
    active = 0;
}

// A diagonal step costs one, yet adds about 1.41 to this distance: a goal 10 tiles off diagonally
// gives 14.1 for 10 steps. The estimate can thus exceed the real cost, and closed nodes may later
// get a lower g.
float CPathFinder::DistanceToGoal(int32_t x, int32_t y, int32_t z) const {
    const float dx = static_cast<float>(x - goalX), dy = static_cast<float>(y - goalY),
                dz = static_cast<float>(z - goalZ);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Before the first member whose f is not lower: among equal f the newest comes first.
void CPathFinder::InsertOpen(PathNode* node) {
    PathNode* before = &openList;
    while (before->listNext && before->listNext->f < node->f) before = before->listNext;
    node->listNext = before->listNext;
    before->listNext = node;
}

PathNode* CPathFinder::FindPath(int32_t startX, int32_t startY, int32_t startZ, int32_t toX,
                                int32_t toY, int32_t toZ, int32_t nodeLimit, int32_t tolerance) {
    FreePathLists();
    expansions = 0;
    goalX = toX;
    goalY = toY;
    goalZ = toZ;
    PathNode* start = pool_.New();
    if (!start) return nullptr;
    start->x = startX;
    start->y = startY;
    start->z = startZ;
    start->h = start->f = DistanceToGoal(startX, startY, startZ);
    index_.Add(start);
    openList.listNext = start;

    while (PathNode* n = openList.listNext) {
        openList.listNext = n->listNext;
        n->listNext = closedList.listNext;
        closedList.listNext = n;
        n->closed = 1;
        // With a limit of 500 the 501st node taken ends the search, before it is tested against
        // the goal.
        if (++expansions > nodeLimit) return nullptr;
        if (std::abs(n->x - toX) <= tolerance && std::abs(n->y - toY) <= tolerance &&
            std::abs(n->z - toZ) <= kGoalHeightReach)
            return n;
        if (!ExpandNode(n)) return nullptr;
    }
    return nullptr;
}

bool CPathFinder::CanStepDiagonal(const PathNode& n, int32_t direction, const bool (&open)[8],
                                  int32_t& z) {
    // Only odd directions come here: 1 needs 0 and 2 open, and 7 needs 6 and, through the mask, 0.
    return open[direction - 1] && open[(direction + 1) & 7] &&
           CanWalk(n.x + kStepX[direction], n.y + kStepY[direction], n.z, direction, z);
}

bool CPathFinder::ExpandNode(PathNode* n) {
    // The straight steps first: a diagonal needs the two beside it.
    bool open[8] = {};
    int32_t straightZ[8] = {};
    for (int32_t d = 0; d < 8; d += 2)
        open[d] = CanWalk(n->x + kStepX[d], n->y + kStepY[d], n->z, d, straightZ[d]);
    for (int32_t d = 0; d < 8; ++d) {
        int32_t z = straightZ[d];
        const bool possible = (d & 1) ? CanStepDiagonal(*n, d, open, z) : open[d];
        // False means that the pool has no memory left, and it ends the whole search.
        if (possible && !AddChildNode(n, n->x + kStepX[d], n->y + kStepY[d], z)) return false;
    }
    return true;
}

bool CPathFinder::AddChildNode(PathNode* parent, int32_t x, int32_t y, int32_t z) {
    const float g = StepG(*parent);
    // The height is part of the key, so two levels of one tile are separate nodes.
    if (PathNode* known = index_.Find(x, y, z)) {
        // Linked even when this way is no shorter, so that a later gain of the parent can still
        // reach the node.
        AddChild(*parent, known);
        if (g < known->g) {
            known->parent = parent;
            known->g = g;
            known->f = known->h + g;
            // An open node keeps its place in the open list.
            if (known->closed) PropagateDown(known);
        }
        return true;
    }
    PathNode* node = pool_.New();
    if (!node) return false;
    node->parent = parent;
    node->x = x;
    node->y = y;
    node->z = z;
    node->g = g;
    node->h = DistanceToGoal(x, y, z);
    node->f = g + node->h;
    index_.Add(node);
    InsertOpen(node);
    AddChild(*parent, node);
    return true;
}

// Needed for closed nodes only, as an open one has no children yet. If q drops from 6 to 4, a
// child at 7 becomes 5 and is pushed so that its own children are checked.
void CPathFinder::PropagateDown(PathNode* q) {
    const float g = StepG(*q);
    for (PathNode* c : q->children) {
        if (!c) break;
        if (g < c->g) {
            c->parent = q;
            c->g = g;
            c->f = c->h + g;
            stack_.push_back(c);
        }
    }
    // Each push lowers a g by at least one whole step, so this ends.
    while (!stack_.empty()) {
        PathNode* p = stack_.back();
        stack_.pop_back();
        for (PathNode* c : p->children) {
            if (!c) break;
            if (p->g + 1 < c->g) {
                c->parent = p;
                c->g = p->g + 1;
                c->f = c->h + c->g;
                stack_.push_back(c);
            }
        }
    }
}

void CPathFinder::ReversePath(PathNode* reached) {
    // The reached node keeps a null next, which marks the end of the path for the follower.
    for (PathNode* n = reached; n && n->parent; n = n->parent) n->parent->next = n;
}
