#pragma once
// The player walks by request: each step is checked against the height rules, kept as a pending
// record with a sequence byte, sent to the server and walked by the picture at once, while the
// server confirms or refuses it. At most 4 steps are pending; the terrain map's centre moves
// only with confirmed steps.
#include <cstdint>

#include "shell/Global.h"

constexpr int32_t kMaxPendingSteps = 4;

struct WalkRecord {
    uint8_t direction = 0;
    uint8_t oldFacing = 0;  // equal to direction for a move, different for a turn
    uint8_t sequence = 0;
    uint32_t confirmed = 0;
    uint8_t running = 0;
    uint8_t dropping = 0;  // a move that goes 11 or more down
    uint32_t tick = 0;
    int8_t z = 0;

    bool IsMove() const { return direction == oldFacing; }
};

// The player's step that goes down, while it is walked.
struct DropState {
    bool active = false;
    int32_t startZ = 0, targetZ = 0;
    int32_t frameCount = 1;
};

class CWalker {
public:
    virtual ~CWalker() = default;

    // Direction + 1: (value - 1) & 7 is walked, so 0 and 8 both mean north-west.
    void RequestWalk(int32_t directionPlusOne);
    // From a walk key: a repeated key (bit 30 of keyData) requests only when every pending step
    // has been walked.
    void OnWalkKey(int32_t directionPlusOne, uint32_t keyData);
    // From the world view: requests only when every pending step has been walked.
    void WalkToward(int32_t directionPlusOne);
    // Once per frame tick: walks the player's picture along the pending steps.
    void Update();
    void OnWalkAck(uint8_t sequenceByte);
    // The server places the player (sequenceOrMinusOne -1: at the terrain map's centre) and
    // every pending step is forgotten.
    void SetPlayerPosition(int32_t sequenceOrMinusOne, int32_t x, int32_t y, int32_t z);
    // A step that the server makes the player take (direction byte, 0x80 running).
    void ServerStep(uint8_t directionByte);
    void ApplyForcedStep(int32_t direction);
    // Whether a step in direction d (changed to a side step when the diagonal is blocked) can be
    // taken, or at least turned to; z is where it ends.
    bool ChooseStep(int32_t& direction, int32_t& z) const;

    // The calendar second of the last request or forced step.
    uint32_t LastRequestTime() const { return lastRequestTime; }

    int32_t pending = 0;
    int32_t walked = 0;
    uint32_t sequence = 0;
    int32_t stepFrames = 0;
    int32_t animationCounter = 0;
    uint32_t resync = 0;
    uint32_t running = 0;
    WalkRecord records[kMaxPendingSteps];
    DropState drop;
    uint32_t lastRequestTime = 0;

private:
    bool CanRequest() const;
    int32_t LastFacing() const;
    // Makes a record for direction d ending at z and advances the sequence; its index.
    int32_t AddRecord(int32_t direction, int32_t z);
    // Removes the record at index; the later ones move up.
    void RemoveAt(int32_t index);
    void Resynchronise();
    bool Acknowledge(uint8_t sequenceByte);
    int32_t StepFrameCount() const;
    void CompleteStep(const WalkRecord& r);
};

extern Global<CWalker> g_Walker;

// The walker as the world's movement reaches it; while there is none, nothing happens and the
// time is 0.

// CWalker::RequestWalk with a direction + 1 (a turn while standing).
void WalkerRequestWalk(int32_t directionPlusOne);
// The calendar second of the last walk request.
uint32_t WalkerLastRequestTime();
// The animation counter of the player's body advances by one.
void WalkerAdvanceAnimation();

// The drawn height of a mobile during its step, and of the player from the walker's state
// (which also sets the view offset).
void FitMobileZ(class CMobile& mobile);
void FitPlayerZ(class CPlayer& player, const CWalker& walker);
