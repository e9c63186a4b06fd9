/*
 * Runs the actions of mobiles from a fixed table of slots. Starting an action fills the mobile's
 * animation state and takes a slot, each tick steps the frames of the slots in use, and the end of
 * the last pass frees the slot and lets a waiting effect sequence go on. Slots store serials and
 * not pointers, and each tick looks the mobile up again, so one that has left the object list
 * merely loses its slot.
 */
#include "world/AnimationList.h"

#include <algorithm>
#include <utility>

#include "shell/CApp.h"
#include "world/CEffectSequence.h"
#include "world/CMobile.h"
#include "world/ObjectLists.h"

namespace {

struct Slot {
    uint32_t serial = 0;
    bool used = false;
};

Slot s_slots[kAnimationSlots];

int32_t FreeSlot() {
    for (int32_t i = 0; i < kAnimationSlots; ++i)
        if (!s_slots[i].used) return i;
    return -1;
}

// The slot number alone proves nothing, since the table may have been cleared and the slot given
// to another mobile; the serial must match too.
bool HoldsSlot(const CMobile& m) {
    return m.animationSlot >= 0 && m.animationSlot < kAnimationSlots &&
           s_slots[m.animationSlot].used && s_slots[m.animationSlot].serial == m.serial;
}

// Takes the mobile out of its cell around a change of what it shows, when it is in one.
template <class Change>
void Recelled(CMobile& m, Change change) {
    const bool wasInCell = m.inCell;
    if (wasInCell) m.RemoveFromCell();
    change();
    if (wasInCell) m.InsertIntoCell();
}

void SetFrame(CMobile& m, int32_t frame) {
    // The clamp matters for short actions: turning round on a one-frame action asks for frame -1
    // and gets 0.
    Recelled(m, [&] { m.animation.currentFrame = static_cast<uint16_t>(std::max(frame, 0)); });
    m.animation.delayCounter = 0;
}

void AdvanceForward(CMobile& m) {
    AnimationState& a = m.animation;
    if (a.currentFrame + 1 < a.frameCount) return SetFrame(m, a.currentFrame + 1);
    // Three frames with repeat count 2 show 0, 1, 2, 0, 1, 2 and end. With repeat count 0 the
    // comparison is with -1, so the first pass does not end the action.
    if (int32_t{a.repetition} != int32_t{a.repeatCount} - 1) {
        ++a.repetition;
        return SetFrame(m, 0);
    }
    if (a.pingPong) {
        a.backward = 1;
        // Cleared so that the action turns only once: three frames played once show 0, 1, 2, 1, 0
        // and then end.
        a.pingPong = 0;
        return SetFrame(m, a.currentFrame - 1);
    }
    UnregisterAnimation(m);
}

void AdvanceBackward(CMobile& m) {
    AnimationState& a = m.animation;
    if (a.currentFrame > 0 && a.currentFrame < a.frameCount) return SetFrame(m, a.currentFrame - 1);
    // Going backward, the repetition counts down, and 0 marks the last pass.
    if (a.repetition != 0) {
        --a.repetition;
        return SetFrame(m, a.frameCount - 1);
    }
    if (a.pingPong) {
        a.backward = 0;
        a.pingPong = 0;
        return SetFrame(m, a.currentFrame + 1);
    }
    UnregisterAnimation(m);
}

// Starts the action {action, frame count, delay, repeat count, backward, ping-pong}.
void StartAction(CMobile& m, const uint16_t values[6], int32_t frameCount) {
    Recelled(m, [&] {
        AnimationState& a = m.animation;
        a.action = values[0];
        // Clamps the signed count, not its 16-bit copy in values, so a count of -1 from
        // PlayAnimation becomes 0 and not the maximum.
        a.frameCount = static_cast<uint16_t>(std::clamp(frameCount, 0, kMaxAnimFrames));
        a.delay = values[2];
        a.repeatCount = values[3];
        a.backward = values[4];
        a.pingPong = values[5];
        a.delayCounter = 0;
        a.currentFrame = a.backward ? static_cast<uint16_t>(std::max(a.frameCount - 1, 0)) : 0;
        // A backward action starts on its last frame with the repetitions still to come: repeat
        // count 3 starts at 2.
        a.repetition = a.backward ? static_cast<uint16_t>(a.repeatCount - 1) : 0;
        m.actionPlaying = 1;
        RegisterAnimation(m);
    });
}

}  // namespace

