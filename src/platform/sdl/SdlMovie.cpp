/*
 * Passes the platform's movie calls on to a single FfmpegMovie, made on first use and shared by
 * all callers.
 */
#include "platform/Movie.h"
#include "platform/sdl/FfmpegMovie.h"

namespace {

platform::FfmpegMovie& TheMovie() {
    static platform::FfmpegMovie movie;
    return movie;
}

}  // namespace

namespace platform {

bool OpenMovie(const char* path, bool is565) {
    return TheMovie().Open(path, is565);
}

bool NextMovieFrame(MovieFrame& frame) {
    return TheMovie().Next(frame);
}

void CloseMovie() {
    TheMovie().Close();
}

}  // namespace platform
