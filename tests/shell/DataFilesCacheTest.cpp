#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/RecordFile.h"
#include "shell/CDiskCache.h"
#include "support/TempFolder.h"

namespace {

using fixtures::IndexEntry;

// Walks one list from its head, checking the back links; the slot records in list order.
std::vector<uint32_t> WalkList(const CDiskCache& c, uint32_t head, uint32_t tail, bool linked) {
    std::vector<uint32_t> order;
    uint32_t prev = kNoSlot;
    for (uint32_t s = head; s != kNoSlot; s = c.slots[s].next) {
        EXPECT_LT(s, c.slotCount);
        if (s >= c.slotCount || order.size() > c.slotCount) break;
        if (linked) {
            EXPECT_EQ(c.slots[s].prev, prev);
        }
        order.push_back(s);
        prev = s;
    }
    EXPECT_EQ(prev, tail);
    return order;
}

// The lists partition the slot records; used and free areas tile the data area exactly; the
// free list is sorted by offset with no two areas touching.
void ExpectListInvariants(const CDiskCache& c) {
    std::vector<uint32_t> used = WalkList(c, c.header->usedHead, c.header->usedTail, true);
    std::vector<uint32_t> free = WalkList(c, c.header->freeHead, c.header->freeTail, true);
    std::vector<uint32_t> spare = WalkList(c, c.header->spareHead, c.header->spareTail, false);
    std::vector<int> seen(c.slotCount, 0);
    for (const auto* list : {&used, &free, &spare})
        for (uint32_t s : *list) ++seen[s];
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));

    for (size_t i = 1; i < free.size(); ++i)
        EXPECT_LT(c.slots[free[i - 1]].offset + c.slots[free[i - 1]].size, c.slots[free[i]].offset);
    std::vector<std::pair<uint32_t, uint32_t>> areas;
    for (const auto* list : {&used, &free})
        for (uint32_t s : *list) areas.emplace_back(c.slots[s].offset, c.slots[s].size);
    std::sort(areas.begin(), areas.end());
    uint64_t at = c.slotTableBytes;
    for (auto [offset, size] : areas) {
        EXPECT_EQ(offset, at);
        EXPECT_GT(size, 0u);
        at = uint64_t(offset) + size;
    }
    EXPECT_EQ(at, c.cacheBytes);
}

uint32_t ListLength(const CDiskCache& c, uint32_t head) {
    uint32_t n = 0;
    for (uint32_t s = head; s != kNoSlot; s = c.slots[s].next) ++n;
    return n;
}

struct DiskCacheTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(cache.Create(dir.File("cache.vn"), 1)); }
    // (fileId, first) of the used list from most to least recently used.
    std::vector<std::pair<uint32_t, uint32_t>> UsedOrder() const {
        std::vector<std::pair<uint32_t, uint32_t>> order;
        for (uint32_t s = cache.header->usedHead; s != kNoSlot; s = cache.slots[s].next)
            order.emplace_back(cache.slots[s].fileId, cache.slots[s].first);
        return order;
    }
    TempFolder dir;
    CDiskCache cache;
};

TEST_F(DiskCacheTest, GeometryOfOneUnit) {
    EXPECT_EQ(cache.slotCount, 4000u);
    EXPECT_EQ(cache.slotTableBytes, 96024u);
    EXPECT_EQ(cache.dataAreaBytes, 903976u);
    EXPECT_EQ(cache.cacheBytes, 1000000u);
    EXPECT_EQ(std::filesystem::file_size(dir.File("cache.vn")), 1000000u);
    EXPECT_EQ(cache.header->usedHead, kNoSlot);
    EXPECT_EQ(cache.header->usedTail, kNoSlot);
    EXPECT_EQ(cache.header->freeHead, 0u);
    EXPECT_EQ(cache.header->freeTail, 0u);
    EXPECT_EQ(cache.header->spareHead, 1u);
    EXPECT_EQ(cache.header->spareTail, 3999u);
    EXPECT_EQ(cache.slots[0].offset, 96024u);
    EXPECT_EQ(cache.slots[0].size, 903976u);
    ExpectListInvariants(cache);
}

TEST_F(DiskCacheTest, SlotsAreCutFromTheTopOfTheFirstFittingArea) {
    EXPECT_EQ(cache.Allocate(4, 10, 300000), cache.cacheBase + 700000);
    EXPECT_EQ(cache.Allocate(4, 11, 300000), cache.cacheBase + 400000);
    EXPECT_EQ(cache.slots[0].size, 903976u - 600000u);
    ExpectListInvariants(cache);
}

