#pragma once
// The looping sound buffers of the audio seam and the mixer that plays them into the stereo
// output. Both backends keep one: the real one mixes it from the device's callback, the headless
// one moves it on by the fake clock. Not locked itself: its owner serialises the calls.
#include <cstdint>
#include <vector>

#include "platform/Audio.h"

namespace platform {

class AudioMixer {
public:
    static constexpr int32_t kMaxBuffers = 16;

    AudioResult Create(uint32_t bytes, int32_t& id);
    void Release(int32_t id);
    void ReleaseAll();

    // Null for an id that names no buffer.
    uint8_t* Bytes(int32_t id);
    uint32_t Size(int32_t id) const;  // bytes; 0 for no buffer
    void Positions(int32_t id, uint32_t& play, uint32_t& write) const;

    AudioResult Play(int32_t id);
    AudioResult Stop(int32_t id);
    bool Playing(int32_t id) const;

    AudioResult SetFrequency(int32_t id, uint32_t frequency);
    AudioResult SetPan(int32_t id, int32_t pan);
    AudioResult SetVolume(int32_t id, int32_t volume);
    int32_t Volume(int32_t id) const;
    uint32_t Frequency(int32_t id) const;  // 0: the output's own rate
    int32_t Pan(int32_t id) const;

    void SetOutputPlaying(bool playing) { outputPlaying_ = playing; }
    bool OutputPlaying() const { return outputPlaying_; }

    // Writes frames stereo frames (left, right) of the playing buffers into out, silence while
    // the output is stopped, and moves their play positions on.
    void Mix(int16_t* out, uint32_t frames);
    // Moves the play positions on as Mix would, without producing sound.
    void Advance(uint32_t frames);

private:
    struct Buffer {
        bool exists = false;
        bool playing = false;
        std::vector<int16_t> samples;
        uint64_t position = 0;  // in frames, 16.16 fixed point
        uint32_t frequency = 0;
        int32_t pan = 0, volume = 0;
        float gainLeft = 1.0f, gainRight = 1.0f;
    };

    // Takes the buffer down, keeping its storage for the next Create.
    static void Clear(Buffer& b);
    Buffer* Find(int32_t id);
    const Buffer* Find(int32_t id) const;
    static uint64_t Step(const Buffer& b);
    static void UpdateGains(Buffer& b);
    static void MixOne(Buffer& b, float* accumulator, uint32_t frames);

    Buffer buffers_[kMaxBuffers];
    bool outputPlaying_ = false;
    std::vector<float> accumulator_;  // two per frame, grown once to the largest mix
};

}  // namespace platform
