// The SDL backend's music on SDL's silent audio driver, whose own thread runs the mixing as a
// sound card's would: a song asked for before the first frame waits for the SoundFont, which
// loads on a thread of its own after that frame, while the main thread changes the song and
// closes and opens the output.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "fixtures/MidiFile.h"
#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/sdl/FluidSong.h"
#include "platform/sdl/SdlAudio.h"
#include "support/TempFolder.h"

namespace {

constexpr uint32_t kFrames = 1024;

std::atomic<int> g_SongEnds{0};
void CountSongEnd() {
    ++g_SongEnds;
}

class SdlMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::FILE* f = std::fopen(platform::kGeneralMidiSoundFont, "rb");
        if (!f) GTEST_SKIP() << "no General MIDI SoundFont installed";
        std::fclose(f);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(platform::OpenAudio(), platform::AudioResult::Ok);
        platform::SetSongEndCallback(CountSongEnd);
        // Half a second of one note, from the song's start.
        song = folder.Write("note.mid", fixtures::BuildMidiFile({{60, 0, 48}}));
    }
    void TearDown() override {
        platform::CloseSong();
        platform::CloseAudio();
    }

    // The loudest sample of what the song adds to kFrames frames of silence, mixed here with
    // the device's thread held off, as the device mixes it.
    static int Loudness() {
        std::vector<int16_t> out(2 * kFrames, 0);
        const SDL_AudioDeviceID device = sdl::AudioDevice();
        if (device) SDL_LockAudioDevice(device);
        sdl::MixMusic(out.data(), kFrames);
        if (device) SDL_UnlockAudioDevice(device);
        int loudest = 0;
        for (int16_t s : out) loudest = std::max(loudest, std::abs(int{s}));
        return loudest;
    }

    // Shows frames, as the main loop does every 100 ms, until the song sounds (at most 5 s).
    static bool SoundsWithinSeconds() {
        for (int i = 0; i < 500; ++i) {
            sdl::FrameShown();
            if (Loudness() > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    TempFolder folder;
    std::string song;
};

TEST_F(SdlMusicTest, ASongAskedBeforeTheFirstFrameSoundsOnceTheSoundFontIsIn) {
    g_SongEnds = 0;
    ASSERT_TRUE(platform::OpenSong(song.c_str()));
    ASSERT_TRUE(platform::PlayOpenSong());
    EXPECT_TRUE(platform::SongPlaying());
    ASSERT_TRUE(SoundsWithinSeconds());
    EXPECT_TRUE(platform::SongPlaying());
    // Its end is told once, from the device's thread.
    for (int i = 0; i < 1000 && g_SongEnds == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(g_SongEnds, 1);
    EXPECT_FALSE(platform::SongPlaying());
}

TEST_F(SdlMusicTest, ASongStoppedWhileTheSoundFontLoadsNeverSounds) {
    ASSERT_TRUE(platform::OpenSong(song.c_str()));
    ASSERT_TRUE(platform::PlayOpenSong());
    sdl::FrameShown();
    platform::CloseSong();
    EXPECT_FALSE(platform::SongPlaying());
    for (int i = 0; i < 30; ++i) {
        sdl::FrameShown();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Loudness(), 0);
    EXPECT_FALSE(platform::SongPlaying());
    // A song asked for later sounds.
    ASSERT_TRUE(platform::OpenSong(song.c_str()));
    ASSERT_TRUE(platform::PlayOpenSong());
    EXPECT_TRUE(SoundsWithinSeconds());
}

TEST_F(SdlMusicTest, TheOutputClosedAndOpenedWhileTheSoundFontLoadsGetsTheSong) {
    ASSERT_TRUE(platform::OpenSong(song.c_str()));
    ASSERT_TRUE(platform::PlayOpenSong());
    sdl::FrameShown();
    // As the sound system does for a movie that needs the sound device.
    platform::CloseAudio();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(platform::OpenAudio(), platform::AudioResult::Ok);
    EXPECT_TRUE(SoundsWithinSeconds());
}

}  // namespace
