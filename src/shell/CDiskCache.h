#pragma once
// The disk cache cache.vn: chunks of the data files that are read from the CD-ROM, kept in a
// file mapped read-write and rebuilt empty at every start. The file begins with a slot table
// (a header record and slotCount slot records of 24 bytes); the rest is the data area. Every
// slot record is in exactly one list: used (cached chunks, most recently used first), free
// (unused areas of the data area by offset, never two adjacent) or spare (describing nothing).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/CMappedFile.h"

constexpr uint32_t kNoSlot = 0xFFFFFFFF;

struct CacheHeader {
    uint32_t usedHead, usedTail;
    uint32_t freeHead, freeTail;
    uint32_t spareHead, spareTail;
};

struct CacheSlot {
    uint32_t size;    // bytes of the data area that the slot covers
    uint32_t fileId;  // data file of the cached chunk
    uint32_t offset;  // from the start of cache.vn
    uint32_t next, prev;
    uint32_t first;  // first record of the chunk, or the entry index
};

class CDiskCache {
public:
    static constexpr uint32_t kFileCount = 17;
    // Units of "CacheSize" above this would not fit the slot table's 32-bit offsets.
    static constexpr uint32_t kMaxUnits = 4294;

    CDiskCache();
    ~CDiskCache();
    CDiskCache(const CDiskCache&) = delete;
    CDiskCache& operator=(const CDiskCache&) = delete;

    // Builds a cache of units × 1,000,000 bytes in path (units clamped to 1 .. kMaxUnits):
    // writes the file full of zeros, maps it and makes the whole data area one free area.
    // False, with no cache, when the file cannot be made or mapped.
    bool Create(const std::string& path, uint32_t units);
    void Close();
    bool IsOpen() const { return cacheBase != nullptr; }

    // The bytes of chunk (fileId, first), which becomes the most recently used; null when the
    // chunk is not cached.
    uint8_t* Find(uint32_t fileId, uint32_t first);
    // A new slot of size bytes holding chunk (fileId, first), most recently used. Evicts the
    // least recently used chunks until it fits, and ends the program when the cache holds
    // nothing more to evict. Every pointer given out earlier may die here.
    uint8_t* Allocate(uint32_t fileId, uint32_t first, uint32_t size);
    // Forgets chunk (fileId, first) when it is cached.
    void Drop(uint32_t fileId, uint32_t first);

    // The geometry and the mapped slot table; read by tests that check the lists.
    std::unique_ptr<CMappedFileRW> cacheFile;
    uint32_t slotRecordSize = sizeof(CacheSlot);
    uint32_t slotTableBytes = 0;
    uint32_t dataAreaBytes = 0;
    uint32_t slotCount = 0;
    uint32_t cacheBytes = 0;
    CacheHeader* header = nullptr;
    uint8_t* cacheBase = nullptr;
    CacheSlot* slots = nullptr;

private:
    static constexpr uint32_t kBucketsPerFile = 4096;

    // A cached chunk in the chunk index; linked by pool positions, -1 at the ends.
    struct ChunkNode {
        uint32_t fileId, first, slot;
        int32_t next, prev;
    };

    static uint32_t Bucket(uint32_t fileId, uint32_t first) {
        return fileId * kBucketsPerFile + (first & (kBucketsPerFile - 1));
    }
    int32_t FindNode(uint32_t fileId, uint32_t first) const;
    void RemoveNode(int32_t node);
    bool EvictLeastRecent();
    uint32_t FindFreeArea(uint32_t size) const;
    void FreeSlot(uint32_t slot);
    void PushSpare(uint32_t slot);
    void Unlink(uint32_t slot, uint32_t& head, uint32_t& tail);
    void UnlinkFree(uint32_t slot);
    void UnlinkUsed(uint32_t slot);
    void PushUsedFront(uint32_t slot);

    std::array<int32_t, kFileCount * kBucketsPerFile> buckets_;
    std::unique_ptr<ChunkNode[]> pool_;
    int32_t freeNode_ = -1;
};
