#pragma once
// A short show the server scripts: between a start and a stop of the effect-sequence message the
// effects, mobile animations and positional sounds are kept as records instead of shown; the
// stop plays them one after another, each when the one before it has finished, the given number
// of times. Several sequences may play at once; only one is recorded.
#include <cstddef>
#include <cstdint>
#include <vector>

class CMobile;
struct EffectArgs;

class CEffectSequence {
public:
    enum Kind : uint32_t {
        kLocationEffect = 0,
        kAttachedEffect = 1,
        kLightning = 2,
        kFlightLocToLoc = 3,
        kFlightLocToObj = 4,
        kFlightObjToLoc = 5,
        kFlightObjToObj = 6,
        kMobileAnimation = 7,
        kPositionalSound = 8,
    };
    struct Record {
        uint32_t kind = 0;
        std::vector<uint8_t> data;
    };

    // A sequence that a server never stops keeps at most this many records.
    static constexpr size_t kMaxRecords = 1024;

    CEffectSequence() = default;
    virtual ~CEffectSequence() = default;

    // Appends a copy of size bytes of data as a record; a record past the cap is dropped.
    void Add(uint32_t kind, const void* data, size_t size);
    // Starts playing at the first record, repeat times over; an empty sequence ends at once.
    void Start(uint8_t repeatCount);
    // Goes on after the current record has finished.
    void PlayNext();

    const std::vector<Record>& Records() const { return records; }

private:
    // Plays one record; true when it finished at once.
    bool Play(const Record& record);
    // Moves current to the record to play next; false when the last play is over.
    bool Advance();
    // Plays from current on until a record is under way or the sequence has ended (and is gone).
    void Run();

    std::vector<Record> records;
    size_t current = 0;
    uint8_t repeat = 0;
};

// Whether a sequence is being recorded, and that sequence (null when none).
bool EffectSequenceRecording();
const CEffectSequence* RecordedEffectSequence();
// A new empty sequence becomes the one recorded.
void StartEffectSequence();
// The recording ends and plays repeat times.
void StopEffectSequence(uint8_t repeat);
// While recording: a positional sound or a mobile's animation is kept as a record (and not
// played); false when nothing is recorded.
bool RecordSequenceSound(uint16_t id, uint16_t x, uint16_t y, uint16_t z);
bool RecordSequenceAnimation(const CMobile& mobile, const uint16_t values[6]);
// While recording: a graphic effect is kept as a record of its kind (a type that makes nothing
// is dropped); false when nothing is recorded.
bool RecordSequenceEffect(const EffectArgs& args);
// The sequence waiting for a record that has finished goes on at the next RunWaitingSequences;
// an animation or an effect may end while its mobile is being destroyed, and a sequence never
// goes on from inside that.
void ContinueEffectSequence(CEffectSequence* sequence);
void RunWaitingSequences();
// The number of sequences recorded or playing (the one recorded counts).
size_t LiveEffectSequences();
// Drops every sequence, recorded, playing or waiting, for a world made anew: the effects,
// animations and mobiles that the playing ones wait for must be gone.
void ClearEffectSequences();
