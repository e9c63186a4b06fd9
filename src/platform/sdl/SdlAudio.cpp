/*
 * Opens the one SDL output device and fills it from a callback that mixes the sound buffers, the
 * music and the movie's sound. The callback runs on the device's thread, so the functions that
 * work on the mixer hold the device's lock, mostly through Locked. OpenAudio has to succeed before
 * CreateSoundBuffer does. LockSoundBuffer returns with the device still locked, and
 * UnlockSoundBuffer with the same id has to follow.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/sdl/SdlMovieSound.h"

namespace {

constexpr uint16_t kCallbackFrames = 512;

struct AudioState {
    SDL_AudioDeviceID device = 0;
    platform::AudioMixer mixer;
};

// Never destroyed: the device's thread may still mix while the program's statics go away.
AudioState& TheAudio() {
    static AudioState* state = new AudioState;
    return *state;
}

void Callback(void*, uint8_t* stream, int bytes) {
    auto* out = reinterpret_cast<int16_t*>(stream);
    // A stereo frame is two 16-bit samples, four bytes: 2048 bytes are 512 frames.
    const auto frames = static_cast<uint32_t>(bytes) / 4u;
    TheAudio().mixer.Mix(out, frames);
    // The music and the movie add to what out already holds, so they come after the mixer.
    sdl::MixMusic(out, frames);
    sdl::MixMovieSound(out, frames);
}

// Holds the device's lock, so that the callback does not run meanwhile.
class Locked {
public:
    Locked() : a_(TheAudio()) {
        // Without a device no callback runs, and there is nothing to lock.
        if (a_.device) SDL_LockAudioDevice(a_.device);
    }
    ~Locked() {
        if (a_.device) SDL_UnlockAudioDevice(a_.device);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    platform::AudioMixer* operator->() { return &a_.mixer; }

private:
    AudioState& a_;
};

}  // namespace

namespace sdl {

SDL_AudioDeviceID AudioDevice() {
    return TheAudio().device;
}

}  // namespace sdl

namespace platform {

AudioResult OpenAudio() {
    AudioState& a = TheAudio();
    if (a.device) return AudioResult::Ok;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return AudioResult::NoDriver;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kAudioOutputRate);
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kCallbackFrames;
    want.callback = Callback;
    SDL_AudioSpec have{};
    // SDL converts to whatever the device plays.
    a.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (a.device == 0) return AudioResult::NoDriver;
    // The largest mix is made once here, not in the callback.
    int16_t warmUp[2 * kCallbackFrames];
    a.mixer.Mix(warmUp, kCallbackFrames);
    // SDL opens a device paused, so the callback first runs after this line and the mix above
    // needed no lock.
    SDL_PauseAudioDevice(a.device, 0);
    return AudioResult::Ok;
}

void CloseAudio() {
    AudioState& a = TheAudio();
    if (!a.device) return;
    // Once this returns the callback runs no more, so the buffers can be released without the
    // lock.
    SDL_CloseAudioDevice(a.device);
    a.device = 0;
    a.mixer.ReleaseAll();
}

AudioResult StartAudioOutput() {
    Locked l;
    l->SetOutputPlaying(true);
    return AudioResult::Ok;
}

AudioResult StopAudioOutput() {
    Locked l;
    l->SetOutputPlaying(false);
    return AudioResult::Ok;
}

AudioResult CreateSoundBuffer(uint32_t bytes, int32_t& id) {
    if (!TheAudio().device) return AudioResult::InvalidCall;
    Locked l;
    return l->Create(bytes, id);
}

void ReleaseSoundBuffer(int32_t id) {
    Locked l;
    l->Release(id);
}

uint8_t* LockSoundBuffer(int32_t id) {
    AudioState& a = TheAudio();
    uint8_t* bytes = a.mixer.Bytes(id);
    // Stays locked after the return, so that the callback does not read half-written bytes; sound
    // waits meanwhile, so the caller should be quick. An id without bytes gives null and locks
    // nothing.
    if (bytes && a.device) SDL_LockAudioDevice(a.device);
    return bytes;
}

void UnlockSoundBuffer(int32_t id) {
    AudioState& a = TheAudio();
    // Asks the same as LockSoundBuffer did, so that each lock gets its unlock; the buffer and the
    // device must still be there.
    if (a.mixer.Bytes(id) && a.device) SDL_UnlockAudioDevice(a.device);
}

void GetSoundBufferPositions(int32_t id, uint32_t& play, uint32_t& write) {
    Locked l;
    l->Positions(id, play, write);
}

AudioResult PlaySoundBuffer(int32_t id) {
    Locked l;
    return l->Play(id);
}

AudioResult StopSoundBuffer(int32_t id) {
    Locked l;
    return l->Stop(id);
}

bool SoundBufferPlaying(int32_t id) {
    Locked l;
    return l->Playing(id);
}

AudioResult SetSoundBufferFrequency(int32_t id, uint32_t frequency) {
    Locked l;
    return l->SetFrequency(id, frequency);
}

AudioResult SetSoundBufferPan(int32_t id, int32_t pan) {
    Locked l;
    return l->SetPan(id, pan);
}

AudioResult SetSoundBufferVolume(int32_t id, int32_t volume) {
    Locked l;
    return l->SetVolume(id, volume);
}

int32_t GetSoundBufferVolume(int32_t id) {
    Locked l;
    return l->Volume(id);
}

}  // namespace platform
