/*
 * Keeps copies of file chunks in one mapped file and finds them again through a hash index held in
 * ordinary memory. Find moves a hit to the front of the used list; Allocate takes space from the
 * free list and evicts from the used tail until something fits; Drop and eviction hand space back
 * through FreeSlot, which merges neighbours. A chunk is thus known in two places, its slot record
 * and its index node, and both must change together. Without a successful Create, cacheBase is
 * null and lookups find nothing.
 */
#include "shell/CDiskCache.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "shell/CApp.h"
#include "shell/ErrorBox.h"

// Each unit of "CacheSize" is 1,000,000 bytes with room for 4000 slot records.
static constexpr uint64_t kBytesPerUnit = 1000000;
static constexpr uint64_t kSlotsPerUnit = 4000;
static constexpr size_t kZeroBlock = 65536;

CDiskCache::CDiskCache() {
    buckets_.fill(-1);
}

CDiskCache::~CDiskCache() {
    Close();
}

// Real zero bytes rather than a sparse file: the disk space is taken now, not at a later write.
static void WriteZeros(const std::string& path, uint64_t bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;  // the mapping that follows reports the failure
    static const uint8_t zeros[kZeroBlock] = {};
    for (uint64_t left = bytes; left > 0;) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(left, kZeroBlock));
        if (std::fwrite(zeros, 1, n, f) != n) break;
        left -= n;
    }
    std::fclose(f);
}

bool CDiskCache::Create(const std::string& path, uint32_t units) {
    Close();
    units = std::clamp<uint32_t>(units, 1, kMaxUnits);
    uint64_t bytes = units * kBytesPerUnit;
    uint64_t count = units * kSlotsPerUnit;
    // One record more than count, because the header takes the place of the first. One unit gives
    // 4001 × 24 = 96,024 bytes of table and leaves 903,976 for data.
    uint64_t table = (count + 1) * sizeof(CacheSlot);

    pool_.reset(new (std::nothrow) ChunkNode[count]);
    if (!pool_) OutOfMemoryHandler();
    for (uint64_t i = 0; i < count; ++i)
        pool_[i].next = i + 1 < count ? static_cast<int32_t>(i + 1) : -1;
    freeNode_ = 0;

    WriteZeros(path, bytes);
    cacheFile = std::make_unique<CMappedFileRW>(path, bytes);
    uint8_t* base = cacheFile->Open();
    if (!base) {
        Close();
        return false;
    }
    cacheBase = base;
    cacheBytes = static_cast<uint32_t>(bytes);
    slotCount = static_cast<uint32_t>(count);
    slotTableBytes = static_cast<uint32_t>(table);
    dataAreaBytes = static_cast<uint32_t>(bytes - table);
    header = reinterpret_cast<CacheHeader*>(base);
    slots = reinterpret_cast<CacheSlot*>(base + sizeof(CacheSlot));

    *header = CacheHeader{kNoSlot, kNoSlot, 0, 0, 1, slotCount - 1};
    // Slot 0 describes the whole data area as the single free area; the remaining records are
    // chained as spares.
    slots[0] = CacheSlot{dataAreaBytes, 0, slotTableBytes, kNoSlot, kNoSlot, 0};
    for (uint32_t i = 1; i < slotCount; ++i)
        slots[i] = CacheSlot{0, 0, 0, i + 1 < slotCount ? i + 1 : kNoSlot, kNoSlot, 0};
    return true;
}

void CDiskCache::Close() {
    cacheFile.reset();
    // Only an opened cache has chunks in its buckets.
    if (pool_) buckets_.fill(-1);
    pool_.reset();
    freeNode_ = -1;
    // These pointed into the mapping just released. The null cacheBase is what Find, Allocate and
    // Drop test.
    header = nullptr;
    cacheBase = nullptr;
    slots = nullptr;
    slotTableBytes = dataAreaBytes = slotCount = cacheBytes = 0;
}

// Each file has 4096 buckets of its own, chosen by the low 12 bits of first. Records 904 and 5000
// of one file share a bucket, so the key is compared along the chain.
int32_t CDiskCache::FindNode(uint32_t fileId, uint32_t first) const {
    for (int32_t n = buckets_[Bucket(fileId, first)]; n >= 0; n = pool_[n].next)
        if (pool_[n].fileId == fileId && pool_[n].first == first) return n;
    return -1;
}

void CDiskCache::RemoveNode(int32_t node) {
    ChunkNode& n = pool_[node];
    if (n.prev >= 0)
        pool_[n.prev].next = n.next;
    else
        buckets_[Bucket(n.fileId, n.first)] = n.next;
    if (n.next >= 0) pool_[n.next].prev = n.prev;
    // next doubles as the free-node link, so it is overwritten only after the neighbours have been
    // joined.
    n.next = freeNode_;
    freeNode_ = node;
}

uint8_t* CDiskCache::Find(uint32_t fileId, uint32_t first) {
    if (!cacheBase) return nullptr;
    int32_t node = FindNode(fileId, first);
    if (node < 0) return nullptr;
    uint32_t slot = pool_[node].slot;
    if (header->usedHead != slot) {
        UnlinkUsed(slot);
        PushUsedFront(slot);
    }
    return cacheBase + slots[slot].offset;
}

// First fit: takes the area with the lowest offset that is large enough, not the tightest one.
uint32_t CDiskCache::FindFreeArea(uint32_t size) const {
    for (uint32_t s = header->freeHead; s != kNoSlot; s = slots[s].next)
        if (slots[s].size >= size) return s;
    return kNoSlot;
}

