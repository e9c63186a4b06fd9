/*
 * Acts as a sound device without hardware: the mixer keeps the buffers, and the fake clock decides
 * how far they have played. Apart from ResetAudio, the calls that touch the shared state go
 * through a Synced, which locks it and first brings the mixer up to the present tick, so positions
 * are current when they are read or changed. A failure set by a test is returned before the
 * requested change is made. The call listener is told after the lock is released.
 */
#include <mutex>
#include <string>

#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessState.h"

namespace {

// One slot for each AudioCall value, which is used as the index into failures; a new kind of call
// needs a larger count here.
constexpr int kAudioCalls = 6;

struct AudioState {
    // Recursive, so that a thread already holding a Synced can make another without blocking
    // itself.
    std::recursive_mutex lock;
    platform::AudioMixer mixer;
    bool deviceAbsent = false;
    bool open = false;
    uint32_t lastTick = 0;
    uint64_t frameRemainder = 0;  // thousandths of a frame not yet played
    platform::AudioResult failures[kAudioCalls] = {};
};

AudioState& TheAudio() {
    static AudioState state;
    return state;
}

// Takes the lock and plays what the fake clock says has passed since the last call.
class Synced {
public:
    Synced() : a_(TheAudio()), guard_(a_.lock) {
        const uint32_t now = platform::TickCount();
        // Milliseconds times frames per second gives thousandths of a frame, and the part below a
        // whole frame is carried over so that many short steps lose nothing. At 44100 frames a
        // second, for example, 7 ms make 308700: 308 frames play and 700 thousandths wait. The
        // unsigned difference stays right when the tick count wraps.
        const uint64_t total =
            static_cast<uint64_t>(now - a_.lastTick) * platform::kAudioOutputRate +
            a_.frameRemainder;
        a_.lastTick = now;
        a_.frameRemainder = total % 1000u;
        a_.mixer.Advance(static_cast<uint32_t>(total / 1000u));
    }
    // A temporary Synced lives to the end of the full expression, so a one-line call through it
    // holds the lock until the mixer has returned.
    AudioState* operator->() { return &a_; }
    // The result a test set for calls of that kind.
    platform::AudioResult Failure(headless::AudioCall call) const {
        return a_.failures[static_cast<int>(call)];
    }

private:
    // Must stay declared before guard_: members are initialised in this order, and the guard locks
    // through a_.
    AudioState& a_;
    std::lock_guard<std::recursive_mutex> guard_;
};

}  // namespace

namespace headless {

void ResetAudio() {
    AudioState& a = TheAudio();
    std::lock_guard<std::recursive_mutex> guard(a.lock);
    a.mixer.ReleaseAll();
    a.deviceAbsent = false;
    a.open = false;
    // The present tick becomes the new start; otherwise the next call would play the time before
    // the reset into new buffers.
    a.lastTick = platform::TickCount();
    a.frameRemainder = 0;
    for (platform::AudioResult& r : a.failures) r = platform::AudioResult::Ok;
}

void SetAudioDeviceAbsent(bool absent) {
    Synced()->deviceAbsent = absent;
}

void SetAudioFailure(AudioCall call, platform::AudioResult result) {
    Synced()->failures[static_cast<int>(call)] = result;
}

bool AudioDeviceOpen() {
    return Synced()->open;
}

bool AudioOutputPlaying() {
    return Synced()->mixer.OutputPlaying();
}

// Reads everything under one lock, so that the values belong to the same tick. An id without bytes
// gives the default state, with exists false.
SoundBufferState SoundBuffer(int32_t id) {
    Synced a;
    SoundBufferState s;
    const uint8_t* bytes = a->mixer.Bytes(id);
    if (!bytes) return s;
    s.exists = true;
    s.playing = a->mixer.Playing(id);
    uint32_t write = 0;
    a->mixer.Positions(id, s.play, write);
    s.frequency = a->mixer.Frequency(id);
    s.pan = a->mixer.Pan(id);
    s.volume = a->mixer.Volume(id);
    s.bytes.assign(bytes, bytes + a->mixer.Size(id));
    return s;
}

}  // namespace headless

namespace platform {

AudioResult OpenAudio() {
    {
        // This scope gives up the lock before the listener runs, so the listener's work never
        // holds up another thread's audio calls.
        Synced a;
        if (a->deviceAbsent) return AudioResult::NoDriver;
        a->open = true;
    }
    headless::NotifyCall("audio open");
    return AudioResult::Ok;
}

void CloseAudio() {
    Synced a;
    a->mixer.ReleaseAll();
    a->open = false;
}

AudioResult StartAudioOutput() {
    Synced a;
    if (AudioResult r = a.Failure(headless::AudioCall::StartOutput); r != AudioResult::Ok) return r;
    a->mixer.SetOutputPlaying(true);
    return AudioResult::Ok;
}

AudioResult StopAudioOutput() {
    Synced a;
    if (AudioResult r = a.Failure(headless::AudioCall::StopOutput); r != AudioResult::Ok) return r;
    a->mixer.SetOutputPlaying(false);
    return AudioResult::Ok;
}

AudioResult CreateSoundBuffer(uint32_t bytes, int32_t& id) {
    Synced a;
    // Checked before the set failure, so a closed device gives InvalidCall whatever the test asked
    // for.
    if (!a->open) return AudioResult::InvalidCall;
    if (AudioResult r = a.Failure(headless::AudioCall::CreateBuffer); r != AudioResult::Ok)
        return r;
    return a->mixer.Create(bytes, id);
}

void ReleaseSoundBuffer(int32_t id) {
    Synced()->mixer.Release(id);
}

// Hands out the mixer's own pointer with no copy made here, so unlocking has nothing to write
// back.
uint8_t* LockSoundBuffer(int32_t id) {
    Synced a;
    return a->mixer.Bytes(id);
}

void UnlockSoundBuffer(int32_t) {}

void GetSoundBufferPositions(int32_t id, uint32_t& play, uint32_t& write) {
    Synced()->mixer.Positions(id, play, write);
}

AudioResult PlaySoundBuffer(int32_t id) {
    return Synced()->mixer.Play(id);
}

AudioResult StopSoundBuffer(int32_t id) {
    return Synced()->mixer.Stop(id);
}

bool SoundBufferPlaying(int32_t id) {
    return Synced()->mixer.Playing(id);
}

AudioResult SetSoundBufferFrequency(int32_t id, uint32_t frequency) {
    Synced a;
    if (AudioResult r = a.Failure(headless::AudioCall::SetFrequency); r != AudioResult::Ok)
        return r;
    return a->mixer.SetFrequency(id, frequency);
}

AudioResult SetSoundBufferPan(int32_t id, int32_t pan) {
    Synced a;
    if (AudioResult r = a.Failure(headless::AudioCall::SetPan); r != AudioResult::Ok) return r;
    return a->mixer.SetPan(id, pan);
}

AudioResult SetSoundBufferVolume(int32_t id, int32_t volume) {
    AudioResult r;
    {
        Synced a;
        r = a.Failure(headless::AudioCall::SetVolume);
        if (r != AudioResult::Ok) return r;
        r = a->mixer.SetVolume(id, volume);
    }
    // Only a change that the mixer accepted is told, as in "audio volume 3 -600".
    if (r == AudioResult::Ok)
        headless::NotifyCall("audio volume " + std::to_string(id) + " " + std::to_string(volume));
    return r;
}

int32_t GetSoundBufferVolume(int32_t id) {
    return Synced()->mixer.Volume(id);
}

}  // namespace platform
