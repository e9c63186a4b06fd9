/*
 * Gives read access to fixed-size records and to variable-length entries located through an index
 * file, with the bytes coming from an overlay patch, a mapped file or a disk-cache chunk. Open
 * settles for each file whether it is read directly or through the cache, then maps it, so it has
 * to run before the readers. GetRecord and GetEntry ask the overlay first, then check the range
 * against the mapped size, and on a cache miss let LoadChunk copy from the mapping. WriteEntry
 * changes the files on disk and therefore drops both mappings while it writes.
 */
#include "shell/CDataFiles.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/Files.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "shell/ErrorBox.h"

static_assert(std::endian::native == std::endian::little,
              "records are read from the little-endian files in place");

Global<CDataFiles> g_DataFiles;

static constexpr uint64_t kIndexRecordBytes = sizeof(IndexRecord);

// folder/name as found on disk without regard to case; empty when there is no such folder.
static std::string FindIn(const char* folder, const char* name) {
    if (!folder[0]) return std::string();
    return platform::FindFileNoCase(folder, name);
}

static bool OpensForReading(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a filesystem error as false instead of throwing. Directories
    // are ruled out here because fopen alone can succeed on one on some platforms.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// The index files and their data files are the pairs (1, 2), (3, 4) ... (15, 16).
static bool IsIndexPair(uint32_t indexFileId, uint32_t dataFileId) {
    // Testing the index id is enough to bound both: the highest odd id below 17 is 15, and its
    // partner 16 is still a valid file.
    return indexFileId < kDataFileCount && indexFileId % 2 == 1 && dataFileId == indexFileId + 1;
}

CDataFiles::CDataFiles() = default;

CDataFiles::~CDataFiles() {
    cache.Close();
    for (auto& f : files) f.reset();
    overlay.Close();
}

void CDataFiles::Open() {
    const char* programFolder = g_App->installFolder;
    // Paths are settled for the whole table before anything is mapped, because one file found only
    // on the CD is enough to require the cache.
    bool anyCached = false;
    for (const DataFileRow& row : kDataFileTable) {
        std::string path = FindIn(programFolder, row.name);
        if (OpensForReading(path)) {
            directAccess[row.fileId] = 1;
        } else if (g_App->maxInstall) {
            std::string text = std::string("Failed to open '") + row.name +
                               "' from HD using a maximum install.  Either this file is not "
                               "readable, your system needs to be rebooted, or the file does not "
                               "exist and you either need to reinstall or  switch to a "
                               "non-maximum install.";
            ErrorBox(text.c_str(), "Unable to open file", 1);
            return;
        } else {
            path = FindIn(g_App->cdFolder, row.name);
            if (!OpensForReading(path)) {
                std::string text =
                    std::string("Failed to open '") + row.name + "' both from CD and HD.";
                ErrorBox(text.c_str(), "Unable to open file", 1);
                return;
            }
            directAccess[row.fileId] = 0;
            anyCached = true;
        }
        paths_[row.fileId] = path;
    }
    // Files on the hard disk are never copied, so the cache is needed only for the CD.
    if (anyCached) cache.Create(platform::JoinPath(programFolder, "cache.vn"), g_App->cacheSize);
    // CD files are mapped as well: their mapping is the source from which LoadChunk fills the
    // cache.
    for (uint32_t id = 0; id < kDataFileCount; ++id) Map(id);
}

void CDataFiles::Map(uint32_t fileId) {
    files[fileId] = std::make_unique<CMappedFile>(paths_[fileId]);
    bases[fileId] = files[fileId]->Open();
}

// An unmapped file counts as 0 bytes, so the range checks of the readers reject every index
// instead of reaching through a null base.
uint64_t CDataFiles::FileSize(uint32_t fileId) const {
    return files[fileId] && bases[fileId] ? files[fileId]->Size() : 0;
}

void CDataFiles::LoadVerData() {
    if (!g_Config.useVerData) return;
    std::string path = FindIn(g_App->installFolder, "verdata.mul");
    if (OpensForReading(path)) overlay.Load(path);
}

// Copies one chunk from the mapping into a new cache slot, which may evict others. With a
// 1000-byte file, offset 900 and 256 bytes wanted, 100 are copied and 156 cleared; the clearing
// matters because the slot can still hold bytes of an evicted chunk. An offset at or past the end
// copies nothing, which also keeps size - offset from wrapping.
const uint8_t* CDataFiles::LoadChunk(uint32_t fileId, uint32_t first, uint32_t bytes,
                                     uint64_t offset) {
    uint8_t* slot = cache.Allocate(fileId, first, bytes);
    if (!slot) return nullptr;
    // The last chunk of a file may reach past its end; only what is there is copied.
    uint64_t size = FileSize(fileId);
    uint64_t have = offset < size ? std::min<uint64_t>(bytes, size - offset) : 0;
    if (have > 0) std::memcpy(slot, bases[fileId] + offset, have);
    std::memset(slot + have, 0, bytes - have);
    return slot;
}

const uint8_t* CDataFiles::GetRecord(uint32_t fileId, uint32_t index) {
    if (fileId >= kDataFileCount) return nullptr;
    const DataFileRow& row = kDataFileTable[fileId];
    if (row.recordSize == kVariableLength) return nullptr;
    // The overlay comes before the range check, so a patch can supply a record that lies beyond
    // the end of the file.
    if (overlay.IsActive()) {
        if (const OverlayEntry* patch = overlay.Find(fileId, index))
            return patch->length > 0 ? overlay.Bytes(*patch) : nullptr;
    }
    const uint64_t recordSize = static_cast<uint64_t>(row.recordSize);
    // Computed in 64 bits so that a huge index cannot wrap into range. With 12-byte records in a
    // 36-byte file, index 2 ends at exactly 36 and passes, while index 3 fails.
    if ((uint64_t(index) + 1) * recordSize > FileSize(fileId)) return nullptr;
    if (directAccess[fileId]) return bases[fileId] + index * recordSize;

    // Chunks are keyed by their first record: with 32 records per chunk, index 70 gives first 64,
    // and the result lies 6 records into the chunk.
    uint32_t first = index - index % row.recordsPerChunk;
    const uint8_t* chunk = cache.Find(fileId, first);
    if (!chunk) {
        chunk = LoadChunk(fileId, first, static_cast<uint32_t>(recordSize * row.recordsPerChunk),
                          first * recordSize);
        if (!chunk) return nullptr;
    }
    return chunk + (index - first) * recordSize;
}

const uint8_t* CDataFiles::GetEntry(uint32_t indexFileId, uint32_t dataFileId, uint32_t index,
                                    uint32_t& length, uint32_t& extra) {
    length = 0;
    extra = 0;
    if (!IsIndexPair(indexFileId, dataFileId)) return nullptr;
    if (overlay.IsActive()) {
        if (const OverlayEntry* patch = overlay.Find(dataFileId, index)) {
            length = patch->length;
            extra = patch->extra;
            return patch->length > 0 ? overlay.Bytes(*patch) : nullptr;
        }
    }
    // A copy: the record may live in a cache chunk that loading the entry evicts.
    IndexRecord record;
    if (directAccess[indexFileId] && directAccess[dataFileId]) {
        if ((uint64_t(index) + 1) * kIndexRecordBytes > FileSize(indexFileId)) return nullptr;
        std::memcpy(&record, bases[indexFileId] + index * kIndexRecordBytes, sizeof record);
    } else {
        const uint8_t* p = GetRecord(indexFileId, index);
        if (!p) return nullptr;
        std::memcpy(&record, p, sizeof record);
    }
    extra = record.extra;
    // A negative offset marks a missing entry. The sum is taken in 64 bits, so offset 100 with
    // length 50 passes in a 150-byte file but a very large length cannot wrap around.
    if (record.offset < 0 || record.length == 0 ||
        uint64_t(record.offset) + record.length > FileSize(dataFileId))
        return nullptr;
    const uint8_t* entry;
    if (directAccess[dataFileId]) {
        entry = bases[dataFileId] + record.offset;
    } else {
        // An entry is cached as a chunk of its own, keyed by its index rather than by its offset.
        entry = cache.Find(dataFileId, index);
        if (!entry) entry = LoadChunk(dataFileId, index, record.length, uint64_t(record.offset));
        if (!entry) return nullptr;
    }
    length = record.length;
    return entry;
}

void CDataFiles::Invalidate(uint32_t fileId, uint32_t index) {
    if (fileId >= kDataFileCount || directAccess[fileId]) return;
    // Rounds down to the same key that GetRecord uses, since the cache knows a chunk only by its
    // first record.
    cache.Drop(fileId, index - index % kDataFileTable[fileId].recordsPerChunk);
}

// Opens an installed file for writing in place, or ends the program: the program folder is
// expected to be writable whenever its files are read directly.
static std::FILE* OpenForUpdate(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f)
        ErrorBox(
            "You are using a maximum install, but do not have your CdRomDataPath set to the "
            "installed directory in your vn.cfg file. With a maximum install, this should not "
            "point to your cdrom drive, but instead to the location where the files are "
            "installed.",
            "Error", 1);
    return f;
}

