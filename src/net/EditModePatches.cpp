// The edit-mode messages that store data: tile data, art, multis, skill entries and regions.
#include <vector>

#include "net/EditModeHandlers.h"
#include "net/FieldCursor.h"
#include "net/HostOrderBuffer.h"
#include "shell/CDataFiles.h"
#include "shell/CRegionTable.h"
#include "world/ArtPicture.h"
#include "world/CWorld.h"
#include "world/MultiComponents.h"
#include "world/TileData.h"

namespace {

constexpr uint32_t kMultiIndexFile = 13, kMultiDataFile = 14;
constexpr uint32_t kSkillsIndexFile = 15, kSkillsDataFile = 16;
constexpr uint32_t kTileNameBytes = 20;
constexpr uint32_t kNoArt = 0xFFFFFFFF;
constexpr uint32_t kArtDataOffset = 15;
constexpr uint32_t kMultiDataOffset = 11;
constexpr uint32_t kSkillDataOffset = 8;

// The bytes of the message from offset to its end; empty when it ends before offset.
std::vector<uint8_t> Rest(MsgReader& msg, uint32_t offset) {
    if (offset >= msg.Length()) return {};
    std::vector<uint8_t> bytes(msg.Length() - offset);
    msg.Bytes(offset, static_cast<uint32_t>(bytes.size()), bytes.data());
    return bytes;
}

// Stores an entry of an index/data pair.
void StoreEntry(uint32_t indexFile, uint32_t dataFile, uint32_t number, uint32_t extra,
                const uint8_t* data, uint32_t length) {
    if (g_DataFiles.Exists())
        g_DataFiles->WriteEntry(indexFile, dataFile, number, extra, data,
                                static_cast<int32_t>(length));
}

}  // namespace

std::unique_ptr<uint8_t[]> ConvertMultiRecords(const uint8_t* records, uint32_t byteCount) {
    auto out = std::make_unique<uint8_t[]>(byteCount);
    if (byteCount) std::memcpy(out.get(), records, byteCount);
    for (uint32_t at = 0; at + kMultiRecordSize <= byteCount; at += kMultiRecordSize) {
        const uint8_t* r = records + at;
        uint16_t numbers[4];
        for (int i = 0; i < 4; ++i)
            numbers[i] = static_cast<uint16_t>(r[2 * i] << 8 | r[2 * i + 1]);
        const uint32_t flags =
            uint32_t{r[8]} << 24 | uint32_t{r[9]} << 16 | uint32_t{r[10]} << 8 | r[11];
        std::memcpy(out.get() + at, numbers, sizeof numbers);
        std::memcpy(out.get() + at + 8, &flags, 4);
    }
    return out;
}

// 3: group; 7: header; 11: 32 land records (groups 0-511) or 32 item records (512-1023).
void OnMsgTileDataPatch(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 3);
    const uint32_t group = f.U32();
    if (!f.Ok() || group >= static_cast<uint32_t>(kTileGroups)) return;
    const bool land = group < static_cast<uint32_t>(kLandGroups);
    HostOrderBuffer<kItemGroupBytes> records;
    records.U32(f.U32());
    for (int32_t i = 0; i < kTileGroupRecords; ++i) {
        records.U32(f.U32());
        if (land) {
            records.U16(f.U16());
        } else {
            records.U8(f.U8());
            records.U8(f.U8());
            records.U32(f.U32());
            records.U16(f.U16());
            records.U16(f.U16());
            records.U16(f.U16());
            records.U8(f.U8());
        }
        records.Bytes(msg, f, kTileNameBytes);
    }
    if (!f.Ok() || !records.Ok() || !g_World.Exists()) return;
    if (land)
        g_World->PatchTileDataLand(group, records.Data(), records.Size());
    else
        g_World->PatchTileDataItems(group, records.Data(), records.Size());
}

// 3: art id; 7: extra; 11: presence; 15 to the end: the picture, unless presence is -1.
void OnMsgArtPatch(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 3);
    const uint32_t artId = f.U32();
    const uint32_t extra = f.U32();
    const uint32_t presence = f.U32();
    if (!f.Ok()) return;
    std::vector<uint8_t> picture;
    if (presence != kNoArt) picture = Rest(msg, kArtDataOffset);
    UpdateArt(picture.empty() ? nullptr : picture.data(), static_cast<uint32_t>(picture.size()),
              artId, static_cast<int32_t>(presence), extra);
}

// 3: multi number; 7: extra; 11 to the end: the component records.
void OnMsgMultiPatch(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 3);
    const uint32_t number = f.U32();
    const uint32_t extra = f.U32();
    if (!f.Ok()) return;
    const std::vector<uint8_t> records = Rest(msg, kMultiDataOffset);
    const uint32_t size = static_cast<uint32_t>(records.size());
    const std::unique_ptr<uint8_t[]> converted = ConvertMultiRecords(records.data(), size);
    StoreEntry(kMultiIndexFile, kMultiDataFile, number, extra, converted.get(), size);
}

// 3: skill number; 4: extra; 8 to the end: the entry, stored as it comes.
void OnMsgSkillsPatch(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 3);
    const uint8_t number = f.U8();
    const uint32_t extra = f.U32();
    if (!f.Ok()) return;
    const std::vector<uint8_t> entry = Rest(msg, kSkillDataOffset);
    StoreEntry(kSkillsIndexFile, kSkillsDataFile, number, extra, entry.data(),
               static_cast<uint32_t>(entry.size()));
}

// 1: name[40]; 41: slot; 45: six coordinates; 57: a value for edit tools, not read; 61:
// text[40]; 101, 103, 105: three values; 107: flag; 108: a last value.
void OnMsgRegion(MsgReader& msg) {
    if (!InEditMode()) return;
    CRegion region;
    FieldCursor f(msg, 1);
    f.Text(CRegion::kTextSize, region.name, CRegion::kTextSize);
    const uint32_t slot = f.U32();
    for (uint16_t& c : region.coords) c = f.U16();
    f.Skip(4);
    f.Text(CRegion::kTextSize, region.text, CRegion::kTextSize);
    region.value1 = f.U16();
    region.value2 = f.U16();
    region.value3 = f.U16();
    region.flag = f.U8();
    region.value4 = f.U16();
    if (!f.Ok()) return;
    // A slot outside the table is skipped, and the file stays as it is.
    if (g_RegionTable.Exists() && slot < static_cast<uint32_t>(CRegionTable::kSlotCount))
        g_RegionTable->SetRegion(static_cast<int32_t>(slot), region);
}
