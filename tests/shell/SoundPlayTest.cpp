// Starting sounds: volume and pan, the choice of the channel, and which entries play.
#include <set>

#include "SoundTestKit.h"

namespace {

// One row of the volume table. For master 128 and volume -1250, (128 / 255) x 0.5 is about 0.251,
// and -2500 x 0.749 is -1872.5, which truncates to -1872.
struct AttenuationCase {
    uint8_t master;
    int32_t volume;
    int32_t attenuation;  // -2500 x (1 - (m / 255) x (1 + v / 2500)), truncated; -2500 mutes
};

class SoundAttenuationTest : public SoundTest,
                             public ::testing::WithParamInterface<AttenuationCase> {};

TEST_P(SoundAttenuationTest, StartedSoundGetsMasterScaledVolume) {
    const AttenuationCase c = GetParam();
    g_Config.soundVolume = c.master;
    CSoundSystem& sound = Start(Sounds(2, 100));
    const int32_t channel = sound.PlaySound(1, 0, c.volume, false, 0, false);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Buffer(channel).volume, c.attenuation);
}

// The rows cover both ends of each range: master 0 mutes whatever the sound's own volume, and
// master 255 passes it through unchanged. Volume -2499 at full master checks that the step next to
// silence is not rounded into it.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundAttenuationTest,
    ::testing::Values(AttenuationCase{0, -2500, kMuted}, AttenuationCase{0, -1250, kMuted},
                      AttenuationCase{0, 0, kMuted}, AttenuationCase{1, 0, -2490},
                      AttenuationCase{128, -2500, kMuted}, AttenuationCase{128, -1250, -1872},
                      AttenuationCase{128, 0, -1245}, AttenuationCase{255, -2500, kMuted},
                      AttenuationCase{255, -2499, -2499}, AttenuationCase{255, -1250, -1250},
                      AttenuationCase{255, 0, 0}));

// Each change of the master volume applies to the sound's own volume, not to what an earlier
// change made of it.
TEST_F(SoundTest, MasterVolumeIsReappliedToPlayingSoundsAndUsedByLaterOnes) {
    CSoundSystem& sound = Start(Sounds(3, 100000));
    const int32_t playing = sound.PlaySound(1, 0, 0, false, 0, false);
    sound.SetVolume(128);
    EXPECT_EQ(Buffer(playing).volume, -1245);  // -2500 x (1 - 128 / 255)
    // Setting the same master twice must give the same result. Scaling the already scaled -1245
    // once more would give -1870.
    sound.SetVolume(128);
    EXPECT_EQ(Buffer(playing).volume, -1245);
    const int32_t later = sound.PlaySound(2, 0, -1250, false, 0, false);
    EXPECT_EQ(Buffer(later).volume, -1872);
    // Turning sound off and on must bring back the scaled volumes, not the sounds' own ones.
    sound.Enable(false);
    sound.Enable(true);
    EXPECT_EQ(Buffer(playing).volume, -1245);
    EXPECT_EQ(Buffer(later).volume, -1872);
    // Muting must not lose the sounds' own volumes: back at 255 they return to 0 and -1250.
    sound.SetVolume(0);
    EXPECT_EQ(Buffer(playing).volume, kMuted);
    sound.SetVolume(255);
    EXPECT_EQ(Buffer(playing).volume, 0);
    EXPECT_EQ(Buffer(later).volume, -1250);
}

// Offsets from the player in tiles. The distance is the larger of the two, not their sum: (-9, 9)
// counts as 9 and gives -1250. For (10, 0) the volume is 10 / 18 x -2500 = -1388 and the pan 10 /
// 36 x 2500 = 694, both truncated.
struct PositionCase {
    int32_t dx, dy;
    int32_t volume, pan;
};

class SoundPositionTest : public SoundTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(SoundPositionTest, DistanceLowersAndSidePans) {
    const PositionCase c = GetParam();
    CPlayer player(1, 400, 0);
    player.x = 1000;
    player.y = 2000;
    g_Player = &player;
    CSoundSystem& sound = Start(Sounds(2, 100));
    const int32_t channel = sound.PlaySoundAt(1, 1000 + c.dx, 2000 + c.dy, 1.0f, false, 0, false);
    // The player is a local object, so the global is cleared before the first assertion that could
    // leave the test early and let it dangle.
    g_Player = nullptr;
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Buffer(channel).volume, c.volume);
    EXPECT_EQ(Buffer(channel).pan, c.pan);
}

// Volume: min(d / 18, 1) x -2500, silent from 18 tiles; pan: clamp((dx - dy) / 36, -1, 1) x
// 2500.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundPositionTest,
    ::testing::Values(PositionCase{0, 0, 0, 0}, PositionCase{10, 0, -1388, 694},
                      PositionCase{0, 10, -1388, -694}, PositionCase{-9, 9, -1250, -1250},
                      PositionCase{17, 0, -2361, 1180}, PositionCase{18, 0, kMuted, 1250},
                      PositionCase{20, 0, kMuted, 1388}, PositionCase{40, -40, kMuted, 2500}));

