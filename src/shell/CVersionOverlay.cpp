/*
 * Indexes the patches of a mapped verdata.mul so that a record can be looked up by file and index.
 * Load walks the patch records once and hands each to Apply, which either links it into a hash
 * chain for Find or passes its bytes to an existing table. The entries hold only offsets into the
 * mapping, so what Find returns is usable only until the next Load or Close.
 */
#include "shell/CVersionOverlay.h"

#include <algorithm>
#include <cstring>

#include "world/CAnimData.h"
#include "world/CFontTable.h"
#include "world/TileData.h"

static constexpr uint32_t kPatchRecordBytes = 20;

CVersionOverlay::CVersionOverlay() {
    buckets_.fill(-1);
}

CVersionOverlay::~CVersionOverlay() {
    Close();
}

static uint32_t ReadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

bool CVersionOverlay::Load(const std::string& path) {
    Close();
    file_ = std::make_unique<CMappedFile>(path);
    base_ = file_->Open();
    if (!base_ || file_->Size() < sizeof(uint32_t)) {
        Close();
        return false;
    }
    const uint64_t size = file_->Size();
    // A count larger than the file holds keeps only the records that are there.
    uint64_t fit = (size - sizeof(uint32_t)) / kPatchRecordBytes;
    uint64_t count = std::min<uint64_t>(ReadU32(base_), fit);
    nodes_.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* r = base_ + sizeof(uint32_t) + i * kPatchRecordBytes;
        uint32_t fileId = ReadU32(r), index = ReadU32(r + 4), offset = ReadU32(r + 8);
        uint32_t length = ReadU32(r + 12), extra = ReadU32(r + 16);
        // The sum is taken in 64 bits because offset + length could wrap in 32. An entry of length
        // 0 passes with any offset, since it has no bytes to read.
        if (length > 0 && uint64_t(offset) + length > size) continue;
        Apply(fileId, index, offset, length, extra);
    }
    return true;
}

void CVersionOverlay::Apply(uint32_t fileId, uint32_t index, uint32_t offset, uint32_t length,
                            uint32_t extra) {
    if (fileId < kDataFileCount) {
        int32_t recordSize = kDataFileTable[fileId].recordSize;
        if (length > 0 && recordSize != kVariableLength && length < uint32_t(recordSize)) return;
        int32_t& head = buckets_[Bucket(fileId, index)];
        // The new entry goes in front of its chain, so a later patch of the same record hides the
        // earlier one.
        nodes_.push_back(OverlayEntry{index, offset, length, extra, head});
        head = static_cast<int32_t>(nodes_.size() - 1);
        return;
    }
    // A table patch of no bytes changes nothing, and its offset is never checked.
    if (length == 0) return;
    const uint8_t* data = base_ + offset;
    if (fileId == kTileDataPatch) {
        if (g_TileData.Exists()) g_TileData->ApplyGroup(index, data, length);
    } else if (fileId == kAnimDataPatch) {
        if (g_AnimData.Exists()) g_AnimData->ApplyGroup(index, data, length);
    } else if (fileId == kFontPatch) {
        if (g_FontTable.Exists()) g_FontTable->ReplaceFont(index, data, length);
    }
}

const OverlayEntry* CVersionOverlay::Find(uint32_t fileId, uint32_t index) const {
    if (fileId >= kDataFileCount) return nullptr;
    // Indexes 5 and 1029 share a bucket (1029 & 1023 = 5), hence the comparison; files never share
    // one.
    for (int32_t n = buckets_[Bucket(fileId, index)]; n >= 0; n = nodes_[n].next)
        if (nodes_[n].index == index) return &nodes_[n];
    return nullptr;
}

void CVersionOverlay::Close() {
    nodes_.clear();
    buckets_.fill(-1);
    file_.reset();
    base_ = nullptr;
}
