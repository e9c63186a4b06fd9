#pragma once
// The intro movie's sound in the SDL backend: a queue that the output device's callback adds to
// what it plays.
#include <cstdint>

namespace sdl {

// Adds the movie's queued sound to frames stereo frames of out; runs on the device's thread
// under its lock.
void MixMovieSound(int16_t* out, uint32_t frames);

}  // namespace sdl
