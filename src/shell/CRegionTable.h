#pragma once
// The named regions of the map that a server in edit mode sends: 8192 numbered slots, loaded
// from regions.mul in the program folder at start-up and stored again after every change.
// Nothing else in the program reads them; the table is a store for the edit-mode tools.
#include <cstdint>
#include <memory>

#include "shell/Global.h"

struct CRegion {
    static constexpr int32_t kRecordSize = 107;  // the file form FromFileRecord reads
    static constexpr int32_t kTextSize = 40;

    CRegion() = default;
    void CopyFrom(const CRegion& other) { *this = other; }
    // Fills the region from a 107-byte record; each text keeps at most 39 characters.
    void FromFileRecord(const uint8_t* record);

    char name[kTextSize] = {};
    uint16_t coords[6] = {};
    char text[kTextSize] = {};
    uint16_t value1 = 0, value2 = 0, value3 = 0;
    uint8_t flag = 0;
    uint16_t value4 = 0;
};

class CRegionTable {
public:
    static constexpr int32_t kSlotCount = 8192;

    // All slots empty, then Load.
    CRegionTable();
    CRegionTable(const CRegionTable&) = delete;
    CRegionTable& operator=(const CRegionTable&) = delete;

    // Reads regions.mul: records up to the first incomplete one; records whose slot index lies
    // outside the table are skipped. A missing file leaves the table as it is.
    void Load();
    // An index outside the table does nothing. Every "_" of the name becomes a blank; an empty
    // name empties the slot, any other stores a copy. Then Save.
    void SetRegion(int32_t index, const CRegion& region);
    // Rewrites regions.mul: a leading u16 0xFACF, then every held region in slot order as a
    // 107-byte record.
    void Save() const;

    // The region in a slot, or null for an empty slot or an index outside the table.
    const CRegion* Region(int32_t index) const;

private:
    std::unique_ptr<CRegion> slots_[kSlotCount];
};

extern Global<CRegionTable> g_RegionTable;