TEST_F(DiskCacheTest, EvictsTheLeastRecentlyUsedChunkAfterTouches) {
    uint8_t* a = cache.Allocate(4, 1, 300000);  // [700000, 1000000)
    cache.Allocate(4, 2, 300000);               // [400000, 700000)
    cache.Allocate(4, 3, 300000);               // [100000, 400000)
    EXPECT_EQ(cache.Find(4, 1), a);             // 1 becomes the most recent; 2 is oldest

    // 3,976 bytes are left, so the next chunk evicts 2 and takes its place exactly.
    EXPECT_EQ(cache.Allocate(6, 4, 300000), cache.cacheBase + 400000);
    using P = std::pair<uint32_t, uint32_t>;
    EXPECT_EQ(UsedOrder(), (std::vector<P>{{6, 4}, {4, 1}, {4, 3}}));
    EXPECT_EQ(cache.Allocate(6, 5, 300000), cache.cacheBase + 100000);
    EXPECT_EQ(UsedOrder(), (std::vector<P>{{6, 5}, {6, 4}, {4, 1}}));
    EXPECT_EQ(cache.Find(4, 2), nullptr);
    EXPECT_EQ(cache.Find(4, 3), nullptr);
    ExpectListInvariants(cache);
}

TEST_F(DiskCacheTest, FreeingBetweenTwoFreeAreasMergesAllThree) {
    cache.Allocate(4, 1, 300000);  // slot record 1 at [700000, 1000000)
    cache.Allocate(4, 2, 300000);  // record 2 at [400000, 700000)
    cache.Allocate(4, 3, 300000);  // record 3 at [100000, 400000)
    cache.Drop(4, 2);              // a second free area above chunk 3
    ASSERT_EQ(ListLength(cache, cache.header->freeHead), 2u);
    ASSERT_EQ(ListLength(cache, cache.header->spareHead), 3996u);

    cache.Drop(4, 3);
    EXPECT_EQ(ListLength(cache, cache.header->freeHead), 1u);
    EXPECT_EQ(cache.slots[cache.header->freeHead].offset, 96024u);
    EXPECT_EQ(cache.slots[cache.header->freeHead].size, 603976u);
    EXPECT_EQ(ListLength(cache, cache.header->spareHead), 3998u);
    // Both records went to the front of the spare list: the lower area's, then the upper's.
    EXPECT_EQ(cache.header->spareHead, 2u);
    EXPECT_EQ(cache.slots[2].next, 3u);
    EXPECT_EQ(cache.slots[3].next, 4u);
    ExpectListInvariants(cache);
}

TEST_F(DiskCacheTest, RunningOutOfSpareRecordsEvictsToReleaseOne) {
    // 3999 one-byte chunks take every spare record, from the top of the data area down.
    for (uint32_t i = 0; i < 3999; ++i) cache.Allocate(4, i, 1);
    ASSERT_EQ(cache.header->spareHead, kNoSlot);
    // The oldest chunk frees an area of its own, the next one merges into it and releases a
    // record, and the new chunk is cut from the top of the big area.
    EXPECT_EQ(cache.Allocate(4, 5000, 1), cache.cacheBase + 996000);
    EXPECT_EQ(cache.Find(4, 0), nullptr);
    EXPECT_EQ(cache.Find(4, 1), nullptr);
    EXPECT_NE(cache.Find(4, 2), nullptr);
    EXPECT_EQ(ListLength(cache, cache.header->usedHead), 3998u);
    ExpectListInvariants(cache);
}

TEST_F(DiskCacheTest, DroppingAChunkThatIsNotCachedChangesNothing) {
    cache.Allocate(4, 1, 1000);
    cache.Drop(4, 2);
    cache.Drop(6, 1);
    EXPECT_EQ(ListLength(cache, cache.header->usedHead), 1u);
}

TEST_F(DiskCacheTest, RequestLargerThanTheDataAreaEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    cache.Allocate(4, 1, 5000);
    EXPECT_EXIT(cache.Allocate(4, 2, 903977), ::testing::ExitedWithCode(1),
                fixtures::MessageBoxPattern(
                    "Caching Error",
                    "Cache is entirely filled with versioned data.  Please increase your cache "
                    "size, or buy an updated cd."));
}

