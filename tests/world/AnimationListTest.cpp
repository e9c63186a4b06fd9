// The list of playing actions: how an action steps through its frames, repeats, turns back and
// ends, and what the 20 slots hold.
#include <gtest/gtest.h>

#include <vector>

#include "world/AnimationList.h"
#include "world/MobileTestSupport.h"

namespace {

using AnimationListTest = MobileTest;

// The frames shown, one entry per change, until the action ends (or 400 ticks).
std::vector<int32_t> FramesUntilTheEnd(CMobile& m, int32_t* ticks = nullptr) {
    // Starts with the frame shown before the first tick. A frame that stays for several ticks is
    // recorded once, and the closing -1 is what GetAnimFrame gives when nothing plays.
    std::vector<int32_t> shown{m.GetAnimFrame()};
    int32_t n = 0;
    // The cap ends the loop for an action that repeats forever.
    while (m.actionPlaying && n < 400) {
        TickAnimations();
        ++n;
        if (m.GetAnimFrame() != shown.back()) shown.push_back(m.GetAnimFrame());
    }
    if (ticks) *ticks = n;
    return shown;
}

TEST_F(AnimationListTest, AForwardActionShowsEachFrameForTwoTicksPerRepeatAndEnds) {
    CMobile* m = NewMobile(2, 400);
    // The arguments after the mobile are action, frame count, delay, repeat count, backward and
    // ping-pong.
    PlayAnimation(*m, 10, 5, 0, 2, false, false);
    EXPECT_EQ(m->animation.action, 10);
    EXPECT_EQ(m->animationSlot, 0);
    EXPECT_EQ(AnimationSlotSerial(0), 2u);
    int32_t ticks = 0;
    EXPECT_EQ(FramesUntilTheEnd(*m, &ticks),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, -1}));
    EXPECT_EQ(ticks, 20);  // ten steps, each when the delay counter was above delay 0
    EXPECT_EQ(m->animationSlot, -1);
    EXPECT_EQ(AnimationSlotSerial(0), 0u);
    EXPECT_TRUE(m->inCell);
}

TEST_F(AnimationListTest, PingPongTurnsBackThroughTheRepeatsAndBackwardPlayStartsAtTheEnd) {
    CMobile* m = NewMobile(2, 400);
    PlayAnimation(*m, 10, 5, 0, 2, false, true);
    // Both forward passes come first, then both passes back. The first way back continues with 3,
    // since 4 is already showing.
    EXPECT_EQ(FramesUntilTheEnd(*m),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 3, 2, 1, 0, 4, 3, 2, 1, 0, -1}));
    PlayAnimation(*m, 10, 3, 0, 1, true, false);
    EXPECT_EQ(FramesUntilTheEnd(*m), (std::vector<int32_t>{2, 1, 0, -1}));
    PlayAnimation(*m, 10, 3, 0, 1, true, true);
    // Played backward, the turn comes at frame 0 and the action ends after the last frame, 2.
    EXPECT_EQ(FramesUntilTheEnd(*m), (std::vector<int32_t>{2, 1, 0, 1, 2, -1}));
}

TEST_F(AnimationListTest, TheDelayCountsTicksBeforeEachStep) {
    CMobile* m = NewMobile(2, 400);
    PlayAnimation(*m, 5, 4, 2, 1, false, false);
    // A step needs the counter to be above the delay of 2 already. Three ticks raise it to 3, and
    // the fourth steps and resets it, so a frame lasts delay + 2 ticks.
    for (int32_t i = 0; i < 3; ++i) TickAnimations();
    EXPECT_EQ(m->GetAnimFrame(), 0);
    TickAnimations();
    EXPECT_EQ(m->GetAnimFrame(), 1);
    EXPECT_EQ(m->animation.delayCounter, 0);
}

TEST_F(AnimationListTest, RepeatCountZeroPlaysForwardWithoutEnd) {
    CMobile* m = NewMobile(2, 400);
    PlayAnimation(*m, 5, 3, 0, 0, false, false);
    int32_t ticks = 0;
    std::vector<int32_t> shown = FramesUntilTheEnd(*m, &ticks);
    EXPECT_EQ(ticks, 400);
    EXPECT_TRUE(m->actionPlaying);
    // 400 ticks make 200 changes, and the frame shown at the start is the one more.
    EXPECT_EQ(shown.size(), 201u);  // a change every two ticks
    StopAnimation(*m);
    EXPECT_EQ(m->GetAnimFrame(), -1);
    EXPECT_EQ(m->animationSlot, -1);
}

