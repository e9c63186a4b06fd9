#pragma once
// One of the eight sound channels: a looping 64 KB ring of the audio seam into which a sound of
// sound.mul is streamed half by half while the other half plays.
#include <cstdint>

#include "platform/Audio.h"

constexpr uint32_t kSoundBufferBytes = 65536;
constexpr uint32_t kSoundHalfBytes = kSoundBufferBytes / 2;
constexpr uint32_t kSoundHeaderBytes = 40;  // the header before an entry's samples
constexpr uint32_t kNoSound = 0xFFFF;

// A logical volume (-2500 silent to 0 full) with the master volume factor (master / 255) as
// the buffer's attenuation in hundredths of a decibel; -2500 and below is silence.
int32_t SoundAttenuation(float volumeFactor, int32_t volume);

class CSoundChannel {
public:
    // Makes the ring, silent and playing; false (with the error shown) when it cannot be made.
    bool Create();
    ~CSoundChannel();
    CSoundChannel() = default;
    CSoundChannel(const CSoundChannel&) = delete;
    CSoundChannel& operator=(const CSoundChannel&) = delete;

    // Starts sound id of sound.mul from its first sample; frequency 0 keeps the ring's own.
    // False (the channel left free) when the entry cannot be read or a setting fails.
    bool Start(uint32_t id, uint32_t offset, uint32_t length, int32_t pan, int32_t startVolume,
               bool loop, uint32_t frequency);
    // Refills the half that has just played and frees the channel once its sound is over.
    void Service();
    // Silences the ring and forgets its sound; the ring keeps playing.
    void Free();
    // Sets the logical volume and gives the ring its attenuation with the master factor.
    platform::AudioResult SetVolume(int32_t logicalVolume);
    // A new master factor, applied to the logical volume the channel holds.
    void SetVolumeFactor(float factor);

    int32_t buffer = -1;  // the audio seam's ring
    uint32_t startTick = 0;
    uint32_t fillFirstHalf = 1;
    uint32_t reserved = 0;
    uint32_t written = 0;
    uint32_t total = 0;
    uint32_t loop = 0;
    uint32_t loopStart = 0;
    uint32_t loopEnd = 0;
    uint32_t soundId = kNoSound;
    uint32_t entryOffset = 0, entryLength = 0;
    uint32_t firstHalfSilent = 1, secondHalfSilent = 1;
    float volumeFactor = 1.0f;
    int32_t volume = 0;  // logical, as last set: the master factor is applied to it afresh

private:
    // The sound's samples, or null when its entry can no longer be read whole.
    const uint8_t* Samples() const;
    // Copies the sound on from written into out (looping back to loopStart when it loops) and
    // fills the rest with silence; returns the bytes of sound copied.
    uint32_t Stream(uint8_t* out, uint32_t bytes, const uint8_t* samples);
};
