/*
 * Provides node storage and position lookup for a search. The pool hands out nodes in sequence
 * from fixed blocks, and the index is a hash table with linear probing that refers to them without
 * owning them.
 */
#include "world/CPathFinderNodes.h"

#include <algorithm>
#include <new>

#include "shell/ErrorBox.h"

namespace {

constexpr size_t kFirstSlots = 1024;

}  // namespace

PathNode* PathNodePool::New() {
    // With 512 nodes used this gives block 1, slot 0. Blocks never move, so node pointers survive
    // growth of the vector.
    const size_t block = used_ / kBlockNodes;
    if (block == blocks_.size()) {
        std::unique_ptr<PathNode[]> nodes(new (std::nothrow) PathNode[kBlockNodes]);
        if (!nodes) {
            ErrorBox("Failed to calloc memory.", "Oops.", 0);
            return nullptr;
        }
        blocks_.push_back(std::move(nodes));
    }
    PathNode* node = &blocks_[block][used_ % kBlockNodes];
    *node = PathNode{};
    ++used_;
    return node;
}

size_t PathNodeIndex::Home(int32_t x, int32_t y, int32_t z) const {
    const uint32_t hash = static_cast<uint32_t>(x) * 73856093u ^
                          static_cast<uint32_t>(y) * 19349663u ^
                          static_cast<uint32_t>(z) * 83492791u;
    // The mask works only because the table length is a power of two.
    return hash & (slots_.size() - 1);
}

PathNode* PathNodeIndex::Find(int32_t x, int32_t y, int32_t z) const {
    // An empty table has no slot to probe.
    if (slots_.empty()) return nullptr;
    for (size_t i = Home(x, y, z);; i = (i + 1) & (slots_.size() - 1)) {
        PathNode* node = slots_[i];
        if (!node) return nullptr;
        if (node->x == x && node->y == y && node->z == z) return node;
    }
}

void PathNodeIndex::Add(PathNode* node) {
    // At most half full, so that every probe ends at an empty slot soon.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    // Computed after Grow, since the home slot depends on the table length.
    size_t i = Home(node->x, node->y, node->z);
    while (slots_[i]) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = node;
    ++count_;
}

void PathNodeIndex::Clear() {
    std::fill(slots_.begin(), slots_.end(), nullptr);
    count_ = 0;
}

void PathNodeIndex::Grow() {
    std::vector<PathNode*> old(std::max(kFirstSlots, slots_.size() * 2), nullptr);
    old.swap(slots_);
    // Add counts each node again while rehashing it.
    count_ = 0;
    for (PathNode* node : old)
        if (node) Add(node);
}
