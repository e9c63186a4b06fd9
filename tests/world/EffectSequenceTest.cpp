// Effect sequences: what a recording keeps instead of showing, and how a stopped recording plays
// its records one after another, the given number of times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/AnimationList.h"
#include "world/CEffectSequence.h"
#include "world/MobileTestSupport.h"

namespace {

// The tests drive the sequence calls directly and count time in TickAnimations calls. One that
// leaves its recording open relies on TearDown, so that the recording does not run on into the
// next test.
class EffectSequenceTest : public MobileTest {
protected:
    void TearDown() override {
        // A test that leaves a recording open ends it; an empty or waiting one stays harmless.
        if (EffectSequenceRecording()) StopEffectSequence(1);
        // Stopping can start a recorded action at once, so it is done while the base fixture still
        // stands.
        MobileTest::TearDown();
    }

    // Ticks until no sequence is left (or 400 ticks): "serial@tick" each time a mobile's action
    // starts.
    static std::vector<std::string> StartsUntilDone(const std::vector<CMobile*>& mobiles) {
        // Notes only a change from idle to playing between two looks. An action that ends and is
        // followed by another of the same mobile within one tick adds no entry. Reaching the tick
        // limit is not reported here, so callers check LiveEffectSequences themselves.
        std::vector<std::string> starts;
        std::vector<bool> was(mobiles.size(), false);
        // Tick 0 looks before any ticking, because the stop itself already starts the first
        // action.
        for (int32_t tick = 0; tick <= 400; ++tick) {
            if (tick > 0) {
                if (LiveEffectSequences() == 0) break;
                TickAnimations();
            }
            for (size_t i = 0; i < mobiles.size(); ++i) {
                const bool playing = mobiles[i]->actionPlaying != 0;
                if (playing && !was[i])
                    starts.push_back(std::to_string(mobiles[i]->serial) + "@" +
                                     std::to_string(tick));
                was[i] = playing;
            }
        }
        return starts;
    }
};

TEST_F(EffectSequenceTest, ARecordingKeepsActionsAndSoundsAndTheStopPlaysThemInTurnRepeatTimes) {
    CMobile* a = NewMobile(2, 400);
    CMobile* b = NewMobile(3, 400, 101, 102);
    StartEffectSequence();
    ASSERT_TRUE(EffectSequenceRecording());
    PlayAnimation(*a, 10, 2, 0, 1, false, false);
    PlayAnimation(*b, 11, 3, 0, 1, false, false);
    EXPECT_TRUE(RecordSequenceSound(20, 100, 102, 0));
    EXPECT_FALSE(a->actionPlaying);
    EXPECT_FALSE(b->actionPlaying);
    EXPECT_EQ(a->animationSlot, -1);
    // Fatal, because the lines below index records 0 and 2.
    ASSERT_EQ(RecordedEffectSequence()->Records().size(), 3u);
    // The serial 2 takes four bytes, low byte first; then the arguments 10, 2, 0, 1, false, false
    // follow as two bytes each, 16 in all. The sound's four arguments take 8.
    EXPECT_EQ(RecordedEffectSequence()->Records()[0].data,
              (std::vector<uint8_t>{2, 0, 0, 0, 10, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(RecordedEffectSequence()->Records()[2].data,
              (std::vector<uint8_t>{20, 0, 100, 0, 102, 0, 0, 0}));

    StopEffectSequence(3);
    EXPECT_FALSE(EffectSequenceRecording());
    EXPECT_TRUE(a->actionPlaying);
    EXPECT_EQ(a->animation.action, 10);
    // Two frames end at the fourth tick, three at the sixth after their start; the sound between
    // B and the next play of A goes on at once.
    EXPECT_EQ(StartsUntilDone({a, b}),
              (std::vector<std::string>{"2@0", "3@4", "2@10", "3@14", "2@20", "3@24"}));
    EXPECT_EQ(LiveEffectSequences(), 0u);
    EXPECT_FALSE(a->actionPlaying);
    EXPECT_FALSE(b->actionPlaying);
}

TEST_F(EffectSequenceTest, TwoActionsOfOneMobileFollowEachOther) {
    CMobile* a = NewMobile(2, 400);
    StartEffectSequence();
    PlayAnimation(*a, 10, 2, 0, 1, false, false);
    PlayAnimation(*a, 12, 2, 0, 1, false, false);
    StopEffectSequence(1);
    ASSERT_EQ(a->animation.action, 10);
    // The fourth tick both ends action 10 and starts action 12, so actionPlaying reads true before
    // and after it; only the action number shows the change.
    for (int32_t i = 0; i < 4; ++i) TickAnimations();
    EXPECT_TRUE(a->actionPlaying);
    EXPECT_EQ(a->animation.action, 12);
    EXPECT_GE(a->animationSlot, 0);
    for (int32_t i = 0; i < 4; ++i) TickAnimations();
    EXPECT_FALSE(a->actionPlaying);
    EXPECT_EQ(LiveEffectSequences(), 0u);
}

TEST_F(EffectSequenceTest, AMobileGoneBeforeOrDuringItsActionIsSkipped) {
    CMobile* a = NewMobile(2, 400);
    CMobile* b = NewMobile(3, 400, 101, 102);
    StartEffectSequence();
    PlayAnimation(*a, 10, 2, 0, 1, false, false);
    PlayAnimation(*b, 11, 2, 0, 1, false, false);
    // The record names its mobile by serial, so the stop finds nobody for the first record and
    // goes on to b without waiting for a tick.
    a->Release();
    StopEffectSequence(1);
    EXPECT_TRUE(b->actionPlaying);
    b->Release();  // its action ends with it; the sequence goes on at the next tick and ends
    EXPECT_EQ(LiveEffectSequences(), 1u);
    TickAnimations();
    EXPECT_EQ(LiveEffectSequences(), 0u);
}

TEST_F(EffectSequenceTest, AStopWithoutRecordsEndsAtOnceAndANewRecordingMayStartWhileOnePlays) {
    StartEffectSequence();
    StopEffectSequence(5);
    EXPECT_EQ(LiveEffectSequences(), 0u);

    CMobile* a = NewMobile(2, 400);
    CMobile* b = NewMobile(3, 400, 101, 102);
    StartEffectSequence();
    PlayAnimation(*a, 10, 2, 0, 1, false, false);
    StopEffectSequence(1);
    // The open recording counts as live too: one playing and one recording make 2. After four
    // ticks a's two frames are over and the 1 left is the recording, which TearDown ends.
    StartEffectSequence();
    PlayAnimation(*b, 11, 2, 0, 1, false, false);
    EXPECT_FALSE(b->actionPlaying);
    EXPECT_EQ(LiveEffectSequences(), 2u);
    for (int32_t i = 0; i < 4; ++i) TickAnimations();
    EXPECT_FALSE(a->actionPlaying);
    EXPECT_EQ(LiveEffectSequences(), 1u);
    EXPECT_TRUE(EffectSequenceRecording());
}

TEST_F(EffectSequenceTest, ARecordingThatNeverEndsKeepsAtMostItsCap) {
    struct Case {
        size_t soundsFirst;
        bool actionKept;
    };
    // One below the cap, the action takes the last place and the later sound is dropped. At the
    // cap, the action is dropped as well, and it is not played directly instead.
    for (const Case& c : {Case{CEffectSequence::kMaxRecords - 1, true},
                          Case{CEffectSequence::kMaxRecords, false}}) {
        SCOPED_TRACE(c.soundsFirst);
        CMobile* a = NewMobile(2, 400);
        StartEffectSequence();
        for (size_t i = 0; i < c.soundsFirst; ++i) RecordSequenceSound(20, 100, 102, 0);
        PlayAnimation(*a, 10, 2, 0, 1, false, false);
        RecordSequenceSound(21, 100, 102, 0);
        EXPECT_EQ(RecordedEffectSequence()->Records().size(), CEffectSequence::kMaxRecords);
        StopEffectSequence(1);
        // Sounds do not hold the sequence up, so a kept action, though last in the list, is
        // already playing when the stop returns.
        EXPECT_EQ(a->actionPlaying != 0, c.actionKept);
        for (int32_t i = 0; i < 4; ++i) TickAnimations();
        EXPECT_EQ(LiveEffectSequences(), 0u);
        // Frees serial 2 for the mobile that the next case makes.
        a->Release();
    }
}

}  // namespace
