#pragma once
// Movie seam: decodes the intro movie into 16-bit frames no larger than 640 x 480. Called by the
// intro on the main thread, which shows the frames through the video seam.
#include <cstdint>

namespace platform {

struct MovieFrame {
    const uint16_t* pixels;  // valid until the next call of the movie seam
    int width, height;       // at most 640 x 480, the picture's shape kept
    int pitch;               // pixels from one row to the next
    uint32_t showAtMs;       // milliseconds from the movie's start
};

// Opens the movie at path for frames in 5-6-5 or 5-5-5; false when it cannot be decoded.
bool OpenMovie(const char* path, bool is565);
// The next frame; false at the end of the movie or when it cannot be decoded further.
bool NextMovieFrame(MovieFrame& frame);
void CloseMovie();

}  // namespace platform
