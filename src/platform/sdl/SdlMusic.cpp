#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/sdl/FluidSong.h"
#include "platform/sdl/SdlAudio.h"

namespace {

constexpr uint32_t kFullVolume = 0xFFFFFFFFu;

// The song is opened, started and closed under the device's lock, so the callback never sees
// a half-made one.
struct MusicState {
    platform::FluidSong song{platform::kAudioOutputRate};
    bool endTold = true;
    std::atomic<platform::SongEndCallback> callback{nullptr};
    std::atomic<uint32_t> volume{kFullVolume};
    // One second of each side: SDL never asks for more at once.
    std::vector<float> left = std::vector<float>(platform::kAudioOutputRate);
    std::vector<float> right = std::vector<float>(platform::kAudioOutputRate);
};

// Never destroyed: the device's thread may still render while the program's statics go away.
MusicState& TheMusic() {
    static MusicState* state = new MusicState;
    return *state;
}

// Holds the device's lock when a device is open.
class DeviceLock {
public:
    DeviceLock() : device_(sdl::AudioDevice()) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

namespace sdl {

void MixMusic(int16_t* out, uint32_t frames) {
    MusicState& m = TheMusic();
    if (!m.song.IsOpen() || frames > m.left.size()) return;
    m.song.Render(m.left.data(), m.right.data(), frames);
    const uint32_t volume = m.volume.load();
    const float gainLeft = static_cast<float>(volume & 0xFFFF) / 65535.0f * 32767.0f;
    const float gainRight = static_cast<float>(volume >> 16) / 65535.0f * 32767.0f;
    for (uint32_t i = 0; i < frames; ++i) {
        const float l = out[2 * i] + m.left[i] * gainLeft;
        const float r = out[2 * i + 1] + m.right[i] * gainRight;
        out[2 * i] = static_cast<int16_t>(std::clamp(l, -32768.0f, 32767.0f));
        out[2 * i + 1] = static_cast<int16_t>(std::clamp(r, -32768.0f, 32767.0f));
    }
    if (!m.endTold && m.song.Done()) {
        m.endTold = true;
        if (platform::SongEndCallback callback = m.callback.load()) callback();
    }
}

}  // namespace sdl

namespace platform {

bool OpenSong(const char* path) {
    if (!sdl::AudioDevice()) return false;
    DeviceLock lock;
    MusicState& m = TheMusic();
    m.endTold = true;
    return m.song.Open(path);
}

bool PlayOpenSong() {
    DeviceLock lock;
    MusicState& m = TheMusic();
    if (!sdl::AudioDevice() || !m.song.Play()) return false;
    m.endTold = false;
    return true;
}

bool SongPlaying() {
    DeviceLock lock;
    return TheMusic().song.Playing();
}

void CloseSong() {
    DeviceLock lock;
    TheMusic().song.Close();
}

void SetSongEndCallback(SongEndCallback callback) {
    TheMusic().callback.store(callback);
}

bool GetMusicVolume(uint32_t& volume) {
    volume = TheMusic().volume.load();
    return true;
}

void SetMusicVolume(uint32_t volume) {
    TheMusic().volume.store(volume);
}

}  // namespace platform
