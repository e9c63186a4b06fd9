#pragma once
// Pools of the most numerous objects: blocks of objects allocated together and never given
// back, so that walking across the map does not reach the general allocator once per object.
// A new block's first object is handed out and the others join the free list in their order;
// a released object goes back to the head of the free list.
#include <cstdint>
#include <vector>

template <class T, T* T::*FreeLink, int32_t BlockSize>
class ObjectPool {
public:
    // An object for the caller to initialise.
    T* Take() {
        if (!free_) {
            T* block = new T[BlockSize];
            blocks_.push_back(block);
            for (int32_t i = BlockSize - 1; i >= 1; --i) Give(&block[i]);
            return &block[0];
        }
        T* object = free_;
        free_ = object->*FreeLink;
        return object;
    }
    // Back to the head of the free list.
    void Give(T* object) {
        object->*FreeLink = free_;
        free_ = object;
    }
    T* FreeHead() const { return free_; }
    int32_t BlockCount() const { return static_cast<int32_t>(blocks_.size()); }

private:
    T* free_ = nullptr;
    // Never destroyed, like the blocks it lists.
    std::vector<T*>& blocks_ = *new std::vector<T*>;
};
