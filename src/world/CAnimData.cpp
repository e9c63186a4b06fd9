/*
 * Keeps the table of tile animations, filled from a file or one group at a time. Load clears the
 * table and feeds the file to ApplyGroup, which has ReadEntry convert each record; ApplyGroup also
 * works alone, replacing eight entries. Find and Get check the id before indexing.
 */
#include "world/CAnimData.h"

#include <cstring>
#include <vector>

#include "platform/Files.h"
#include "shell/CApp.h"
#include "world/FileBytes.h"

Global<CAnimData> g_AnimData;

namespace {

// A record of 68 bytes: 64 frame offsets, frame index, frame count, interval, start delay. The
// count and the index are held to the 64 frames, so that no step reads past them.
void ReadEntry(const uint8_t* p, AnimDataEntry& entry) {
    std::memcpy(entry.frames, p, kAnimDataFrames);
    entry.frameCount = p[65] < kAnimDataFrames ? p[65] : kAnimDataFrames;
    // An index at or past the count but below 64 is kept; the next Step takes it to 0.
    entry.frameIndex = p[64] < kAnimDataFrames ? p[64] : 0;
    entry.interval = p[66];
    entry.startDelay = p[67];
    entry.lastStep = 0;
}

}  // namespace

void AnimDataEntry::Step() {
    // With 3 frames the index runs 0, 1, 2, 0; with none it stays at 0.
    if (++frameIndex >= frameCount || frameIndex >= kAnimDataFrames) frameIndex = 0;
}

CAnimData::CAnimData() {
    if (g_App.Exists()) Load(platform::FindFileNoCase(g_App->installFolder, "animdata.mul"));
}

bool CAnimData::Load(const std::string& path) {
    for (AnimDataEntry& entry : entries_) entry = AnimDataEntry{};
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    for (uint32_t group = 0; group < uint32_t{kAnimDataGroups}; ++group) {
        uint64_t offset = uint64_t{group} * kAnimDataGroupBytes;
        if (offset >= bytes.size()) break;
        // A cut-off last group is refused by ApplyGroup, so its entries stay cleared while Load
        // still returns true.
        ApplyGroup(group, bytes.data() + offset, static_cast<uint32_t>(bytes.size() - offset));
    }
    return true;
}

bool CAnimData::ApplyGroup(uint32_t group, const uint8_t* data, uint32_t length) {
    if (group >= uint32_t{kAnimDataGroups} || !data || length < uint32_t{kAnimDataGroupBytes})
        return false;
    // Record 2 of group 3 fills entry 3 * 8 + 2 = 26; the 4 skips the group's header.
    for (int32_t n = 0; n < kAnimDataGroupRecords; ++n)
        ReadEntry(data + 4 + n * kAnimDataRecordBytes, entries_[group * kAnimDataGroupRecords + n]);
    return true;
}

AnimDataEntry* CAnimData::Find(int32_t id) {
    return id >= 0 && id < kAnimDataEntries ? &entries_[id] : nullptr;
}

const AnimDataEntry& CAnimData::Get(int32_t id) const {
    static const AnimDataEntry kZero = [] {
        AnimDataEntry zero;
        // A new entry starts with the default interval of 8, so it has to be zeroed by hand.
        zero.interval = 0;
        return zero;
    }();
    return id >= 0 && id < kAnimDataEntries ? entries_[id] : kZero;
}
