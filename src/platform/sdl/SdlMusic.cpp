#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/sdl/FluidSong.h"
#include "platform/sdl/SdlAudio.h"

namespace {

constexpr uint32_t kFullVolume = 0xFFFFFFFFu;

// How far the SoundFont is: it is loaded on a thread of its own once the first frame is shown,
// so that neither the window nor its first frame waits for it.
enum class Instruments { NotAsked, Loading, Loaded };

// The song is opened, started and closed under the device's lock, so the callback never sees
// a half-made one.
struct MusicState {
    platform::FluidSong song{platform::kAudioOutputRate};
    bool endTold = true;
    // Until the SoundFont is loaded a song that opens is kept here, and the main thread opens
    // and starts it once the loading thread tells that the SoundFont is in. The loading thread
    // touches nothing but the song's instruments before it tells so; everything else is the
    // main thread's, changed under the device's lock.
    bool frameShown = false;
    std::atomic<Instruments> instruments{Instruments::NotAsked};
    bool waiting = false, waitingPlays = false;
    std::string waitingPath;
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

// Holds the device's lock when a device is open; taken on the main thread only.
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

// The loading thread: the device may be closed or opened meanwhile, so it leaves the device
// and the song to the main thread.
void LoadInstruments() {
    MusicState& m = TheMusic();
    m.song.LoadInstruments();
    m.instruments = Instruments::Loaded;
}

// Opens and starts the song that waits for the SoundFont once it is in; under the device's lock.
void OpenWaitingSong(MusicState& m) {
    if (!m.waiting || m.instruments != Instruments::Loaded) return;
    m.waiting = false;
    if (m.song.Open(m.waitingPath.c_str()) && m.waitingPlays && m.song.Play()) m.endTold = false;
}

// Starts the loading thread once the first frame is shown and a song waits to play on an open
// output (with music off the SoundFont is never loaded); under the device's lock.
void StartLoadingWhenDue(MusicState& m) {
    if (!m.frameShown || !m.waiting || !sdl::AudioDevice() ||
        m.instruments != Instruments::NotAsked)
        return;
    m.instruments = Instruments::Loading;
    // The state is never destroyed, so the thread may outlive the program's statics.
    std::thread(LoadInstruments).detach();
}

}  // namespace

namespace sdl {

void FrameShown() {
    DeviceLock lock;
    MusicState& m = TheMusic();
    OpenWaitingSong(m);
    if (m.frameShown) return;
    m.frameShown = true;
    StartLoadingWhenDue(m);
}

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
    if (m.instruments == Instruments::Loaded) return m.song.Open(path);
    // Only the file is checked now; the song sounds once the SoundFont is in.
    m.waiting = false;
    m.song.Close();
    if (!fluid_is_midifile(path)) return false;
    m.waiting = true;
    m.waitingPlays = false;
    m.waitingPath = path;
    StartLoadingWhenDue(m);
    return true;
}

bool PlayOpenSong() {
    DeviceLock lock;
    MusicState& m = TheMusic();
    if (!sdl::AudioDevice()) return false;
    if (m.waiting) {
        m.waitingPlays = true;
        return true;
    }
    if (!m.song.Play()) return false;
    m.endTold = false;
    return true;
}

bool SongPlaying() {
    DeviceLock lock;
    MusicState& m = TheMusic();
    OpenWaitingSong(m);
    return m.waiting ? m.waitingPlays : m.song.Playing();
}

void CloseSong() {
    DeviceLock lock;
    MusicState& m = TheMusic();
    m.waiting = false;
    m.song.Close();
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
