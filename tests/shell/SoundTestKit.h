#pragma once
// A program folder with sound files, the data files opened on it and a sound system on the
// headless audio device, whose play positions move with the fake clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/SoundFile.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "world/CPlayer.h"

// What a ring gets for a logical volume of -2500 or below: silence.
constexpr int32_t kMuted = platform::kAudioVolumeSilent;

class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        headless::ResetAudio();
        g_Config.soundEnabled = true;
        g_Config.soundVolume = 255;
        fixtures::WriteMinimalDataFiles(env.ProgramFolder());
    }
    ~SoundTest() override {
        g_SoundSystem.Destroy();
        headless::ResetAudio();
        g_Config = ConfigSettings{};
    }

    // Writes the sound files (entry i is sound i), opens the data files and starts the sound
    // system on the device.
    CSoundSystem& Start(const std::vector<fixtures::IndexEntry>& entries) {
        fixtures::WriteSoundFiles(env.ProgramFolder(), entries);
        env.Open();
        g_SoundSystem.Construct();
        g_SoundSystem->Init();
        return *g_SoundSystem;
    }

    // n present sounds, each of samples bytes counting up from its id.
    static std::vector<fixtures::IndexEntry> Sounds(int n, size_t samples) {
        std::vector<fixtures::IndexEntry> entries;
        for (int i = 0; i < n; ++i)
            entries.push_back(fixtures::IndexEntry::Of(
                fixtures::SoundEntry(fixtures::Pattern(samples, static_cast<uint8_t>(i)))));
        return entries;
    }

    static headless::SoundBufferState Buffer(int channel) {
        return headless::SoundBuffer(g_SoundSystem->channels[channel]->buffer);
    }
    static CSoundChannel& Channel(int channel) { return *g_SoundSystem->channels[channel]; }

    fixtures::DataFilesEnvironment env;
};
