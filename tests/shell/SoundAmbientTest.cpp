// The background sound: fading in, cross-fading into the next one, and sound off and on.
#include "SoundTestKit.h"

namespace {

class SoundAmbientTest : public SoundTest {
protected:
    CSoundSystem& StartWithSounds() { return Start(Sounds(10, 70000)); }
    static void Updates(int n) {
        for (int i = 0; i < n; ++i) g_SoundSystem->Update();
    }
    // A channel counts as busy while it holds a sound id, whatever its volume, so a sound that is
    // still fading out is included.
    static int BusyChannels() {
        int busy = 0;
        for (int i = 0; i < kSoundChannels; ++i) busy += Channel(i).soundId != kNoSound;
        return busy;
    }
};

// From -2500, 15 updates of 20 reach -2200. The five further updates show that the fade stops
// there.
TEST_F(SoundAmbientTest, FadesInBy20PerUpdateUpToMinus2200) {
    CSoundSystem& sound = StartWithSounds();
    sound.SetAmbientSound(5);
    const int32_t c = sound.ambientChannel;
    ASSERT_GE(c, 0);
    EXPECT_EQ(Buffer(c).volume, kMuted);  // it starts at -2500: silent
    EXPECT_EQ(Channel(c).loop, 1u);
    Updates(1);
    EXPECT_EQ(Buffer(c).volume, -2480);
    Updates(14);
    EXPECT_EQ(Buffer(c).volume, -2200);
    Updates(5);
    EXPECT_EQ(Buffer(c).volume, -2200);
}

// The first 15 updates bring sound 5 to its full -2200, so its fade-out has a known start and
// takes 15 updates as well: 300 in steps of 20.
TEST_F(SoundAmbientTest, NextSoundFadesInWhileTheOldOneFadesOutAndIsFreed) {
    CSoundSystem& sound = StartWithSounds();
    sound.SetAmbientSound(5);
    Updates(15);
    const int32_t old = sound.ambientChannel;
    sound.SetAmbientSound(6);
    const int32_t next = sound.ambientChannel;
    ASSERT_NE(next, old);
    EXPECT_EQ(sound.previousChannel, old);

    // Both fades move in the same update: the new sound has risen from -2500 to -2220 and is still
    // one step short when the old one is.
    Updates(14);  // -2200 down to -2480
    EXPECT_EQ(Buffer(old).volume, -2480);
    EXPECT_EQ(Buffer(next).volume, -2220);
    EXPECT_EQ(Channel(old).soundId, 5u);

    Updates(1);  // at -2500 the old one stops and its channel is free
    EXPECT_EQ(sound.previousChannel, -1);
    EXPECT_EQ(Channel(old).soundId, kNoSound);
    EXPECT_EQ(BusyChannels(), 1);
}

TEST_F(SoundAmbientTest, SwitchingBackWhileFadingSwapsInsteadOfRestarting) {
    CSoundSystem& sound = StartWithSounds();
    sound.SetAmbientSound(5);
    Updates(15);  // 5 at -2200
    const int32_t a = sound.ambientChannel;
    sound.SetAmbientSound(6);
    const int32_t b = sound.ambientChannel;
    Updates(3);  // 5 at -2260, 6 at -2440
    // The amount written so far tells a resumed sound from a restarted one: the switch back must
    // leave it as it is.
    const uint32_t written = Channel(a).written;

    sound.SetAmbientSound(5);
    EXPECT_EQ(sound.ambientChannel, a);
    // The two channels trade roles and keep the volumes they had reached, so the next update moves
    // them on from there: -2260 to -2240 and -2440 to -2460.
    EXPECT_EQ(sound.ambientVolume, -2260);
    EXPECT_EQ(sound.previousChannel, b);
    EXPECT_EQ(sound.previousVolume, -2440);
    EXPECT_EQ(Channel(a).written, written);
    EXPECT_EQ(BusyChannels(), 2);
    Updates(1);
    EXPECT_EQ(Buffer(a).volume, -2240);
    EXPECT_EQ(Buffer(b).volume, -2460);
}

TEST_F(SoundAmbientTest, SameIdChangesNothingAndNoneFadesTheOldOneOut) {
    CSoundSystem& sound = StartWithSounds();
    sound.SetAmbientSound(5);
    Updates(2);
    const int32_t c = sound.ambientChannel;
    sound.SetAmbientSound(5);
    EXPECT_EQ(sound.ambientChannel, c);
    EXPECT_EQ(sound.ambientVolume, -2460);

    // Id 0 means no background sound: the current one moves to the fading slot and nothing takes
    // its place. From -2460 it reaches -2500 in two updates, so three are enough to free the
    // channel.
    sound.SetAmbientSound(0);
    EXPECT_EQ(sound.ambientChannel, -1);
    EXPECT_EQ(sound.previousChannel, c);
    Updates(3);
    EXPECT_EQ(sound.previousChannel, -1);
    EXPECT_EQ(BusyChannels(), 0);
}

// Turning sound off keeps the background's channel, so turning it on again must not claim a second
// one. Only a background chosen while sound was off has no channel and must be started then.
TEST_F(SoundAmbientTest, SoundOnRestartsBackgroundOnlyWhenItHadNoChannel) {
    CSoundSystem& sound = StartWithSounds();
    sound.SetAmbientSound(5);
    const int32_t c = sound.ambientChannel;
    sound.Enable(false);
    EXPECT_FALSE(Buffer(c).playing);
    sound.Enable(true);
    EXPECT_EQ(sound.ambientChannel, c);
    EXPECT_EQ(BusyChannels(), 1);

    sound.Enable(false);
    sound.SetAmbientSound(7);  // sound off: it gets no channel
    EXPECT_EQ(sound.ambientChannel, -1);
    sound.Enable(true);
    ASSERT_GE(sound.ambientChannel, 0);
    EXPECT_EQ(Channel(sound.ambientChannel).soundId, 7u);
    EXPECT_EQ(Channel(sound.ambientChannel).loop, 1u);
}

}  // namespace
