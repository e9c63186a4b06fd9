#include <cstdio>
#include <vector>

#include "platform/Movie.h"
#include "platform/headless/HeadlessState.h"

namespace {

struct MovieState {
    int frames = 0, width = 0, height = 0;
    uint32_t intervalMs = 0;
    std::vector<std::string> opened;
    bool open = false;
    int taken = 0;
    std::vector<uint16_t> pixels;
};

MovieState& TheMovie() {
    static MovieState state;
    return state;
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

int MovieFramesTaken() {
    return TheMovie().taken;
}

}  // namespace headless

namespace platform {

// A movie opens when its file exists; its frames are white.
bool OpenMovie(const char* path, bool) {
    MovieState& m = TheMovie();
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::fclose(f);
    m.opened.push_back(path);
    m.open = true;
    m.taken = 0;
    m.pixels.assign(static_cast<size_t>(m.width) * m.height, 0x7FFF);
    headless::NotifyCall(std::string("movie open ") + path);
    return true;
}

bool NextMovieFrame(MovieFrame& frame) {
    MovieState& m = TheMovie();
    if (!m.open || m.taken >= m.frames) return false;
    frame = {m.pixels.data(), m.width, m.height, m.width,
             static_cast<uint32_t>(m.taken) * m.intervalMs};
    ++m.taken;
    return true;
}

void CloseMovie() {
    TheMovie().open = false;
}

}  // namespace platform