CMobile* ListedMobile(uint32_t serial) {
    for (CMobile* m = g_ObjectLists.mobileHead; m; m = m->nextMobile)
        if (m->serial == serial) return m;
    return nullptr;
}

void RegisterAnimation(CMobile& m) {
    if (HoldsSlot(m)) return;
    int32_t slot = FreeSlot();
    // A full table leaves the mobile without a slot and reports nothing, so both callers of
    // StartAction test for a slot before they change any state.
    if (slot < 0) return;
    s_slots[slot] = {m.serial, true};
    m.animationSlot = slot;
}

void UnregisterAnimation(CMobile& m) {
    if (m.animationSlot < 0) return;
    Recelled(m, [&] { m.actionPlaying = 0; });
    // The pointer is cleared before the call, so that if the sequence comes back to this mobile it
    // is not continued a second time.
    if (m.sequence) ContinueEffectSequence(std::exchange(m.sequence, nullptr));
    // A slot that ClearAnimations emptied may have gone to another mobile since.
    if (HoldsSlot(m)) s_slots[m.animationSlot] = {};
    m.animationSlot = -1;
}

void ClearAnimations() {
    // The mobiles keep their old slot numbers; HoldsSlot is what recognises them as stale.
    std::fill(std::begin(s_slots), std::end(s_slots), Slot{});
}

uint32_t AnimationSlotSerial(int32_t slot) {
    return slot >= 0 && slot < kAnimationSlots && s_slots[slot].used ? s_slots[slot].serial : 0;
}

void TickAnimations() {
    for (Slot& slot : s_slots) {
        if (!slot.used) continue;
        CMobile* m = ListedMobile(slot.serial);
        if (!m) {
            slot = {};
            continue;
        }
        const uint16_t before = m->animation.delayCounter++;
        // Compares the value from before the increment, so a frame lasts delay + 2 ticks: with
        // delay 2 the values 0, 1 and 2 wait and 3 steps. SetFrame then restarts the counter.
        if (before <= m->animation.delay) continue;
        if (m->animation.backward)
            AdvanceBackward(*m);
        else
            AdvanceForward(*m);
    }
    // Runs once all slots have been stepped, so waiting sequences do not start in the middle of
    // the loop.
    RunWaitingSequences();
}

void PlayAnimation(CMobile& m, int32_t action, int32_t frameCount, int32_t delay,
                   int32_t repeatCount, bool backward, bool pingPong) {
    const uint16_t values[6] = {static_cast<uint16_t>(action),   static_cast<uint16_t>(frameCount),
                                static_cast<uint16_t>(delay),    static_cast<uint16_t>(repeatCount),
                                static_cast<uint16_t>(backward), static_cast<uint16_t>(pingPong)};
    // A true result means the sequence has taken the action, and nothing is played now.
    if (RecordSequenceAnimation(m, values)) return;
    if (!HoldsSlot(m) && FreeSlot() < 0) return;
    m.lastMoveTime = g_FrameTickCount;
    StartAction(m, values, frameCount);
}

bool PlaySequenceAnimation(uint32_t serial, const uint16_t values[6], CEffectSequence* sequence) {
    CMobile* found = ListedMobile(serial);
    // On false the mobile is untouched and the sequence is not attached to it. A mobile that
    // already holds a slot can be restarted even when the table is full.
    if (!found || (!HoldsSlot(*found) && FreeSlot() < 0)) return false;
    CMobile& m = *found;
    // Another sequence waiting for this mobile's action goes on: the action is no longer its.
    if (m.sequence && m.sequence != sequence) ContinueEffectSequence(m.sequence);
    StartAction(m, values, values[1]);
    m.sequence = sequence;
    return true;
}

void StopAnimation(CMobile& m) {
    // Ends through UnregisterAnimation, so a sequence waiting for this action goes on as it would
    // after a normal end.
    if (m.actionPlaying) UnregisterAnimation(m);
}
