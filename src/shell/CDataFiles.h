#pragma once
// The data-file layer: opens the 17 game data files of DataFileTable.h at start, from the
// program folder when they are there (read straight from their mappings) or else from the
// CD-ROM folder (read through the disk cache), applies the version overlay, and stores the
// entries that an edit-mode server sends.
//
// Pointer lifetime: GetRecord and GetEntry return pointers into a mapped file, the overlay or
// the disk cache. A pointer into the cache dies at the next GetRecord or GetEntry (either may
// evict the chunk that holds it) and at Invalidate or WriteEntry of its record; a pointer into
// a mapped file dies when WriteEntry maps that file again. Copy what you need before the next
// call.
#include <cstdint>
#include <memory>
#include <string>

#include "shell/CDiskCache.h"
#include "shell/CMappedFile.h"
#include "shell/CVersionOverlay.h"
#include "shell/DataFileTable.h"
#include "shell/Global.h"

class CDataFiles {
public:
    CDataFiles();
    ~CDataFiles();
    CDataFiles(const CDataFiles&) = delete;
    CDataFiles& operator=(const CDataFiles&) = delete;

    // Opens every data file and, when any is read from the CD-ROM, the disk cache; ends the
    // program when a file cannot be found.
    void Open();
    // Loads verdata.mul from the program folder when "UseVerData" is on and the file is there.
    void LoadVerData();

    // Record index of a fixed-record file; null when the overlay deletes it or it lies outside
    // the file.
    const uint8_t* GetRecord(uint32_t fileId, uint32_t index);
    // Entry index of an index/data pair with its length and extra word; null with length 0
    // when the entry does not exist, is empty or reaches outside its data file (extra is still
    // reported when the index record was read).
    const uint8_t* GetEntry(uint32_t indexFileId, uint32_t dataFileId, uint32_t index,
                            uint32_t& length, uint32_t& extra);
    // Stores an entry into the installed files; only files read from the program folder are
    // written, else the cached copy is just dropped. A length below 1 deletes the entry.
    void WriteEntry(uint32_t indexFileId, uint32_t dataFileId, uint32_t index, uint32_t extra,
                    const uint8_t* data, int32_t length);
    // Drops the cached chunk holding record index of fileId, if any.
    void Invalidate(uint32_t fileId, uint32_t index);

    std::unique_ptr<CMappedFile> files[kDataFileCount];
    const uint8_t* bases[kDataFileCount] = {};
    uint32_t directAccess[kDataFileCount] = {};  // 1: read from its mapping, 0: through the cache
    CDiskCache cache;
    CVersionOverlay overlay;

private:
    void Map(uint32_t fileId);
    uint64_t FileSize(uint32_t fileId) const;
    const uint8_t* LoadChunk(uint32_t fileId, uint32_t first, uint32_t bytes, uint64_t offset);

    std::string paths_[kDataFileCount];  // where each file was found
};

extern Global<CDataFiles> g_DataFiles;
