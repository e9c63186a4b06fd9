#pragma once
// The sound effects of sound.mul: eight streaming channels, positional sounds and one looping
// background sound that cross-fades into the next.
#include <cstdint>
#include <memory>

#include "platform/Audio.h"
#include "shell/CSoundChannel.h"
#include "shell/Global.h"

constexpr int kSoundChannels = 8;
constexpr uint32_t kMaxSoundId = 586;

class CSoundSystem {
public:
    // Takes "Sound" and "SoundVol" from the settings; no device is opened yet.
    CSoundSystem();
    ~CSoundSystem();
    CSoundSystem(const CSoundSystem&) = delete;
    CSoundSystem& operator=(const CSoundSystem&) = delete;

    // Opens the sound device and the eight channels; without a device the program stays silent.
    void Init();
    // Gives the device up (for the movie); Init opens it again.
    void Release();
    bool IsOpen() const { return directSound; }

    // Plays sound id; the channel, or -1 when nothing plays. pitchSpread is a percentage.
    int32_t PlaySound(uint32_t id, int32_t pan, int32_t volume, bool loop, int32_t pitchSpread,
                      bool allowDuplicate);
    // Plays sound id as heard from the player's tile: quieter with distance (silent from 18
    // tiles), panned by the side of the screen.
    int32_t PlaySoundAt(uint32_t id, int32_t x, int32_t y, float factor, bool loop,
                        int32_t pitchSpread, bool allowDuplicate);
    // Switches the background sound; 0 or 0xFFFF for none.
    void SetAmbientSound(uint32_t id);
    // Refills the channels and steps the background cross-fade.
    void Update();
    void SetVolume(uint8_t volume);
    void Enable(bool on);

    bool directSound = false;  // the device is open
    uint32_t enabled = 1;
    uint8_t volume = 255;
    bool primaryBuffer = false;  // the output exists
    std::unique_ptr<CSoundChannel> channels[kSoundChannels];
    uint16_t ambientId = 0;
    int32_t ambientChannel = -1, ambientVolume = -2500;
    uint16_t previousId = 0;
    int32_t previousChannel = -1, previousVolume = -2500;

private:
    int32_t ChooseChannel(uint32_t id, bool allowDuplicate) const;
    void StopPrevious();
};

extern Global<CSoundSystem> g_SoundSystem;

// PlaySound of a sound without loop, spread or duplicate while sound is on (footsteps).
int32_t PlaySoundIfEnabled(uint32_t id, int32_t pan, int32_t volume);

// The error box of the sound device: text, the result's name in parentheses when it has one,
// and the detail, under "DirectSound Error".
void ShowDSoundError(const char* text, platform::AudioResult result, const char* detail);
