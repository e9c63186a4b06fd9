#pragma once
// A movie file decoded by FFmpeg's libraries into 16-bit frames that fit 640 x 480, and its
// first sound stream, when it has one, into stereo 16-bit sound at the audio output's rate.
// Plain code without SDL, so that the decoding can be checked on its own.
#include <memory>
#include <vector>

#include "platform/Movie.h"

struct AVPacket;

namespace platform {

class FfmpegMovie {
public:
    FfmpegMovie();
    ~FfmpegMovie();
    FfmpegMovie(const FfmpegMovie&) = delete;
    FfmpegMovie& operator=(const FfmpegMovie&) = delete;

    // False when the file has no video stream these libraries decode.
    bool Open(const char* path, bool is565);
    // The next frame with the sound decoded since the previous one, valid until the next call;
    // false at the end.
    bool Next(MovieFrame& frame);
    void Close();

private:
    struct State;
    bool DecodeNext();
    void OpenSound();
    void DecodeSound(const AVPacket* packet);

    std::unique_ptr<State> m_;
};

}  // namespace platform
