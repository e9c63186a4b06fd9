// Entry lookups per second: straight from a mapped file, through the disk cache (every entry
// already cached), and a plain array of index records for comparison.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/IndexedFile.h"

namespace {

// Looks up the same 16,384 entries in the same scattered order in three ways and reports lookups
// per second. The first two go through CDataFiles, with the file pair in the program folder or in
// the CD folder, and share RunLookups; the third works out pointers from index records in memory.
// Writing, opening and filling the cache all come before the timed loop.
constexpr uint32_t kEntries = 16384;
constexpr uint32_t kEntryBytes = 32;

std::vector<fixtures::IndexEntry> Entries() {
    std::vector<fixtures::IndexEntry> entries;
    for (uint32_t i = 0; i < kEntries; ++i)
        entries.push_back(fixtures::IndexEntry::Of(fixtures::Pattern(kEntryBytes, uint8_t(i)), i));
    return entries;
}

// Visits the entries in a scattered order, as the art of a screen does.
uint32_t Scatter(uint64_t i) {
    // The mask acts as a modulo only because kEntries is a power of two. As 7919 is odd, 16,384
    // calls in a row reach each entry exactly once: 0, 7919, 15838, 7373 and so on.
    return static_cast<uint32_t>(i * 7919) & (kEntries - 1);
}

void RunLookups(benchmark::State& state, CDataFiles& files) {
    uint64_t i = 0;
    for (auto _ : state) {
        uint32_t length, extra;
        benchmark::DoNotOptimize(files.GetEntry(3, 4, Scatter(i++), length, extra));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_GetEntryDirect(benchmark::State& state) {
    fixtures::DataFilesEnvironment env;
    fixtures::WriteMinimalDataFiles(env.ProgramFolder());
    fixtures::WriteIndexedPair(env.ProgramFolder(), "artidx.mul", "art.mul", Entries());
    RunLookups(state, env.Open());
}
BENCHMARK(BM_GetEntryDirect);

void BM_GetEntryCached(benchmark::State& state) {
    fixtures::DataFilesEnvironment env(false, 2);
    fixtures::WriteMinimalDataFiles(env.ProgramFolder(), env.CdFolder(), {"artidx.mul", "art.mul"});
    fixtures::WriteIndexedPair(env.CdFolder(), "artidx.mul", "art.mul", Entries());
    CDataFiles& files = env.Open();
    // Touches each entry once, with the same first two arguments as RunLookups, so that the timed
    // lookups find it cached.
    for (uint32_t i = 0; i < kEntries; ++i) {
        uint32_t length, extra;
        files.GetEntry(3, 4, i, length, extra);
    }
    RunLookups(state, files);
}
BENCHMARK(BM_GetEntryCached);

void BM_ArrayLookup(benchmark::State& state) {
    fixtures::IndexedPairBytes pair = fixtures::BuildIndexedPair(Entries());
    std::vector<IndexRecord> records(kEntries);
    std::memcpy(records.data(), pair.index.data(), pair.index.size());
    const uint8_t* base = reinterpret_cast<const uint8_t*>(pair.data.data());
    uint64_t i = 0;
    for (auto _ : state) {
        const IndexRecord& r = records[Scatter(i++)];
        // A negative offset gives a null pointer instead of an address, so the yardstick includes
        // that test as well.
        benchmark::DoNotOptimize(r.offset < 0 ? nullptr : base + r.offset);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ArrayLookup);

}  // namespace
