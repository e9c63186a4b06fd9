#pragma once
// FFmpeg's libraries, opened only when a movie is played: the program does not link them, so
// that a start without a movie loads none of their codecs. Their headers give the types and
// the major versions whose files are opened.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace platform {

// Each function the movie decoder calls, by its own name and type.
struct FfmpegLibraries {
#define VN_FFMPEG_FUNCTION(library, name) decltype(&::name) name;
#include "platform/sdl/FfmpegFunctions.inc"
#undef VN_FFMPEG_FUNCTION
};

// The libraries with every function found, opened at the first call; null when a library or a
// function is missing (then no movie can be opened), at that call and every later one.
const FfmpegLibraries* OpenFfmpegLibraries();

}  // namespace platform
