/*
 * Plays the part of the music device with one mutex-guarded record of flags, volume, callback and
 * a text log of calls. Opening, playing, closing and setting the volume go through a Recorder,
 * which holds the lock for the whole call, logs a line and, on leaving scope, tells the call
 * listener. The other functions bypass the Recorder and log nothing. A song must be open before it
 * can play, and it then counts as playing until EndSong, a close, a reset or another open clears
 * the flag.
 */
#include <cstdio>
#include <mutex>

#include "platform/Music.h"
#include "platform/headless/HeadlessState.h"

namespace {

struct MusicState {
    std::mutex lock;
    std::vector<std::string> calls;
    bool open = false, playing = false;
    bool volumeControl = true;
    uint32_t volume = 0xFFFFFFFFu;
    platform::SongEndCallback callback = nullptr;
};

MusicState& TheMusic() {
    static MusicState state;
    return state;
}

// Keeps the call, and tells the call listener once the music's lock is given back.
class Recorder {
public:
    Recorder() : m_(TheMusic()), guard_(m_.lock) {}
    ~Recorder() {
        // Unlocked by hand because guard_ is destroyed only after this body; a listener that asked
        // SongPlaying would otherwise deadlock on the mutex.
        guard_.unlock();
        // call_ is still empty when CloseSong found no open song, and the listener then hears
        // nothing.
        if (!call_.empty()) headless::NotifyCall("music " + call_);
    }
    MusicState* operator->() { return &m_; }
    void Record(const std::string& call) {
        m_.calls.push_back(call);
        call_ = call;
    }

private:
    MusicState& m_;
    std::unique_lock<std::mutex> guard_;
    std::string call_;
};

}  // namespace

namespace headless {

void ResetMusic() {
    MusicState& m = TheMusic();
    std::lock_guard<std::mutex> guard(m.lock);
    m.calls.clear();
    m.open = m.playing = false;
    m.volumeControl = true;
    m.volume = 0xFFFFFFFFu;
    m.callback = nullptr;
}

const std::vector<std::string>& MusicCalls() {
    return TheMusic().calls;
}

void SetMusicVolumeControl(bool present) {
    MusicState& m = TheMusic();
    std::lock_guard<std::mutex> guard(m.lock);
    m.volumeControl = present;
}

void EndSong() {
    MusicState& m = TheMusic();
    platform::SongEndCallback callback;
    {
        std::lock_guard<std::mutex> guard(m.lock);
        // Without a playing song there is no end to report, so one play gives at most one
        // callback.
        if (!m.playing) return;
        m.playing = false;
        callback = m.callback;
    }
    // Runs with the lock released, so the callback can open or play the next song.
    if (callback) callback();
}

}  // namespace headless

namespace platform {

// A song opens when its file exists, as the real backend's would with an instrument set.
bool OpenSong(const char* path) {
    Recorder m;
    m.Record(std::string("open ") + path);
    std::FILE* f = std::fopen(path, "rb");
    m->open = f != nullptr;
    m->playing = false;
    if (f) std::fclose(f);
    return m->open;
}

bool PlayOpenSong() {
    Recorder m;
    m.Record("play");
    m->playing = m->open;
    return m->open;
}

bool SongPlaying() {
    MusicState& m = TheMusic();
    std::lock_guard<std::mutex> guard(m.lock);
    return m.playing;
}

void CloseSong() {
    Recorder m;
    if (!m->open) return;
    m.Record("close");
    m->open = m->playing = false;
}

void SetSongEndCallback(SongEndCallback callback) {
    MusicState& m = TheMusic();
    std::lock_guard<std::mutex> guard(m.lock);
    m.callback = callback;
}

bool GetMusicVolume(uint32_t& volume) {
    MusicState& m = TheMusic();
    std::lock_guard<std::mutex> guard(m.lock);
    volume = m.volume;
    return m.volumeControl;
}

void SetMusicVolume(uint32_t volume) {
    Recorder m;
    char text[32];
    std::snprintf(text, sizeof text, "volume 0x%08X", volume);
    m.Record(text);
    m->volume = volume;
}

}  // namespace platform