// Does not check whether the chunk is already cached, so callers try Find first; a second copy
// under the same key would hide the first one.
uint8_t* CDiskCache::Allocate(uint32_t fileId, uint32_t first, uint32_t size) {
    if (!cacheBase) return nullptr;
    uint32_t area;
    // Each eviction may merge free areas and release spare records, so the search starts again
    // from the beginning.
    for (;;) {
        area = FindFreeArea(size);
        // A larger area is split, which needs a spare record to describe the new slot.
        if (area != kNoSlot && (slots[area].size == size || header->spareHead != kNoSlot)) break;
        if (!EvictLeastRecent()) return nullptr;
    }
    uint32_t slot;
    if (slots[area].size == size) {
        UnlinkFree(area);
        slot = area;
    } else {
        slot = header->spareHead;
        header->spareHead = slots[slot].next;
        if (header->spareHead == kNoSlot) header->spareTail = kNoSlot;
        slots[slot].size = size;
        // The chunk is cut from the high end, so the remaining area keeps its offset and its place
        // in the list. Taking 1000 bytes from 903,976 at offset 96,024 puts the chunk at 999,000
        // and leaves 902,976.
        slots[slot].offset = slots[area].offset + slots[area].size - size;
        slots[area].size -= size;
    }
    PushUsedFront(slot);
    slots[slot].fileId = fileId;
    slots[slot].first = first;

    // Every used slot owns one node and the pool holds one per slot record.
    int32_t node = freeNode_;
    // Read before the node is overwritten, since next serves both the free chain and the bucket
    // chain.
    freeNode_ = pool_[node].next;
    int32_t& head = buckets_[Bucket(fileId, first)];
    pool_[node] = ChunkNode{fileId, first, slot, head, -1};
    if (head >= 0) pool_[head].prev = node;
    head = node;
    return cacheBase + slots[slot].offset;
}

void CDiskCache::Drop(uint32_t fileId, uint32_t first) {
    if (!cacheBase) return;
    int32_t node = FindNode(fileId, first);
    if (node < 0) return;
    uint32_t slot = pool_[node].slot;
    // Must precede FreeSlot, which reuses the next and prev fields for the free or spare list.
    UnlinkUsed(slot);
    RemoveNode(node);
    FreeSlot(slot);
}

bool CDiskCache::EvictLeastRecent() {
    uint32_t slot = header->usedTail;
    if (slot == kNoSlot) {
        ErrorBox(
            "Cache is entirely filled with versioned data.  Please increase your cache size, or "
            "buy an updated cd.",
            "Caching Error", 1);
        return false;
    }
    int32_t node = FindNode(slots[slot].fileId, slots[slot].first);
    if (node >= 0) RemoveNode(node);
    UnlinkUsed(slot);
    FreeSlot(slot);
    return true;
}

// Walks to the slot's place by offset, so only the two list neighbours can touch it. With free
// areas at 1000 (200 bytes) and 1300 (50 bytes), freeing 100 bytes at 1200 leaves one area at 1000
// of 350 bytes and two more spare records.
void CDiskCache::FreeSlot(uint32_t slot) {
    CacheSlot& s = slots[slot];
    uint32_t prev = kNoSlot;
    uint32_t next = header->freeHead;
    while (next != kNoSlot && slots[next].offset < s.offset) {
        prev = next;
        next = slots[next].next;
    }
    if (prev != kNoSlot && slots[prev].offset + slots[prev].size == s.offset) {
        slots[prev].size += s.size;
        PushSpare(slot);
        if (next != kNoSlot && slots[prev].offset + slots[prev].size == slots[next].offset) {
            slots[prev].size += slots[next].size;
            UnlinkFree(next);
            PushSpare(next);
        }
    } else if (next != kNoSlot && s.offset + s.size == slots[next].offset) {
        // The following area grows downwards and keeps its list position, as the area before it
        // still lies lower.
        slots[next].offset = s.offset;
        slots[next].size += s.size;
        PushSpare(slot);
    } else {
        s.prev = prev;
        s.next = next;
        if (prev != kNoSlot)
            slots[prev].next = slot;
        else
            header->freeHead = slot;
        if (next != kNoSlot)
            slots[next].prev = slot;
        else
            header->freeTail = slot;
    }
}

void CDiskCache::PushSpare(uint32_t slot) {
    slots[slot].size = 0;
    slots[slot].prev = kNoSlot;
    slots[slot].next = header->spareHead;
    header->spareHead = slot;
    if (header->spareTail == kNoSlot) header->spareTail = slot;
}

// head and tail must belong to the list that holds the slot. The slot's own links are left stale,
// so the caller has to put it into another list.
void CDiskCache::Unlink(uint32_t slot, uint32_t& head, uint32_t& tail) {
    CacheSlot& s = slots[slot];
    if (s.prev != kNoSlot)
        slots[s.prev].next = s.next;
    else
        head = s.next;
    if (s.next != kNoSlot)
        slots[s.next].prev = s.prev;
    else
        tail = s.prev;
}

void CDiskCache::UnlinkFree(uint32_t slot) {
    Unlink(slot, header->freeHead, header->freeTail);
}

void CDiskCache::UnlinkUsed(uint32_t slot) {
    Unlink(slot, header->usedHead, header->usedTail);
}

void CDiskCache::PushUsedFront(uint32_t slot) {
    CacheSlot& s = slots[slot];
    s.prev = kNoSlot;
    s.next = header->usedHead;
    if (header->usedHead != kNoSlot)
        slots[header->usedHead].prev = slot;
    else
        header->usedTail = slot;
    header->usedHead = slot;
}
