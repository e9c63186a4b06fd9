/*
 * Mixes looping mono buffers into one stereo 16-bit stream. Create hands out a slot's index as its
 * id, and the other calls reach the slot through Find. Mix adds up the playing slots from their
 * positions and moves them on, while Advance moves them without making sound. Positions are
 * fixed-point sample counts, so a buffer can run at a rate other than the output's. No method here
 * takes a lock, so calls from different threads must be kept apart by the caller.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// The low 16 bits of a position are the fraction of a sample: 65536 is one whole sample.
constexpr int kFixedShift = 16;

// Hundredths of a decibel to an amplitude factor; the silent end gives none at all.
float Amplitude(int32_t hundredthsDb) {
    if (hundredthsDb <= kAudioVolumeSilent) return 0.0f;
    // Twenty decibels are a factor of ten in amplitude, so -2000 gives 0.1 and 0 gives 1.
    return std::pow(10.0f, static_cast<float>(hundredthsDb) / 2000.0f);
}

}  // namespace

// Gives null for an id out of range and for a released slot, so a stale id fails quietly until
// Create hands the slot out again.
AudioMixer::Buffer* AudioMixer::Find(int32_t id) {
    if (id < 0 || id >= kMaxBuffers || !buffers_[id].exists) return nullptr;
    return &buffers_[id];
}

const AudioMixer::Buffer* AudioMixer::Find(int32_t id) const {
    return const_cast<AudioMixer*>(this)->Find(id);
}

AudioResult AudioMixer::Create(uint32_t bytes, int32_t& id) {
    // Samples are 16 bits wide, so an odd size would cut one in half; the least is two samples.
    if (bytes < 4 || bytes % 2 != 0) return AudioResult::InvalidParam;
    for (int32_t i = 0; i < kMaxBuffers; ++i) {
        if (buffers_[i].exists) continue;
        Buffer& b = buffers_[i];
        Clear(b);
        b.exists = true;
        // Silence over the storage a released buffer left, grown only when it is too small.
        b.samples.resize(bytes / 2);
        std::memset(b.samples.data(), 0, bytes);
        id = i;
        return AudioResult::Ok;
    }
    return AudioResult::OutOfMemory;
}

// Puts all settings back to their defaults, which also frees the slot. The samples are moved out
// and back so that their storage outlives the reset and Create can use it again.
void AudioMixer::Clear(Buffer& b) {
    std::vector<int16_t> samples = std::move(b.samples);
    b = Buffer{};
    b.samples = std::move(samples);
}

void AudioMixer::Release(int32_t id) {
    if (Buffer* b = Find(id)) Clear(*b);
}

void AudioMixer::ReleaseAll() {
    for (Buffer& b : buffers_) Clear(b);
    outputPlaying_ = false;
}

uint8_t* AudioMixer::Bytes(int32_t id) {
    Buffer* b = Find(id);
    return b ? reinterpret_cast<uint8_t*>(b->samples.data()) : nullptr;
}

uint32_t AudioMixer::Size(int32_t id) const {
    const Buffer* b = Find(id);
    return b ? static_cast<uint32_t>(b->samples.size() * 2) : 0u;
}

// The fraction is dropped and the sample index doubled to bytes: a position of 0x18000, one and a
// half samples, gives byte 2. An unknown id gives 0 for both.
void AudioMixer::Positions(int32_t id, uint32_t& play, uint32_t& write) const {
    const Buffer* b = Find(id);
    // The mixer reads nothing ahead of its position, so writing may start right there.
    play = write = b ? static_cast<uint32_t>(b->position >> kFixedShift) * 2u : 0u;
}

AudioResult AudioMixer::Play(int32_t id) {
    Buffer* b = Find(id);
    if (!b) return AudioResult::InvalidParam;
    // The position is left alone, so a stopped buffer goes on from where it was.
    b->playing = true;
    return AudioResult::Ok;
}

AudioResult AudioMixer::Stop(int32_t id) {
    Buffer* b = Find(id);
    if (!b) return AudioResult::InvalidParam;
    b->playing = false;
    return AudioResult::Ok;
}

bool AudioMixer::Playing(int32_t id) const {
    const Buffer* b = Find(id);
    return b && b->playing;
}

AudioResult AudioMixer::SetFrequency(int32_t id, uint32_t frequency) {
    Buffer* b = Find(id);
    if (!b) return AudioResult::InvalidParam;
    if (frequency != 0 && (frequency < kAudioMinFrequency || frequency > kAudioMaxFrequency))
        return AudioResult::InvalidParam;
    b->frequency = frequency;
    return AudioResult::Ok;
}

AudioResult AudioMixer::SetPan(int32_t id, int32_t pan) {
    Buffer* b = Find(id);
    if (!b || pan < kAudioPanLeft || pan > kAudioPanRight) return AudioResult::InvalidParam;
    b->pan = pan;
    // The mixing loop uses the stored gains, so a change of pan or volume has no effect until they
    // are worked out again.
    UpdateGains(*b);
    return AudioResult::Ok;
}

AudioResult AudioMixer::SetVolume(int32_t id, int32_t volume) {
    Buffer* b = Find(id);
    if (!b || volume < kAudioVolumeSilent || volume > 0) return AudioResult::InvalidParam;
    b->volume = volume;
    UpdateGains(*b);
    return AudioResult::Ok;
}

int32_t AudioMixer::Volume(int32_t id) const {
    const Buffer* b = Find(id);
    return b ? b->volume : kAudioVolumeSilent;
}

uint32_t AudioMixer::Frequency(int32_t id) const {
    const Buffer* b = Find(id);
    return b ? b->frequency : 0;
}

int32_t AudioMixer::Pan(int32_t id) const {
    const Buffer* b = Find(id);
    return b ? b->pan : 0;
}

// Pan only lowers the far side and never raises the near one. With volume -600 and pan 2000 the
// right gain is about 0.5 and the left about 0.05.
void AudioMixer::UpdateGains(Buffer& b) {
    const float volume = Amplitude(b.volume);
    b.gainLeft = volume * (b.pan > 0 ? Amplitude(-b.pan) : 1.0f);
    b.gainRight = volume * (b.pan < 0 ? Amplitude(b.pan) : 1.0f);
}

uint64_t AudioMixer::Step(const Buffer& b) {
    const uint32_t rate = b.frequency ? b.frequency : kAudioOutputRate;
    // A rate of 11024 gives 32768, half a sample per frame, so each sample is used twice. The
    // shift is done in 64 bits because 100000 << 16 does not fit in 32.
    return (static_cast<uint64_t>(rate) << kFixedShift) / kAudioOutputRate;
}

void AudioMixer::MixOne(Buffer& b, float* accumulator, uint32_t frames) {
    const uint64_t step = Step(b);
    const uint64_t end = static_cast<uint64_t>(b.samples.size()) << kFixedShift;
    const int16_t* samples = b.samples.data();
    uint64_t position = b.position;
    for (uint32_t i = 0; i < frames; ++i) {
        // Takes the sample at the whole part of the position, with no blending towards the next.
        const float s = samples[position >> kFixedShift];
        accumulator[2 * i] += s * b.gainLeft;
        accumulator[2 * i + 1] += s * b.gainRight;
        position += step;
        if (position >= end) position -= end;
    }
    b.position = position;
}

void AudioMixer::Mix(int16_t* out, uint32_t frames) {
    if (accumulator_.size() < 2u * frames) accumulator_.resize(2u * frames);
    float* acc = accumulator_.data();
    // The accumulator keeps its last sums and may be longer than needed, so the part used now is
    // zeroed first. With the output stopped, these zeros are what goes out.
    std::fill(acc, acc + 2u * frames, 0.0f);
    if (outputPlaying_) {
        for (Buffer& b : buffers_)
            if (b.exists && b.playing) MixOne(b, acc, frames);
    }
    // Clamped only after all buffers are added: two samples of 30000 sum to 60000 and come out as
    // 32767. Unclamped, the conversion to 16 bits would be undefined.
    for (uint32_t i = 0; i < 2u * frames; ++i)
        out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768.0f, 32767.0f));
}

void AudioMixer::Advance(uint32_t frames) {
    if (!outputPlaying_) return;
    for (Buffer& b : buffers_) {
        if (!b.exists || !b.playing) continue;
        const uint64_t end = static_cast<uint64_t>(b.samples.size()) << kFixedShift;
        // A jump of many frames can pass the end more than once, hence the remainder: 10 samples
        // on from the start of a 4-sample buffer is sample 2. Create allows no empty buffer, so
        // the divisor is not zero.
        b.position = (b.position + Step(b) * frames) % end;
    }
}

}  // namespace platform
