#pragma once
// The mobiles whose actions are playing: 20 slots, each holding a mobile's serial, advanced
// once per frame. A mobile holds its slot from PlayAnimation until the action ends, is stopped
// or the mobile goes.
#include <cstdint>

class CEffectSequence;
class CMobile;

constexpr int32_t kAnimationSlots = 20;

// The mobile of the serial in the world's mobile list; null when there is none.
CMobile* ListedMobile(uint32_t serial);

// Takes the first free slot when the mobile holds none; nothing when all are taken.
void RegisterAnimation(CMobile& mobile);
// Ends the mobile's action and frees its slot; a waiting effect sequence moves on.
void UnregisterAnimation(CMobile& mobile);
// Empties every slot.
void ClearAnimations();
// Once per frame: each listed mobile counts its delay and, past it, steps its frame.
void TickAnimations();
// The serial in a slot; 0 for an empty one.
uint32_t AnimationSlotSerial(int32_t slot);

// Starts an action. With no free slot the mobile's action is left as it was.
void PlayAnimation(CMobile& mobile, int32_t action, int32_t frameCount, int32_t delay,
                   int32_t repeatCount, bool backward, bool pingPong);
// An effect sequence's record starts the action {action, frame count, delay, repeat count,
// backward, ping-pong} of the mobile with the serial; the sequence goes on when it ends. False
// when the mobile is gone or no slot is free.
bool PlaySequenceAnimation(uint32_t serial, const uint16_t values[6], CEffectSequence* sequence);
// Ends the action playing, if any.
void StopAnimation(CMobile& mobile);