// The last argument of PlaySound allows a second copy of a sound that is already playing. Without
// it the call returns the channel in use and leaves that sound alone.
TEST_F(SoundTest, SameSoundWithoutDuplicateKeepsItsChannelPlaying) {
    CSoundSystem& sound = Start(Sounds(3, 100000));
    const int32_t first = sound.PlaySound(2, 0, 0, false, 0, false);
    // Time has to pass before the second call, or a restart would record the same start tick and
    // go unnoticed.
    headless::AdvanceClock(300);
    sound.Update();
    const uint32_t written = Channel(first).written, started = Channel(first).startTick;

    EXPECT_EQ(sound.PlaySound(2, 0, 0, false, 0, false), first);
    EXPECT_EQ(Channel(first).written, written);
    EXPECT_EQ(Channel(first).startTick, started);

    const int32_t second = sound.PlaySound(2, 0, 0, false, 0, true);
    EXPECT_NE(second, first);
    EXPECT_EQ(Channel(second).soundId, 2u);
}

struct BusyCase {
    const char* name;
    int32_t volumes[kSoundChannels];  // of the sounds on channels 0 to 7
    bool ambientOnFirst;              // channel 0 holds the background sound
    int32_t expected;
};

class SoundBusyTest : public SoundTest, public ::testing::WithParamInterface<BusyCase> {};

// Fills all eight channels and then starts one more sound. The ids are distinct (1 to 8, 10 for
// the background, 15 for the newcomer), so the rule for a sound already playing never decides the
// result.
TEST_P(SoundBusyTest, NewSoundTakesQuietestOtherThanBackground) {
    const BusyCase c = GetParam();
    CSoundSystem& sound = Start(Sounds(20, 1000));
    for (int i = 0; i < kSoundChannels; ++i) {
        if (i == 0 && c.ambientOnFirst) {
            sound.SetAmbientSound(10);
            ASSERT_EQ(sound.ambientChannel, 0);
            // SetAmbientSound takes no volume, so the one the case asks for is set on the buffer
            // directly.
            platform::SetSoundBufferVolume(Channel(0).buffer, c.volumes[0]);
        } else {
            ASSERT_EQ(
                sound.PlaySound(static_cast<uint32_t>(i + 1), 0, c.volumes[i], true, 0, false), i);
        }
    }
    EXPECT_EQ(sound.PlaySound(15, 0, 0, false, 0, false), c.expected);
    EXPECT_EQ(Channel(c.expected).soundId, 15u);
}

// On a tie the highest channel wins: with -900 on channels 1, 3 and 5, the new sound takes 5. In
// the last row the background is the quietest at -2500, yet channel 2 at -100 is taken.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundBusyTest,
    ::testing::Values(BusyCase{"Quietest", {0, -100, -900, -300, 0, 0, -50, 0}, false, 2},
                      BusyCase{"LaterOnTie", {0, -900, 0, -900, 0, -900, 0, 0}, false, 5},
                      BusyCase{"FirstWhenQuietest", {-2000, 0, 0, 0, 0, 0, 0, 0}, false, 0},
                      BusyCase{"NeverBackground", {-2500, 0, -100, 0, 0, 0, 0, 0}, true, 2}),
    [](const ::testing::TestParamInfo<BusyCase>& info) { return info.param.name; });

struct EntryCase {
    const char* name;
    fixtures::IndexEntry entry;
    uint32_t id;
    bool plays;
};

class SoundEntryTest : public SoundTest, public ::testing::WithParamInterface<EntryCase> {};

// The index has 588 entries, so id 587 exists and holds a playable sound; its refusal comes from
// the limit on ids, not from the end of the index.
TEST_P(SoundEntryTest, OnlyPlayableEntriesInRangePlay) {
    const EntryCase& c = GetParam();
    std::vector<fixtures::IndexEntry> entries(588, fixtures::IndexEntry::Absent());
    entries[0] = fixtures::IndexEntry::Of(fixtures::SoundEntry(std::string(400, '\x11')));
    entries[c.id] = c.entry;
    CSoundSystem& sound = Start(entries);
    const int32_t channel = sound.PlaySound(c.id, 0, 0, false, 0, false);
    EXPECT_EQ(channel >= 0, c.plays);
    // A sound that plays may occupy its own channel only, and a refused one must leave all eight
    // free.
    for (int i = 0; i < kSoundChannels; ++i)
        EXPECT_EQ(Channel(i).soundId, c.plays && i == channel ? c.id : kNoSound);
}

const fixtures::IndexEntry kPlayable = fixtures::IndexEntry::Of(fixtures::SoundEntry("ab"));

