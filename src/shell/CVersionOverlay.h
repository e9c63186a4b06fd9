#pragma once
// The version overlay verdata.mul: patches that replace single records or entries of the data
// files, and patches of the tile-data, animation-data and font tables, which are applied to
// those tables as the file is read (the tables must be loaded first; a table that does not
// exist takes nothing). The file stays mapped while the overlay lives; patched bytes are read
// from it in place.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/CMappedFile.h"
#include "shell/DataFileTable.h"

// The file ids of the table patches: a tile-data group (0-511 land, 512-1023 items), an
// animation-data group (0-2047) or a whole font in fonts.mul form; each table refuses a group,
// a font number or a length that does not fit it.
constexpr uint32_t kTileDataPatch = 30;
constexpr uint32_t kAnimDataPatch = 31;
constexpr uint32_t kFontPatch = 33;

struct OverlayEntry {
    uint32_t index;
    uint32_t offset;  // from the start of verdata.mul
    uint32_t length;  // 0: the record or entry no longer exists
    uint32_t extra;
    int32_t next;
};

class CVersionOverlay {
public:
    CVersionOverlay();
    ~CVersionOverlay();
    CVersionOverlay(const CVersionOverlay&) = delete;
    CVersionOverlay& operator=(const CVersionOverlay&) = delete;

    // Maps path and takes its patches in file order; patches that reach outside the file, or
    // that are too short for their target, are skipped. False when the file cannot be mapped.
    bool Load(const std::string& path);
    void Close();
    // Whether any record or entry of the data files is patched.
    bool IsActive() const { return !nodes_.empty(); }

    // The latest patch of record or entry index of fileId, or null.
    const OverlayEntry* Find(uint32_t fileId, uint32_t index) const;
    const uint8_t* Bytes(const OverlayEntry& entry) const { return base_ + entry.offset; }

private:
    static constexpr uint32_t kBucketsPerFile = 1024;
    static uint32_t Bucket(uint32_t fileId, uint32_t index) {
        return fileId * kBucketsPerFile + (index & (kBucketsPerFile - 1));
    }
    void Apply(uint32_t fileId, uint32_t index, uint32_t offset, uint32_t length, uint32_t extra);

    std::unique_ptr<CMappedFile> file_;
    const uint8_t* base_ = nullptr;
    std::array<int32_t, kDataFileCount * kBucketsPerFile> buckets_;
    std::vector<OverlayEntry> nodes_;
};