void CDataFiles::WriteEntry(uint32_t indexFileId, uint32_t dataFileId, uint32_t index,
                            uint32_t extra, const uint8_t* data, int32_t length) {
    if (!IsIndexPair(indexFileId, dataFileId)) return;
    Invalidate(dataFileId, index);
    if (!directAccess[indexFileId] || !directAccess[dataFileId]) return;
    if (length < 0) length = 0;
    if (length > 0 && !data) return;
    // Only index records that already exist are rewritten; the index file does not grow here,
    // while the data file may.
    if ((uint64_t(index) + 1) * kIndexRecordBytes > FileSize(indexFileId)) return;

    // Taken before the mappings are closed, because FileSize gives 0 once the base is null.
    const uint64_t dataSize = FileSize(dataFileId);
    files[indexFileId]->Close();
    files[dataFileId]->Close();
    bases[indexFileId] = bases[dataFileId] = nullptr;

    std::FILE* indexFile = OpenForUpdate(paths_[indexFileId]);
    if (indexFile) {
        const long at = static_cast<long>(index * kIndexRecordBytes);
        // Offset -1 stands for no usable old entry and rules out writing in place, which is also
        // why a failed read restores it.
        IndexRecord old{-1, 0, 0};
        if (std::fseek(indexFile, at, SEEK_SET) != 0 ||
            std::fread(&old, sizeof old, 1, indexFile) != 1)
            old = IndexRecord{-1, 0, 0};
        // A stored length that is negative as a signed number counts as 0, so it cannot pass for
        // available room.
        const int64_t oldLength = std::max<int64_t>(static_cast<int32_t>(old.length), 0);

        IndexRecord record{-1, 0, extra};
        bool store = true;
        if (length > 0) {
            std::FILE* dataFile = OpenForUpdate(paths_[dataFileId]);
            // A missing or damaged old entry, or one too short, is replaced by appending.
            bool inPlace = old.offset >= 0 && oldLength >= length &&
                           uint64_t(old.offset) + uint64_t(oldLength) <= dataSize;
            // With an old length of 500, a 300-byte entry overwrites the start of the old one. The
            // index then says 300, so a later 400-byte entry is appended at the end of the file.
            int64_t offset = inPlace ? old.offset : static_cast<int64_t>(dataSize);
            store = dataFile && offset + length <= std::numeric_limits<int32_t>::max() &&
                    std::fseek(dataFile, static_cast<long>(offset), SEEK_SET) == 0 &&
                    std::fwrite(data, 1, size_t(length), dataFile) == size_t(length);
            if (dataFile) std::fclose(dataFile);
            record = IndexRecord{static_cast<int32_t>(offset), uint32_t(length), extra};
        }
        // The index record goes last and only if fwrite accepted the whole entry; otherwise the
        // old record stays. The seek is needed because the read moved the position, and C requires
        // one between reading and writing the same stream.
        if (store && std::fseek(indexFile, at, SEEK_SET) == 0)
            std::fwrite(&record, sizeof record, 1, indexFile);
        std::fclose(indexFile);
    }
    // Runs even when a file could not be opened, since both bases are null by now; mapping again
    // also picks up an appended entry.
    Map(dataFileId);
    Map(indexFileId);
}
