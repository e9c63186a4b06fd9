#pragma once
// The nodes of a path search and where they live: a pool of blocks that one search fills and
// the next one reuses, and an index by position, so that a search allocates nothing once the
// pool has grown to the largest search seen and finds a known tile without walking the lists.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

constexpr int32_t kPathChildren = 8;

struct PathNode {
    float f = 0;  // g + h, the open list's sort key
    float h = 0;  // straight-line distance to the goal, z counted like x and y
    float g = 0;  // steps from the start
    int32_t x = 0, y = 0, z = 0;
    int32_t direction = 0;       // the direction the player faces on this node while following
    PathNode* parent = nullptr;  // the node it was reached from; null for the start
    PathNode* next = nullptr;    // the following node of a path that was taken
    PathNode* children[kPathChildren] = {};
    PathNode* listNext = nullptr;  // the link of the open or the closed list
    uint8_t closed = 0;            // in the closed list
};

class PathNodePool {
public:
    // A zero-filled node; null, after telling the player, when memory runs out.
    PathNode* New();
    // Every node handed out is free again; the blocks stay for the next search.
    void Reset() { used_ = 0; }

private:
    static constexpr size_t kBlockNodes = 512;
    std::vector<std::unique_ptr<PathNode[]>> blocks_;
    size_t used_ = 0;
};

// The nodes of one search by their tile; a tile's node is unique across the open and the
// closed list.
class PathNodeIndex {
public:
    PathNode* Find(int32_t x, int32_t y, int32_t z) const;
    void Add(PathNode* node);
    void Clear();

private:
    size_t Home(int32_t x, int32_t y, int32_t z) const;
    void Grow();

    std::vector<PathNode*> slots_;  // open addressing, a power of two long
    size_t count_ = 0;
};
