#pragma once
// What the headless movie gives and what became of its sound, for tests.
#include <cstdint>
#include <vector>

namespace headless {

// Each picture of the movie brings frames stereo frames of sound: frame f of picture i is
// (1000 * i + f, -(1000 * i + f)). 0 (after ResetMovie): a silent movie.
void SetMovieSound(uint32_t frames);
// The times of the first frames (milliseconds from the start), in place of one every intervalMs
// of SetMovie, which stays the frame rate the movie tells.
void SetMovieTimes(const std::vector<uint32_t>& showAtMs);

// Every sample queued to the output since ResetMovie, in order.
const std::vector<int16_t>& QueuedMovieSound();
// Times the movie's sound was started; whether it plays now.
int MovieSoundStarts();
bool MovieSoundPlaying();
// Stereo frames that were queued but not yet heard when the sound was stopped; the queue drains
// at the output's rate by the fake clock.
uint32_t MovieSoundDropped();

}  // namespace headless