TEST_F(AnimationListTest, ATwentyFirstActionFindsNoSlotAndLeavesItsMobileAsItWas) {
    std::vector<CMobile*> playing;
    for (uint32_t i = 0; i < kAnimationSlots; ++i) {
        playing.push_back(NewMobile(10 + i, 400));
        // Repeat count 0 keeps each action playing, so no slot comes free while the list fills up.
        PlayAnimation(*playing.back(), 3, 5, 0, 0, false, false);
        EXPECT_EQ(playing.back()->animationSlot, static_cast<int32_t>(i));
    }
    CMobile* late = NewMobile(50, 400);
    // A value that the refused call would overwrite if it set up the action before looking for a
    // slot.
    late->animation.action = 7;
    PlayAnimation(*late, 12, 5, 0, 1, false, false);
    EXPECT_EQ(late->animationSlot, -1);
    EXPECT_FALSE(late->actionPlaying);
    EXPECT_EQ(late->animation.action, 7);
    EXPECT_EQ(late->GetAnimFrame(), -1);
    // A mobile already playing restarts in its own slot.
    PlayAnimation(*playing[4], 9, 2, 0, 1, false, false);
    EXPECT_EQ(playing[4]->animationSlot, 4);
    EXPECT_EQ(playing[4]->animation.action, 9);
}

TEST_F(AnimationListTest, SlotsHoldSerialsSoAMobileThatWentIsDroppedFromTheList) {
    CMobile* gone = NewMobile(2, 400);
    PlayAnimation(*gone, 3, 5, 0, 0, false, false);
    EXPECT_EQ(AnimationSlotSerial(0), 2u);
    gone->Release();  // its destructor gives the slot back
    EXPECT_EQ(AnimationSlotSerial(0), 0u);
    TickAnimations();
    EXPECT_EQ(AnimationSlotSerial(0), 0u);

    // After ClearAnimations a stale holder does not free the slot that another took.
    CMobile* a = NewMobile(3, 400);
    PlayAnimation(*a, 3, 5, 0, 0, false, false);
    ClearAnimations();
    CMobile* b = NewMobile(4, 400);
    PlayAnimation(*b, 3, 5, 0, 0, false, false);
    ASSERT_EQ(b->animationSlot, 0);
    // a still remembers slot 0, which now holds serial 4 instead of its own 3. Stopping it clears
    // its own slot number and leaves b's entry in place.
    StopAnimation(*a);
    EXPECT_EQ(a->animationSlot, -1);
    EXPECT_EQ(AnimationSlotSerial(0), 4u);
}

TEST_F(AnimationListTest, OnlyAMobileThatWasInACellIsInsertedAgain) {
    // Built directly instead of through NewMobile, so it is in no cell, and the test has to
    // release it itself.
    auto* loose = new CMobile(2, 400, 0);
    PlayAnimation(*loose, 3, 5, 0, 1, false, false);
    EXPECT_FALSE(loose->inCell);
    EXPECT_TRUE(loose->actionPlaying);
    for (int32_t i = 0; i < 4; ++i) TickAnimations();
    EXPECT_FALSE(loose->inCell);
    // Four ticks at delay 0 are two steps, so the action plays normally outside a cell.
    EXPECT_EQ(loose->GetAnimFrame(), 2);
    loose->Release();

    CMobile* placed = NewMobile(3, 400);
    PlayAnimation(*placed, 3, 5, 0, 1, false, false);
    EXPECT_TRUE(placed->inCell);
}

}  // namespace

namespace {

TEST_F(AnimationListTest, AMobileDestroyedWhilePlayingGivesItsSlotBack) {
    CMobile* m = NewMobile(2, 400);
    PlayAnimation(*m, 3, 5, 0, 0, false, false);
    ASSERT_EQ(AnimationSlotSerial(0), 2u);
    // The action has no end of its own, so the slot can have come free only through the
    // destruction.
    m->Release();
    EXPECT_EQ(AnimationSlotSerial(0), 0u);
    // A tick after the release must not reach for the mobile that is gone.
    TickAnimations();
}

}  // namespace
