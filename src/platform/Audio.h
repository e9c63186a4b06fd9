#pragma once
// Audio seam: the sound device that the sound effects drive. One output (stereo, 16 bits,
// 22,048 frames per second) into which the backend mixes looping ring buffers of mono 16-bit
// samples, each with its own play position, frequency, pan and volume. Called by CSoundSystem on
// the main thread; the backend mixes on a thread of its own, so every call takes the backend's
// lock and a locked buffer's bytes may be written until UnlockSoundBuffer.
#include <cstdint>

namespace platform {

// What an audio call gives; the failures carry the names of the sound device's own codes so
// that the error box can tell them.
enum class AudioResult : uint8_t {
    Ok,
    Allocated,
    ControlUnavailable,
    InvalidParam,
    InvalidCall,
    Generic,
    PriorityLevelNeeded,
    OutOfMemory,
    BadFormat,
    Unsupported,
    NoDriver,
    AlreadyInitialized,
    NoAggregation,
    BufferLost,
    OtherAppHasPriority,
};

constexpr uint32_t kAudioOutputRate = 22048;    // frames per second of the output and the buffers
constexpr int32_t kAudioVolumeSilent = -10000;  // hundredths of a decibel
constexpr int32_t kAudioPanLeft = -10000, kAudioPanRight = 10000;
constexpr uint32_t kAudioMinFrequency = 100, kAudioMaxFrequency = 100000;

// Opens the sound device (start-up, and again after the movie); NoDriver when the machine has
// none, which leaves the program silent.
AudioResult OpenAudio();
// Releases every buffer and the device.
void CloseAudio();

// The output: effects are mixed only while it plays; stopping it silences every buffer.
AudioResult StartAudioOutput();
AudioResult StopAudioOutput();

// Makes a looping buffer of bytes bytes (even), filled with silence and stopped; its id (0 or
// more) through id.
AudioResult CreateSoundBuffer(uint32_t bytes, int32_t& id);
void ReleaseSoundBuffer(int32_t id);

// The buffer's bytes for writing; the mixer does not read them until UnlockSoundBuffer.
uint8_t* LockSoundBuffer(int32_t id);
void UnlockSoundBuffer(int32_t id);

// Byte offsets in the ring: the next byte the mixer plays, and the first byte it is safe to
// write (the mixer has read everything before it).
void GetSoundBufferPositions(int32_t id, uint32_t& play, uint32_t& write);

// Playing always loops; a stopped buffer keeps its position.
AudioResult PlaySoundBuffer(int32_t id);
AudioResult StopSoundBuffer(int32_t id);
bool SoundBufferPlaying(int32_t id);

// Frequency in frames per second, 0 for the output's own rate; InvalidParam outside
// kAudioMinFrequency to kAudioMaxFrequency.
AudioResult SetSoundBufferFrequency(int32_t id, uint32_t frequency);
// Pan in hundredths of a decibel, kAudioPanLeft to kAudioPanRight: a positive pan lowers the
// left side by that much, a negative one the right.
AudioResult SetSoundBufferPan(int32_t id, int32_t pan);
// Volume (attenuation) in hundredths of a decibel, kAudioVolumeSilent to 0.
AudioResult SetSoundBufferVolume(int32_t id, int32_t volume);
int32_t GetSoundBufferVolume(int32_t id);

}  // namespace platform
