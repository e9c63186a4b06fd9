#include "world/CEffectSequence.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "shell/CSoundSystem.h"
#include "world/AnimationList.h"
#include "world/CMobile.h"

namespace {

// Every sequence recorded or playing. A playing sequence is reached through the links its
// animations hold and removes itself here when its last play is over.
std::vector<std::unique_ptr<CEffectSequence>> s_live;
CEffectSequence* s_recorded = nullptr;
std::vector<CEffectSequence*> s_waiting;

// Record kind 7 {mobile serial, action, frame count, delay, repeat count, backward, ping-pong}
// and kind 8 {sound id, x, y, z}, little-endian.
constexpr size_t kAnimationRecordSize = 16;
constexpr size_t kSoundRecordSize = 8;

void PutU16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}
uint16_t GetU16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}
uint32_t GetU32(const uint8_t* at) {
    return static_cast<uint32_t>(GetU16(at) | GetU16(at + 2) << 16);
}

void Destroy(CEffectSequence* sequence) {
    if (s_recorded == sequence) s_recorded = nullptr;
    auto it = std::find_if(s_live.begin(), s_live.end(),
                           [&](const auto& live) { return live.get() == sequence; });
    if (it != s_live.end()) s_live.erase(it);
}

}  // namespace

void CEffectSequence::Add(uint32_t kind, const void* data, size_t size) {
    if (records.size() >= kMaxRecords) return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    records.push_back({kind, std::vector<uint8_t>(bytes, bytes + size)});
}

void CEffectSequence::Start(uint8_t repeatCount) {
    repeat = repeatCount;
    current = 0;
    if (records.empty() || repeat == 0) {
        Destroy(this);
        return;
    }
    Run();
}

void CEffectSequence::PlayNext() {
    if (Advance())
        Run();
    else
        Destroy(this);
}

bool CEffectSequence::Advance() {
    if (current + 1 < records.size()) {
        ++current;
        return true;
    }
    if (repeat-- == 1) return false;
    current = 0;
    return true;
}

void CEffectSequence::Run() {
    // Records that finish at once (sounds, or what can no longer be shown) go on in this loop,
    // never by recursion, however long the sequence and its repeat count.
    while (Play(records[current])) {
        if (!Advance()) {
            Destroy(this);
            return;
        }
    }
}

bool CEffectSequence::Play(const Record& record) {
    const uint8_t* d = record.data.data();
    switch (record.kind) {
        case kMobileAnimation: {
            if (record.data.size() < kAnimationRecordSize) return true;
            uint16_t values[6];
            for (int i = 0; i < 6; ++i) values[i] = GetU16(d + 4 + 2 * i);
            return !PlaySequenceAnimation(GetU32(d), values, this);
        }
        case kPositionalSound:
            if (record.data.size() >= kSoundRecordSize && g_SoundSystem.Exists())
                g_SoundSystem->PlaySoundAt(GetU16(d), GetU16(d + 2), GetU16(d + 4), 1.0f, false, 0,
                                           false);
            return true;
        default:
            // Graphic effects are shown only as they are made; a record of one goes on at once.
            return true;
    }
}

bool EffectSequenceRecording() {
    return s_recorded != nullptr;
}

const CEffectSequence* RecordedEffectSequence() {
    return s_recorded;
}

void StartEffectSequence() {
    s_live.push_back(std::make_unique<CEffectSequence>());
    s_recorded = s_live.back().get();
}

void StopEffectSequence(uint8_t repeat) {
    CEffectSequence* sequence = s_recorded;
    s_recorded = nullptr;
    if (sequence) sequence->Start(repeat);
}

bool RecordSequenceSound(uint16_t id, uint16_t x, uint16_t y, uint16_t z) {
    if (!s_recorded) return false;
    uint8_t data[kSoundRecordSize];
    PutU16(data, id);
    PutU16(data + 2, x);
    PutU16(data + 4, y);
    PutU16(data + 6, z);
    s_recorded->Add(CEffectSequence::kPositionalSound, data, sizeof data);
    return true;
}

bool RecordSequenceAnimation(const CMobile& mobile, const uint16_t values[6]) {
    if (!s_recorded) return false;
    // The mobile is kept by its serial: one that is gone by the time its record plays is skipped.
    uint8_t data[kAnimationRecordSize];
    PutU16(data, static_cast<uint16_t>(mobile.serial));
    PutU16(data + 2, static_cast<uint16_t>(mobile.serial >> 16));
    for (int i = 0; i < 6; ++i) PutU16(data + 4 + 2 * i, values[i]);
    s_recorded->Add(CEffectSequence::kMobileAnimation, data, sizeof data);
    return true;
}

void ContinueEffectSequence(CEffectSequence* sequence) {
    s_waiting.push_back(sequence);
}

void RunWaitingSequences() {
    // A sequence going on may end another record at once and queue again: take the list first.
    if (s_waiting.empty()) return;
    std::vector<CEffectSequence*> ready;
    ready.swap(s_waiting);
    for (CEffectSequence* sequence : ready) sequence->PlayNext();
}

size_t LiveEffectSequences() {
    return s_live.size();
}
