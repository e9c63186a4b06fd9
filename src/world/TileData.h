#pragma once
// The tile-data tables of tiledata.mul: one record per land tile id and one per item graphic.
// Every lookup goes through one checked accessor, because a graphic plus a signed frame offset
// (or a number from the server) can leave 0..16383; such an id reads an all-zero record.
#include <cstdint>
#include <string>

#include "shell/Global.h"

constexpr int32_t kTileDataEntries = 16384;
constexpr int32_t kTileGroupRecords = 32;
constexpr int32_t kTileGroupHeaderBytes = 4;
constexpr int32_t kLandRecordBytes = 26;
constexpr int32_t kItemRecordBytes = 37;
constexpr int32_t kLandGroupBytes = kTileGroupHeaderBytes + kTileGroupRecords * kLandRecordBytes;
constexpr int32_t kItemGroupBytes = kTileGroupHeaderBytes + kTileGroupRecords * kItemRecordBytes;
constexpr int32_t kLandGroups = kTileDataEntries / kTileGroupRecords;  // groups 0-511
constexpr int32_t kTileGroups = 2 * kLandGroups;                       // items: 512-1023
constexpr uint32_t kItemPartOffset = kLandGroups * kLandGroupBytes;    // 428032

// Tile flags read by several parts of the world.
constexpr uint32_t kTileFlagImpassable = 0x40;
constexpr uint32_t kTileFlagSurface = 0x200;
constexpr uint32_t kTileFlagStair = 0x400;
constexpr uint32_t kTileFlagStackable = 0x800;
constexpr uint32_t kTileFlagArticleMask = 0xC000;
constexpr uint32_t kTileFlagNeverDrawn = 0x10000;
constexpr uint32_t kTileFlagTranslucent = 0x20000;
constexpr uint32_t kTileFlagMapItem = 0x100000;
constexpr uint32_t kTileFlagContainer = 0x200000;
constexpr uint32_t kTileFlagLightSource = 0x800000;
constexpr uint32_t kTileFlagAnimated = 0x1000000;
constexpr uint32_t kTileFlagRoof = 0x10000000;

// The records are plain data, zeroed by {} where they are made: the tables of 16,384 each are
// then cleared as one block, not record by record.
struct TileDataItem {
    uint32_t flags;
    uint8_t weight;
    uint8_t layer;  // the layer in which the item is worn
    uint32_t staticAmount;
    uint16_t animation;  // the body whose frames a worn item uses
    uint16_t staticHue;
    uint16_t lightId;
    uint8_t height;
    char name[20];  // not terminated when all 20 are used
};

struct TileDataLand {
    uint32_t flags;
    uint16_t textureId;
    char name[20];
};

// What a server patch of one group changed, one bit per record of the group.
struct TileGroupChanges {
    uint32_t landTexture = 0;      // land: the texture id differs
    uint32_t itemFlagsOrHue = 0;   // items: the flags or the static hue differ
    bool lightOrAnimated = false;  // items: some record's flags differ in 0x800000 or 0x1000000
    bool fileWritten = false;      // PatchGroup: the group reached tiledata.mul
};

class CTileData {
public:
    // Both tables all zero.
    CTileData() = default;
    CTileData(const CTileData&) = delete;
    CTileData& operator=(const CTileData&) = delete;

    // Reads tiledata.mul at path into the tables. A missing or short file leaves the records
    // it does not hold as they were; false when the file cannot be opened.
    bool Load(const std::string& path);

    // Takes group (0-511 land, 512-1023 items) from data in tiledata.mul form: a 4-byte header,
    // then 32 records. False, and nothing changed, for a group past 1023 or data too short.
    bool ApplyGroup(uint32_t group, const uint8_t* data, uint32_t length,
                    TileGroupChanges* changes = nullptr);

    // The server's patch: ApplyGroup, then the group (header and records) written in place
    // into tiledata.mul at path, which is opened for update and never truncated. False when
    // the group is refused; the tables change even when the file cannot be written.
    bool PatchGroup(const std::string& path, uint32_t group, const uint8_t* data, uint32_t length,
                    TileGroupChanges& changes);

    const TileDataItem& Item(int32_t id) const;
    const TileDataLand& Land(int32_t id) const;

private:
    TileDataItem items_[kTileDataEntries]{};
    TileDataLand land_[kTileDataEntries]{};
};

// The world object manager constructs and loads the tables; before that, and for an id outside
// 0..16383, the accessors give an all-zero record.
extern Global<CTileData> g_TileData;

// tiledata.mul in the program folder, which the tables are loaded from and patched into.
std::string TileDataPath();

const TileDataItem& GetTileDataItem(int32_t id);
const TileDataLand& GetTileDataLand(int32_t id);
