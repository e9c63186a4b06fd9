/*
 * Keeps a fixed array of optional region records in step with one binary file, regions.mul.
 * Construction loads the file, choosing one of three record sizes by its first two bytes, and each
 * accepted change to a slot rewrites the file from the array in the largest form. The byte offsets
 * used for reading and the append order used for writing describe the same layout, so a change to
 * one needs the matching change in the other.
 */
#include "shell/CRegionTable.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Files.h"
#include "shell/CApp.h"

Global<CRegionTable> g_RegionTable;

namespace {

// The file's first u16: below the tag the file has no tag and 58-byte records, the tag itself
// means 103-byte records, anything above it 107-byte records.
constexpr uint16_t kRegionTag = 0xFACE;
// Save writes this tag. It is greater than kRegionTag, so Load reads the file back with the
// default 107-byte size.
constexpr uint16_t kFullFormTag = 0xFACF;
constexpr size_t kShortRecord = 58, kMiddleRecord = 103, kFullRecord = 107;

// Joins the low byte first, so the result depends neither on the host's byte order nor on the
// alignment of the record, whose last u16 starts at the odd offset 105.
uint16_t ReadU16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// A text field of the file: 40 bytes, not always terminated.
void ReadText(char (&to)[CRegion::kTextSize], const uint8_t* from) {
    std::memcpy(to, from, sizeof to);
    // A text that fills all 40 bytes loses its last character here, in exchange for a sure
    // terminator.
    to[sizeof to - 1] = 0;
}

// Fields shared by every form: name at 0, slot index at 40, coords at 42 (the u32 at 54 is not
// kept).
int32_t ReadCommon(CRegion& region, const uint8_t* record) {
    ReadText(region.name, record);
    for (int i = 0; i < 6; ++i) region.coords[i] = ReadU16(record + 42 + 2 * i);
    // The cast makes the index signed: 0xFFFF becomes -1, which Load's range test then rejects.
    return static_cast<int16_t>(ReadU16(record + 40));
}

std::string RegionsPath() {
    return platform::FindFileNoCase(g_App.Exists() ? g_App->installFolder : "", "regions.mul");
}

}  // namespace

void CRegion::FromFileRecord(const uint8_t* record) {
    ReadCommon(*this, record);
    ReadText(text, record + 58);
    value1 = ReadU16(record + 98);
    value2 = ReadU16(record + 100);
    value3 = ReadU16(record + 102);
    flag = record[104];
    value4 = ReadU16(record + 105);
}

CRegionTable::CRegionTable() {
    Load();
}

void CRegionTable::Load() {
    FILE* file = std::fopen(RegionsPath().c_str(), "rb");
    if (!file) {
        std::fputs("There is no regions.mul file.\n", stderr);
        return;
    }
    uint8_t tag[2];
    if (std::fread(tag, 1, 2, file) == 2) {
        const uint16_t first = ReadU16(tag);
        size_t recordSize = kFullRecord;
        if (first < kRegionTag) {
            recordSize = kShortRecord;
            // Without a tag the two bytes read belong to the first region's name, so reading
            // starts over. A name that begins with "Ab" gives 0x6241, well below 0xFACE.
            std::fseek(file, 0, SEEK_SET);
        } else if (first == kRegionTag) {
            recordSize = kMiddleRecord;
        }
        uint8_t record[kFullRecord];
        // The count bounds the records read, not the slots filled: after 8192 records reading
        // stops even if several of them named the same slot.
        for (int32_t n = 0; n < kSlotCount && std::fread(record, 1, recordSize, file) == recordSize;
             ++n) {
            auto region = std::make_unique<CRegion>();
            int32_t index;
            if (recordSize == kFullRecord) {
                region->FromFileRecord(record);
                index = static_cast<int16_t>(ReadU16(record + 40));
            } else {
                index = ReadCommon(*region, record);
                // The short form ends before the text, so its regions keep the empty text and zero
                // values they were created with. The middle form has no value3 or value4, and its
                // flag follows value2 directly at 102 instead of 104.
                if (recordSize == kMiddleRecord) {
                    ReadText(region->text, record + 58);
                    region->value1 = ReadU16(record + 98);
                    region->value2 = ReadU16(record + 100);
                    region->flag = record[102];
                }
            }
            // When two records carry the same index, the later one replaces and frees the earlier.
            if (index >= 0 && index < kSlotCount) slots_[index] = std::move(region);
        }
    }
    std::fclose(file);
}

void CRegionTable::SetRegion(int32_t index, const CRegion& region) {
    if (index < 0 || index >= kSlotCount) return;
    slots_[index].reset();
    // With an empty name the slot stays as the reset left it, and Save then leaves it out of the
    // file.
    if (region.name[0]) {
        auto copy = std::make_unique<CRegion>();
        copy->CopyFrom(region);
        copy->name[CRegion::kTextSize - 1] = 0;
        for (char& c : copy->name)
            if (c == '_') c = ' ';
        slots_[index] = std::move(copy);
    }
    Save();
}

void CRegionTable::Save() const {
    std::string bytes;
    PutU16(bytes, kFullFormTag);
    for (int32_t index = 0; index < kSlotCount; ++index) {
        const CRegion* region = slots_[index].get();
        if (!region) continue;
        // The length is given, so the full 40 bytes are written whatever follows the terminator,
        // and the record keeps its fixed width.
        bytes.append(region->name, CRegion::kTextSize);
        PutU16(bytes, static_cast<uint16_t>(index));
        for (uint16_t c : region->coords) PutU16(bytes, c);
        // Stands in for the u32 at 54 that reading drops. With it the record adds up: 40 + 2 + 12
        // + 4 + 40 + 6 + 1 + 2 = 107 bytes.
        bytes.append(4, '\0');
        bytes.append(region->text, CRegion::kTextSize);
        PutU16(bytes, region->value1);
        PutU16(bytes, region->value2);
        PutU16(bytes, region->value3);
        bytes.push_back(static_cast<char>(region->flag));
        PutU16(bytes, region->value4);
    }
    // The file is built in memory first and handed over whole. A failure is reported but not
    // returned, and the slots keep the change.
    if (!platform::ReplaceFileContents(RegionsPath(), bytes, 0644))
        std::fputs("Can not open regions.mul file for writing.\n", stderr);
}

const CRegion* CRegionTable::Region(int32_t index) const {
    if (index < 0 || index >= kSlotCount) return nullptr;
    return slots_[index].get();
}
