// The MIDI renderer with the General MIDI SoundFont: a small song makes sound and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "fixtures/FixtureBytes.h"
#include "fixtures/MidiFile.h"
#include "platform/sdl/FluidSong.h"
#include "support/TempFolder.h"

namespace {

// Samples per second for each channel, so a buffer of kRate / 2 holds half a second.
constexpr uint32_t kRate = 22048;

// Tries to open the file for reading, so a SoundFont that is there but cannot be read also counts
// as not installed.
bool SoundFontInstalled() {
    std::FILE* f = std::fopen(platform::kGeneralMidiSoundFont, "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

// The peak by absolute value, because a wave swings below zero as well. Silence and an empty
// buffer both give 0.
float Loudest(const std::vector<float>& samples) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

class MusicFluidSongTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so machines without the SoundFont
        // report a skip and not a failure.
        if (!SoundFontInstalled()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    }
    TempFolder folder;
};

TEST_F(MusicFluidSongTest, TwoNoteSongRendersSoundThenEnds) {
    // Two quarter notes: one second of song.
    const std::string path =
        folder.Write("two.mid", fixtures::BuildMidiFile({{60, 0, 96}, {67, 96, 96}}));
    platform::FluidSong song(kRate);
    ASSERT_TRUE(song.Open(path.c_str()));
    ASSERT_TRUE(song.Play());
    std::vector<float> left(kRate / 2), right(kRate / 2);
    song.Render(left.data(), right.data(), kRate / 2);
    // Half of the one-second song has been rendered, so it must still be playing.
    EXPECT_TRUE(song.Playing());
    EXPECT_GT(Loudest(left), 0.01f);
    EXPECT_GT(Loudest(right), 0.01f);

    // Notes may ring on after the last one ends. Up to eight more half seconds, four seconds in
    // all, are allowed for that, and the bound keeps a song that never ends from hanging the test.
    for (int i = 0; i < 8 && !song.Done(); ++i) song.Render(left.data(), right.data(), kRate / 2);
    EXPECT_TRUE(song.Done());
    EXPECT_FALSE(song.Playing());
}

TEST_F(MusicFluidSongTest, FileThatIsNoMidiDoesNotOpen) {
    const std::string path = folder.Write("bad.mid", "RIFF not a song");
    platform::FluidSong song(kRate);
    EXPECT_FALSE(song.Open(path.c_str()));
    // The same object is used again, so a failed Open must not leave it in a state where the next
    // one succeeds or crashes.
    EXPECT_FALSE(song.Open(folder.File("missing.mid").c_str()));
    // Filled with 1.0 so that the zeros found afterwards must have been written by Render.
    std::vector<float> left(64, 1.0f), right(64, 1.0f);
    song.Render(left.data(), right.data(), 64);
    EXPECT_EQ(Loudest(left), 0.0f);
}

TEST_F(MusicFluidSongTest, WithoutSoundFontNoSongOpens) {
    const std::string path = folder.Write("one.mid", fixtures::BuildMidiFile({{60, 0, 96}}));
    // The song itself is valid. The missing SoundFont is given to the constructor, but the failure
    // is reported by Open.
    platform::FluidSong song(kRate, folder.File("none.sf2").c_str());
    EXPECT_FALSE(song.Open(path.c_str()));
}

}  // namespace