TEST_F(DiskCacheTest, RequestOfTheWholeDataAreaEvictsEverythingAndFits) {
    cache.Allocate(4, 1, 5000);
    cache.Allocate(4, 2, 5000);
    EXPECT_EQ(cache.Allocate(4, 3, 903976), cache.cacheBase + 96024);
    EXPECT_EQ(ListLength(cache, cache.header->usedHead), 1u);
    EXPECT_EQ(cache.header->freeHead, kNoSlot);
    ExpectListInvariants(cache);
}

// Through the data-file layer: every file on the CD, so records, index chunks and entries all
// share the one-unit cache and evict each other.
TEST(DataFilesCache, RandomUseKeepsTheListsAndTheContentsRight) {
    fixtures::DataFilesEnvironment env(false, 1);
    std::vector<std::string> all;
    for (const DataFileRow& row : kDataFileTable) all.push_back(row.name);
    fixtures::WriteMinimalDataFiles(env.ProgramFolder(), env.CdFolder(), all);

    const uint32_t kBlocks = 300, kEntries = 5000;
    std::vector<std::string> blocks;
    for (uint32_t i = 0; i < kBlocks; ++i) blocks.push_back(fixtures::Pattern(196, uint8_t(i)));
    fixtures::WriteRecordFile(env.CdFolder(), "map0.mul", 196, blocks);
    std::mt19937 rng(20240611);
    std::vector<IndexEntry> entries;
    std::vector<std::string> expected(kEntries);
    for (uint32_t i = 0; i < kEntries; ++i) {
        if (i % 7 == 3) {
            entries.push_back(IndexEntry::Absent(i));
            continue;
        }
        // Mostly small entries, a few large ones that flush much of the cache at once.
        uint32_t size = i % 250 == 17 ? 100000 + rng() % 200000
                        : i % 5 == 0  ? 300 + rng() % 4700
                                      : 1 + rng() % 300;
        expected[i] = fixtures::Pattern(size, uint8_t(i * 13));
        entries.push_back(IndexEntry::Of(expected[i], i));
    }
    fixtures::WriteIndexedPair(env.CdFolder(), "artidx.mul", "art.mul", entries);
    CDataFiles& files = env.Open();

    for (int step = 0; step < 4000; ++step) {
        uint32_t pick = rng() % 10;
        if (pick < 3) {
            uint32_t block = rng() % (kBlocks + 5);
            const uint8_t* p = files.GetRecord(0, block);
            if (block >= kBlocks) {
                EXPECT_EQ(p, nullptr);
            } else {
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), 196), blocks[block]);
            }
        } else if (pick < 9) {
            uint32_t index = rng() % (kEntries + 10);
            uint32_t length = 99, extra = 99;
            const uint8_t* p = files.GetEntry(3, 4, index, length, extra);
            if (index >= kEntries || expected[index].empty()) {
                EXPECT_EQ(p, nullptr);
                EXPECT_EQ(length, 0u);
            } else {
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(extra, index);
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), length), expected[index]);
            }
        } else {
            uint32_t fileId = (rng() % 2) ? 4 : 3;
            files.Invalidate(fileId, rng() % kEntries);
        }
        ExpectListInvariants(files.cache);
        if (HasFailure()) FAIL() << "after step " << step;
    }
}

// Loading an entry may evict the chunk that holds its own index record.
TEST(DataFilesCache, EntryIsRightWhenLoadingItEvictsItsIndexChunk) {
    fixtures::DataFilesEnvironment env(false, 1);
    fixtures::WriteMinimalDataFiles(env.ProgramFolder(), env.CdFolder(), {"artidx.mul", "art.mul"});
    std::string big = fixtures::Pattern(900000, 7);
    fixtures::WriteIndexedPair(
        env.CdFolder(), "artidx.mul", "art.mul",
        {IndexEntry::Of(fixtures::Pattern(800000, 1), 11), IndexEntry::Of(big, 0x12345678)});
    CDataFiles& files = env.Open();
    uint32_t length = 0, extra = 0;
    ASSERT_NE(files.GetEntry(3, 4, 0, length, extra), nullptr);
    // 49,152 bytes of index chunk + 800,000 leave too little: both older chunks go.
    const uint8_t* p = files.GetEntry(3, 4, 1, length, extra);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(length, 900000u);
    EXPECT_EQ(extra, 0x12345678u);
    EXPECT_TRUE(std::equal(big.begin(), big.end(), reinterpret_cast<const char*>(p)));
    EXPECT_EQ(ListLength(files.cache, files.cache.header->usedHead), 1u);
}

}  // namespace
