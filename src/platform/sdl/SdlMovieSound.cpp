/*
 * Carries a movie's sound to the output through a ring of stereo frames. StartMovieSound opens the
 * output if none is open and empties the ring, QueueMovieSound appends behind the queued frames,
 * and the device's callback takes them from the front in MixMovieSound. The device's lock keeps
 * the two sides apart.
 */
#include "platform/sdl/SdlMovieSound.h"

#include <algorithm>
#include <vector>

#include "platform/Audio.h"
#include "platform/Movie.h"
#include "platform/sdl/SdlAudio.h"

namespace {

// Four seconds of stereo frames: more than a movie's sound runs ahead of its pictures.
constexpr size_t kQueueFrames = 4 * platform::kAudioOutputRate;

struct MovieSound {
    bool playing = false, openedOutput = false;
    std::vector<int16_t> ring;   // kQueueFrames stereo frames
    size_t read = 0, count = 0;  // in frames
};

// Never destroyed, as the output it is mixed into.
MovieSound& TheSound() {
    static MovieSound* sound = new MovieSound;
    return *sound;
}

class Locked {
public:
    Locked() {
        if (sdl::AudioDevice()) SDL_LockAudioDevice(sdl::AudioDevice());
    }
    ~Locked() {
        if (sdl::AudioDevice()) SDL_UnlockAudioDevice(sdl::AudioDevice());
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

}  // namespace

namespace sdl {

void MixMovieSound(int16_t* out, uint32_t frames) {
    MovieSound& s = TheSound();
    if (!s.playing) return;
    // When fewer frames are queued than asked for, the rest of out stays as it was.
    const size_t n = std::min<size_t>(frames, s.count);
    for (size_t i = 0; i < n; ++i) {
        // Positions count frames, the ring holds two samples for each: frame 5 starts at sample
        // 10.
        const size_t from = 2 * ((s.read + i) % kQueueFrames);
        for (size_t c = 0; c < 2; ++c) {
            const int32_t sum = out[2 * i + c] + s.ring[from + c];
            // Without the clamp a loud sum would wrap: 30000 + 10000 becomes 32767, not a negative
            // sample.
            out[2 * i + c] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
        }
    }
    s.read = (s.read + n) % kQueueFrames;
    s.count -= n;
}

}  // namespace sdl

namespace platform {

bool StartMovieSound() {
    MovieSound& s = TheSound();
    // Remembered so that StopMovieSound closes only an output that was opened here.
    s.openedOutput = sdl::AudioDevice() == 0;
    if (s.openedOutput && OpenAudio() != AudioResult::Ok) return false;
    Locked l;
    s.ring.assign(2 * kQueueFrames, 0);
    s.read = s.count = 0;
    s.playing = true;
    return true;
}

void QueueMovieSound(const int16_t* samples, uint32_t frames) {
    MovieSound& s = TheSound();
    Locked l;
    if (!s.playing) return;
    // What does not fit is dropped; the frames already queued stay.
    const size_t n = std::min<size_t>(frames, kQueueFrames - s.count);
    for (size_t i = 0; i < n; ++i) {
        const size_t to = 2 * ((s.read + s.count + i) % kQueueFrames);
        s.ring[to] = samples[2 * i];
        s.ring[to + 1] = samples[2 * i + 1];
    }
    s.count += n;
}

void StopMovieSound() {
    MovieSound& s = TheSound();
    {
        Locked l;
        if (!s.playing) return;
        s.playing = false;
        s.count = 0;
    }
    // Comes after the block, so that the device is unlocked before it is closed.
    if (s.openedOutput) CloseAudio();
}

}  // namespace platform
