/*
 * Plays a made-up movie from numbers that tests set: the file only has to exist, and the pictures,
 * times and samples are calculated. The caller takes a frame with its sound and hands the sound
 * back through QueueMovieSound, which records it and counts how much is still unheard as the fake
 * clock moves. The samples never reach the audio mixer; only the output's opening and closing are
 * shared with it. The state has no lock and relies on calls from one thread.
 */
#include "platform/headless/HeadlessMovie.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/Audio.h"
#include "platform/Movie.h"
#include "platform/headless/HeadlessState.h"

namespace {

struct MovieState {
    int frames = 0, width = 0, height = 0;
    uint32_t intervalMs = 0;
    std::vector<uint32_t> times;  // of the first frames, in place of one every intervalMs
    std::vector<std::string> opened;
    bool open = false;
    int taken = 0;
    std::vector<uint16_t> pixels;
    uint32_t soundPerPicture = 0;
    std::vector<int16_t> sound;
    // The output's queue of the movie's sound.
    std::vector<int16_t> queued;
    int starts = 0;
    bool playing = false, openedOutput = false;
    // Only a count: queued keeps the samples for tests even after they have been heard.
    uint64_t pending = 0;  // stereo frames not yet heard
    uint32_t lastTick = 0;
    uint64_t remainder = 0;  // thousandths of a frame
    uint32_t dropped = 0;
};

MovieState& TheMovie() {
    static MovieState state;
    return state;
}

// Lets the queue play for the time the fake clock says has passed.
void Drain(MovieState& m) {
    const uint32_t now = platform::TickCount();
    const uint64_t total =
        static_cast<uint64_t>(now - m.lastTick) * platform::kAudioOutputRate + m.remainder;
    m.lastTick = now;
    m.remainder = total % 1000u;
    // Takes off no more than is waiting, since the unsigned count would wrap below zero.
    m.pending -= std::min<uint64_t>(m.pending, total / 1000u);
    // An empty queue plays nothing, so a leftover part of a frame must not count against sound
    // queued later.
    if (m.pending == 0) m.remainder = 0;
}

}  // namespace

namespace headless {

void ResetMovie() {
    TheMovie() = MovieState{};
}

void SetMovie(int frames, int width, int height, uint32_t intervalMs) {
    MovieState& m = TheMovie();
    m.frames = frames;
    m.width = width;
    m.height = height;
    m.intervalMs = intervalMs;
}

const std::vector<std::string>& OpenedMovies() {
    return TheMovie().opened;
}

void SetMovieTimes(const std::vector<uint32_t>& showAtMs) {
    TheMovie().times = showAtMs;
}

int MovieFramesTaken() {
    return TheMovie().taken;
}

void SetMovieSound(uint32_t frames) {
    TheMovie().soundPerPicture = frames;
}

const std::vector<int16_t>& QueuedMovieSound() {
    return TheMovie().queued;
}

int MovieSoundStarts() {
    return TheMovie().starts;
}

bool MovieSoundPlaying() {
    return TheMovie().playing;
}

uint32_t MovieSoundDropped() {
    return TheMovie().dropped;
}

}  // namespace headless

namespace platform {

// A movie opens when its file exists; its frames are white.
bool OpenMovie(const char* path, bool) {
    MovieState& m = TheMovie();
    std::FILE* f = std::fopen(path, "rb");
    // A missing file changes nothing: a movie opened earlier stays open at its place.
    if (!f) return false;
    std::fclose(f);
    m.opened.push_back(path);
    m.open = true;
    m.taken = 0;
    // The buffer gets its size here, while frames report the width and height set now, so SetMovie
    // must come before opening.
    m.pixels.assign(static_cast<size_t>(m.width) * m.height, 0x7FFF);
    headless::NotifyCall(std::string("movie open ") + path);
    return true;
}

bool NextMovieFrame(MovieFrame& frame) {
    MovieState& m = TheMovie();
    if (!m.open || m.taken >= m.frames) return false;
    m.sound.clear();
    for (uint32_t f = 0; f < m.soundPerPicture; ++f) {
        // Each sample tells its picture and place: frame 5 of the third picture is 2005 on the
        // left and -2005 on the right. Above 1000 frames a picture the values overlap with the
        // next one's.
        const auto v = static_cast<int16_t>(1000 * m.taken + static_cast<int32_t>(f));
        m.sound.push_back(v);
        m.sound.push_back(static_cast<int16_t>(-v));
    }
    const auto taken = static_cast<size_t>(m.taken);
    // Times set by the test come first, then the even spacing: with two times and an interval of
    // 40, the third frame shows at 2 * 40 = 80 ms.
    frame = {m.pixels.data(),
             m.width,
             m.height,
             m.width,
             taken < m.times.size() ? m.times[taken] : static_cast<uint32_t>(taken) * m.intervalMs,
             std::max(m.intervalMs, 1u),
             m.sound.data(),
             m.soundPerPicture};
    ++m.taken;
    return true;
}

void CloseMovie() {
    TheMovie().open = false;
}

bool StartMovieSound() {
    MovieState& m = TheMovie();
    // Remembered so that StopMovieSound closes only an output opened here; closing releases all
    // sound buffers, the effects' too.
    m.openedOutput = !headless::AudioDeviceOpen();
    if (m.openedOutput && OpenAudio() != AudioResult::Ok) return false;
    ++m.starts;
    m.playing = true;
    m.pending = 0;
    // Without this, the time before the start would be played off the first sound queued.
    m.lastTick = TickCount();
    return true;
}

void QueueMovieSound(const int16_t* samples, uint32_t frames) {
    MovieState& m = TheMovie();
    if (!m.playing) return;
    // Must come before the new frames are added, or time already past would use them up.
    Drain(m);
    m.queued.insert(m.queued.end(), samples, samples + 2 * static_cast<size_t>(frames));
    m.pending += frames;
}

void StopMovieSound() {
    MovieState& m = TheMovie();
    if (!m.playing) return;
    // Brings the count up to the present tick, so dropped holds just what was unheard at the stop.
    Drain(m);
    m.dropped = static_cast<uint32_t>(m.pending);
    m.pending = 0;
    m.playing = false;
    if (m.openedOutput) CloseAudio();
}

}  // namespace platform
