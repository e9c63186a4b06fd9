/*
 * Decodes packed little-endian tile records into two tables in memory and writes patched groups
 * back to disk. Groups of 32 records, each group behind a small header, hold land first and items
 * after it. Loading and patching use the same record readers, so a group from the file and one
 * from a patch are interpreted alike. Lookups by id end in one bounds check, which also serves the
 * time before the tables exist.
 */
#include "world/TileData.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Files.h"
#include "shell/CApp.h"
#include "world/FileBytes.h"
#include "world/LittleEndian.h"

Global<CTileData> g_TileData;

namespace {

// Fields are read at fixed byte offsets instead of copying the struct whole, because its padding
// need not match the packed 26-byte record.
void ReadLand(const uint8_t* p, TileDataLand& land) {
    land.flags = ReadLE32(p);
    land.textureId = ReadLE16(p + 4);
    std::memcpy(land.name, p + 6, sizeof land.name);
}

// The 37 bytes split as 4 + 1 + 1 + 4 + 2 + 2 + 2 + 1 + 20, which puts staticAmount at the
// unaligned offset 6.
void ReadItem(const uint8_t* p, TileDataItem& item) {
    item.flags = ReadLE32(p);
    item.weight = p[4];
    item.layer = p[5];
    item.staticAmount = ReadLE32(p + 6);
    item.animation = ReadLE16(p + 10);
    item.staticHue = ReadLE16(p + 12);
    item.lightId = ReadLE16(p + 14);
    item.height = p[16];
    std::memcpy(item.name, p + 17, sizeof item.name);
}

bool IsLandGroup(uint32_t group) {
    return group < uint32_t{kLandGroups};
}

uint32_t GroupBytes(uint32_t group) {
    return IsLandGroup(group) ? kLandGroupBytes : kItemGroupBytes;
}

// Group 513 is the second item group: 428032 + 1 * 1188 = 429220.
uint32_t GroupOffset(uint32_t group) {
    return IsLandGroup(group) ? group * kLandGroupBytes
                              : kItemPartOffset + (group - kLandGroups) * kItemGroupBytes;
}

// Writes the group in place: the file is opened for update, so nothing else in it changes.
bool WriteGroup(const std::string& path, uint32_t group, const uint8_t* data) {
    // This mode needs an existing file, so a missing one gives false and is not created.
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (!file) return false;
    bool written = std::fseek(file, static_cast<long>(GroupOffset(group)), SEEK_SET) == 0 &&
                   std::fwrite(data, 1, GroupBytes(group), file) == GroupBytes(group);
    // Closing flushes buffered data, so its result counts as well; it is evaluated first so that
    // the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

template <class Record>
const Record& Checked(const Record* table, int32_t id) {
    // Static, so the returned reference stays valid after the call.
    static const Record kZero{};
    if (!table || id < 0 || id >= kTileDataEntries) return kZero;
    return table[id];
}

}  // namespace

bool CTileData::Load(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    uint64_t size = bytes.size();
    for (uint32_t group = 0; group < uint32_t{kTileGroups}; ++group) {
        uint64_t offset = GroupOffset(group);
        uint32_t recordBytes = IsLandGroup(group) ? kLandRecordBytes : kItemRecordBytes;
        for (int32_t n = 0; n < kTileGroupRecords; ++n) {
            uint64_t at = offset + kTileGroupHeaderBytes + uint64_t{recordBytes} * n;
            // Offsets only grow, so once a record does not fit wholly in the file, no later one
            // can.
            if (at + recordBytes > size) return true;
            // Land and item ids both count from 0: group 513 gives 1 * 32 + n, the items 32 to 63.
            int32_t id = static_cast<int32_t>(group % kLandGroups) * kTileGroupRecords + n;
            if (IsLandGroup(group))
                ReadLand(bytes.data() + at, land_[id]);
            else
                ReadItem(bytes.data() + at, items_[id]);
        }
    }
    return true;
}

bool CTileData::ApplyGroup(uint32_t group, const uint8_t* data, uint32_t length,
                           TileGroupChanges* changes) {
    if (group >= uint32_t{kTileGroups} || !data || length < GroupBytes(group)) return false;
    const uint8_t* record = data + kTileGroupHeaderBytes;
    int32_t first = static_cast<int32_t>(group % kLandGroups) * kTileGroupRecords;
    for (int32_t n = 0; n < kTileGroupRecords; ++n) {
        if (IsLandGroup(group)) {
            // Decoded into a temporary, because the comparison needs the old record still in the
            // table.
            TileDataLand land{};
            ReadLand(record, land);
            if (changes && land.textureId != land_[first + n].textureId)
                changes->landTexture |= 1u << n;
            land_[first + n] = land;
            record += kLandRecordBytes;
        } else {
            TileDataItem item{};
            ReadItem(record, item);
            const TileDataItem& old = items_[first + n];
            if (changes && (item.flags != old.flags || item.staticHue != old.staticHue))
                changes->itemFlagsOrHue |= 1u << n;
            // The exclusive or keeps just the bits that differ, so a record that is animated both
            // before and after does not count.
            if (changes && ((item.flags ^ old.flags) & (kTileFlagLightSource | kTileFlagAnimated)))
                changes->lightOrAnimated = true;
            items_[first + n] = item;
            record += kItemRecordBytes;
        }
    }
    return true;
}

bool CTileData::PatchGroup(const std::string& path, uint32_t group, const uint8_t* data,
                           uint32_t length, TileGroupChanges& changes) {
    // Cleared before the group is checked, so a refused patch cannot leave the results of an
    // earlier one behind.
    changes = TileGroupChanges{};
    if (!ApplyGroup(group, data, length, &changes)) return false;
    // ApplyGroup has already checked the length, so the whole group can be read from data here.
    changes.fileWritten = WriteGroup(path, group, data);
    return true;
}

const TileDataItem& CTileData::Item(int32_t id) const {
    return Checked(items_, id);
}
const TileDataLand& CTileData::Land(int32_t id) const {
    return Checked(land_, id);
}

std::string TileDataPath() {
    return g_App.Exists() ? platform::FindFileNoCase(g_App->installFolder, "tiledata.mul")
                          : std::string();
}

const TileDataItem& GetTileDataItem(int32_t id) {
    return g_TileData.Exists() ? g_TileData->Item(id) : Checked<TileDataItem>(nullptr, id);
}

const TileDataLand& GetTileDataLand(int32_t id) {
    return g_TileData.Exists() ? g_TileData->Land(id) : Checked<TileDataLand>(nullptr, id);
}