// An entry has a 40-byte header and needs at least one byte of samples: 40 bytes are refused, 41
// play. The last row asks for data up to byte 500 of a file that ends at 440.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundEntryTest,
    ::testing::Values(
        EntryCase{"LastId", kPlayable, 586, true}, EntryCase{"IdPastLast", kPlayable, 587, false},
        EntryCase{"Absent", fixtures::IndexEntry::Absent(), 5, false},
        EntryCase{"HeaderOnly", fixtures::IndexEntry::Of(std::string(40, '\0')), 5, false},
        EntryCase{"OneByteOfSamples", fixtures::IndexEntry::Of(std::string(41, '\0')), 5, true},
        // Entry 0 holds 440 bytes at offset 0: this one claims more than the file has.
        EntryCase{"PastDataFile", fixtures::IndexEntry::Raw(100, 400), 5, false}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

// A spread of 10 stays below 10 percent: the bound of 1984 is 9 percent of 22048, truncated.
TEST_F(SoundTest, PitchSpreadStaysWithinItsPercentage) {
    CSoundSystem& sound = Start(Sounds(2, 100));
    // A fixed seed makes the 200 draws repeatable, so the count of different pitches below cannot
    // vary from run to run.
    std::srand(7);
    std::set<uint32_t> seen;
    for (int i = 0; i < 200; ++i) {
        // Duplicates are allowed here so that each call starts the sound anew and draws a pitch;
        // otherwise it would return the channel already playing.
        const int32_t channel = sound.PlaySound(1, 0, 0, false, 10, true);
        ASSERT_GE(channel, 0);
        const uint32_t f = Buffer(channel).frequency;
        EXPECT_GE(f, 22048u - 1984u);
        EXPECT_LE(f, 22048u + 1984u);
        seen.insert(f);
    }
    EXPECT_GT(seen.size(), 10u);
    // Without a spread the frequency is set to 0, which DirectSound takes as the buffer's original
    // rate.
    EXPECT_EQ(Buffer(sound.PlaySound(1, 0, 0, false, 0, true)).frequency, 0u);
}

struct RefusedCase {
    headless::AudioCall call;
    const char* text;
};

class SoundRefusedTest : public SoundTest, public ::testing::WithParamInterface<RefusedCase> {};

// A start that fails halfway must be undone: PlaySound returns -1, the channel stays free for the
// next sound, and the user sees one message box for the one failure.
TEST_P(SoundRefusedTest, RefusedSettingShowsErrorAndLeavesChannelFree) {
    const RefusedCase c = GetParam();
    CSoundSystem& sound = Start(Sounds(2, 100));
    // The failure is set only after Start, so the sound system opens normally and the refusal hits
    // PlaySound alone.
    headless::SetAudioFailure(c.call, platform::AudioResult::InvalidParam);
    EXPECT_EQ(sound.PlaySound(1, 0, 0, false, 0, false), -1);
    EXPECT_EQ(Channel(0).soundId, kNoSound);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "DirectSound Error");
    EXPECT_EQ(headless::MessageBoxes()[0].text, std::string(c.text) + " (DSERR_INVALIDPARAM) ");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoundRefusedTest,
    ::testing::Values(RefusedCase{headless::AudioCall::SetPan, "DirectSound SetPan failed."},
                      RefusedCase{headless::AudioCall::SetVolume, "DirectSound SetVolume failed."},
                      RefusedCase{headless::AudioCall::SetFrequency,
                                  "DirectSound SetFrequency failed."}));

// A machine without a sound device is a normal case, not an error: each call must do nothing, and
// no message box may appear.
TEST_F(SoundTest, WithoutDeviceEverythingIsSilentAndQuiet) {
    headless::SetAudioDeviceAbsent(true);
    CSoundSystem& sound = Start(Sounds(2, 100));
    EXPECT_FALSE(sound.IsOpen());
    EXPECT_EQ(sound.PlaySound(1, 0, 0, false, 0, false), -1);
    sound.SetAmbientSound(1);
    sound.Update();
    sound.Enable(false);
    sound.Enable(true);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(SoundTest, DeviceWithoutRoomShowsBufferErrorAndPlaysOnFewerChannels) {
    // Here the failure is set before Start, because the buffers are created while the sound system
    // starts. With all of them refused there is no channel left to play on.
    headless::SetAudioFailure(headless::AudioCall::CreateBuffer,
                              platform::AudioResult::OutOfMemory);
    CSoundSystem& sound = Start(Sounds(2, 100));
    ASSERT_FALSE(headless::MessageBoxes().empty());
    EXPECT_EQ(headless::MessageBoxes()[0].text,
              "Failed to create sound buffer (DSERR_OUTOFMEMORY) ");
    EXPECT_EQ(sound.PlaySound(1, 0, 0, false, 0, false), -1);
}

// Sound off stops the device output itself as well as refusing new sounds, both through PlaySound
// and through PlaySoundIfEnabled. Turning it on must restore both.
TEST_F(SoundTest, SoundOffPlaysNothingAndStopsOutput) {
    CSoundSystem& sound = Start(Sounds(2, 100));
    EXPECT_TRUE(headless::AudioOutputPlaying());
    sound.Enable(false);
    EXPECT_FALSE(headless::AudioOutputPlaying());
    EXPECT_EQ(sound.PlaySound(1, 0, 0, false, 0, false), -1);
    EXPECT_EQ(PlaySoundIfEnabled(1, 0, 0), -1);
    sound.Enable(true);
    EXPECT_TRUE(headless::AudioOutputPlaying());
    EXPECT_GE(PlaySoundIfEnabled(1, 0, 0), 0);
}

}  // namespace
