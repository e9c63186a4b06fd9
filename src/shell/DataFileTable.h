#pragma once
// The game's data files by file id: the map blocks, then each index file followed by its data
// file. Fixed-size records are cached in chunks; variable-length entries one by one.
#include <cstdint>

constexpr uint32_t kDataFileCount = 17;
constexpr int32_t kVariableLength = -1;

struct DataFileRow {
    uint32_t fileId;
    uint32_t recordsPerChunk;
    int32_t recordSize;  // kVariableLength for the data file of an index/data pair
    const char* name;
};

inline constexpr DataFileRow kDataFileTable[kDataFileCount] = {
    {0, 1, 196, "map0.mul"},
    {1, 4096, 12, "staidx0.mul"},
    {2, 1, kVariableLength, "statics0.mul"},
    {3, 4096, 12, "artidx.mul"},
    {4, 1, kVariableLength, "art.mul"},
    {5, 4096, 12, "anim.idx"},
    {6, 1, kVariableLength, "anim.mul"},
    {7, 4096, 12, "soundidx.mul"},
    {8, 1, kVariableLength, "sound.mul"},
    {9, 4096, 12, "texidx.mul"},
    {10, 1, kVariableLength, "texmaps.mul"},
    {11, 4096, 12, "gumpidx.mul"},
    {12, 1, kVariableLength, "gumpart.mul"},
    {13, 4096, 12, "multi.idx"},
    {14, 1, kVariableLength, "multi.mul"},
    {15, 256, 12, "skills.idx"},
    {16, 1, kVariableLength, "skills.mul"},
};

// The record of every index file, 12 bytes little-endian as stored.
struct IndexRecord {
    int32_t offset;  // negative: no entry
    uint32_t length;
    uint32_t extra;  // its meaning belongs to the reader
};
static_assert(sizeof(IndexRecord) == 12);
