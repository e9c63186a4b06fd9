#pragma once
// Movie seam: decodes the intro movie into 16-bit frames no larger than 640 x 480. Called by the
// intro on the main thread, which shows the frames through the video seam and queues the sound
// decoded with them to the audio output.
#include <cstdint>

namespace platform {

struct MovieFrame {
    const uint16_t* pixels;  // valid until the next call of the movie seam
    int width, height;       // at most 640 x 480, the picture's shape kept
    int pitch;               // pixels from one row to the next
    uint32_t showAtMs;       // milliseconds from the movie's start
    uint32_t frameMs;        // how long a frame lasts at the movie's frame rate, at least 1
    // The sound decoded since the previous frame: stereo frames (left, right) of signed 16-bit
    // samples at kAudioOutputRate, valid as long as the pixels; none for a silent movie.
    const int16_t* sound;
    uint32_t soundFrames;
};

// Opens the movie at path for frames in 5-6-5 or 5-5-5; false when it cannot be decoded.
bool OpenMovie(const char* path, bool is565);
// The next frame; false at the end of the movie or when it cannot be decoded further.
bool NextMovieFrame(MovieFrame& frame);
void CloseMovie();

// The movie's sound, played through the audio output together with the effects. Starting opens
// the output when the sound system has released it; false when there is none, and the movie
// plays silent.
bool StartMovieSound();
// Appends stereo frames to what plays; what does not fit in a few seconds' queue is dropped.
void QueueMovieSound(const int16_t* samples, uint32_t frames);
// Silences the movie's sound at once, drops what waits and closes an output that Start opened.
void StopMovieSound();

}  // namespace platform
