#pragma once
// The tile animations of animdata.mul: per item graphic, up to 64 frame offsets that the tile
// animation steps through.
#include <cstdint>
#include <string>

#include "shell/Global.h"

constexpr int32_t kAnimDataEntries = 16384;
constexpr int32_t kAnimDataFrames = 64;
constexpr int32_t kAnimDataRecordBytes = 68;
constexpr int32_t kAnimDataGroupRecords = 8;
constexpr int32_t kAnimDataGroupBytes = 4 + kAnimDataGroupRecords * kAnimDataRecordBytes;
constexpr int32_t kAnimDataGroups = kAnimDataEntries / kAnimDataGroupRecords;  // 2048
constexpr uint8_t kDefaultAnimInterval = 8;

struct AnimDataEntry {
    int8_t frames[kAnimDataFrames] = {};
    uint8_t frameIndex = 0;  // below frameCount (or 0): the file's values are held to 64
    uint8_t frameCount = 0;  // at most 64
    uint8_t interval = kDefaultAnimInterval;  // AnimateTiles calls per step
    uint8_t startDelay = 0;
    uint32_t lastStep = 0;  // the AnimateTiles counter at the last step

    // The offset at the current frame index.
    int8_t CurrentFrame() const { return frames[frameIndex]; }
    // Moves to the next frame, back to 0 at the frame count.
    void Step();
};

class CAnimData {
public:
    // Loads animdata.mul from the program folder (every entry cleared with interval 8 when
    // there is none).
    CAnimData();
    CAnimData(const CAnimData&) = delete;
    CAnimData& operator=(const CAnimData&) = delete;

    // Clears the table (interval 8), then reads animdata.mul at path; false when it cannot be
    // opened, the table then staying cleared.
    bool Load(const std::string& path);
    // Takes group 0-2047 in animdata.mul form (a 4-byte header, 8 records); false, nothing
    // changed, for a group past 2047 or data too short.
    bool ApplyGroup(uint32_t group, const uint8_t* data, uint32_t length);

    // The entry of graphic id, or null outside 0..16383.
    AnimDataEntry* Find(int32_t id);
    // The entry of graphic id; an all-zero entry outside 0..16383.
    const AnimDataEntry& Get(int32_t id) const;

private:
    AnimDataEntry entries_[kAnimDataEntries];
};

extern Global<CAnimData> g_AnimData;
