#include "world/CEffectSequence.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "shell/CSoundSystem.h"
#include "world/AnimationList.h"
#include "world/CMissileGump.h"
#include "world/CMobile.h"
#include "world/PlayEffect.h"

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

// The bytes of an effect record, in the order of its fields.
struct RecordWriter {
    uint8_t bytes[17];
    size_t size = 0;

    void U8(uint8_t value) { bytes[size++] = value; }
    void U16(uint16_t value) {
        PutU16(bytes + size, value);
        size += 2;
    }
    void U32(uint32_t value) {
        U16(static_cast<uint16_t>(value));
        U16(static_cast<uint16_t>(value >> 16));
    }
    void Z(int32_t z) { U16(static_cast<uint16_t>(z)); }
    // Objects are kept by serial: one gone by the time the record plays is not touched.
    void Object(const CMobile* object) { U32(object ? object->serial : 0); }
    void Looks(const EffectArgs& a) {
        U8(a.speed);
        U8(a.duration);
        U8(a.reverse);
        U8(a.bounce);
    }
    void Flight(const EffectArgs& a) {
        U8(a.speed);
        U8(a.fixedDirection);
        U8(a.explode);
    }
};

struct RecordReader {
    const uint8_t* at;

    uint8_t U8() { return *at++; }
    uint16_t U16() {
        const uint16_t value = GetU16(at);
        at += 2;
        return value;
    }
    uint32_t U32() {
        const uint32_t value = GetU32(at);
        at += 4;
        return value;
    }
    int32_t Z() { return static_cast<int16_t>(U16()); }
    // False when the record names an object that is gone.
    bool Object(CMobile*& object) {
        const uint32_t serial = U32();
        object = serial ? ListedMobile(serial) : nullptr;
        return !serial || object;
    }
    void Looks(EffectArgs& a) {
        a.speed = U8();
        a.duration = U8();
        a.reverse = U8();
        a.bounce = U8();
    }
    void Flight(EffectArgs& a) {
        a.speed = U8();
        a.fixedDirection = U8();
        a.explode = U8();
    }
};

// The record size of the effect kinds 0 to 6.
constexpr size_t kEffectRecordSize[] = {12, 10, 4, 17, 15, 15, 13};
constexpr uint8_t kFlightType = 0, kLightningType = 1, kAtPlaceType = 2, kAttachedType = 3;

// The record of an effect; false for a type that makes nothing.
bool WriteEffectRecord(const EffectArgs& a, uint32_t& kind, RecordWriter& w) {
    switch (a.type) {
        case kAtPlaceType:
            kind = CEffectSequence::kLocationEffect;
            w.U32(a.sourceXY);
            w.Z(a.sourceZ);
            w.U16(a.art);
            w.Looks(a);
            return true;
        case kAttachedType:
            kind = CEffectSequence::kAttachedEffect;
            w.Object(a.source);
            w.U16(a.art);
            w.Looks(a);
            return true;
        case kLightningType:
            kind = CEffectSequence::kLightning;
            w.Object(a.source);
            return true;
        case kFlightType:
            kind = CEffectSequence::kFlightLocToLoc + (a.target ? 1 : 0) + (a.source ? 2 : 0);
            w.U16(a.art);
            if (a.source) {
                w.Object(a.source);
            } else {
                w.U32(a.sourceXY);
                w.Z(a.sourceZ);
            }
            if (a.target) {
                w.Object(a.target);
            } else {
                w.U32(a.targetXY);
                w.Z(a.targetZ);
            }
            w.Flight(a);
            return true;
        default:
            return false;
    }
}

// The effect of a record; false when it names an object that is gone.
bool ReadEffectRecord(uint32_t kind, RecordReader r, EffectArgs& a) {
    switch (kind) {
        case CEffectSequence::kLocationEffect:
            a.type = kAtPlaceType;
            a.sourceXY = r.U32();
            a.sourceZ = r.Z();
            a.art = r.U16();
            r.Looks(a);
            return true;
        case CEffectSequence::kAttachedEffect:
            a.type = kAttachedType;
            if (!r.Object(a.source)) return false;
            a.art = r.U16();
            r.Looks(a);
            return true;
        case CEffectSequence::kLightning:
            a.type = kLightningType;
            return r.Object(a.source);
        default: {
            a.type = kFlightType;
            a.art = r.U16();
            const bool fromObject = kind >= CEffectSequence::kFlightObjToLoc;
            const bool toObject = kind == CEffectSequence::kFlightLocToObj ||
                                  kind == CEffectSequence::kFlightObjToObj;
            if (fromObject) {
                if (!r.Object(a.source) || !a.source) return false;
            } else {
                a.sourceXY = r.U32();
                a.sourceZ = r.Z();
            }
            if (toObject) {
                if (!r.Object(a.target) || !a.target) return false;
            } else {
                a.targetXY = r.U32();
                a.targetZ = r.Z();
            }
            r.Flight(a);
            return true;
        }
    }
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
        default: {
            // A graphic effect; the sequence goes on when it is destroyed. One that names an
            // object gone, or makes nothing, goes on at once.
            if (record.kind >= std::size(kEffectRecordSize) ||
                record.data.size() < kEffectRecordSize[record.kind])
                return true;
            EffectArgs args;
            if (!ReadEffectRecord(record.kind, RecordReader{d}, args)) return true;
            CMissileGump* effect = CreateEffect(args);
            if (!effect) return true;
            effect->sequence = this;
            return false;
        }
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

bool RecordSequenceEffect(const EffectArgs& args) {
    if (!s_recorded) return false;
    uint32_t kind = 0;
    RecordWriter w;
    if (WriteEffectRecord(args, kind, w)) s_recorded->Add(kind, w.bytes, w.size);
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

void ClearEffectSequences() {
    s_waiting.clear();
    s_recorded = nullptr;
    s_live.clear();
}
