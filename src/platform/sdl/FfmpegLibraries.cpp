#include "platform/sdl/FfmpegLibraries.h"

#include <dlfcn.h>

namespace platform {

namespace {

#define VN_STRING(x) #x
#define VN_SONAME(library, major) "lib" #library ".so." VN_STRING(major)

// The files of the major versions that the headers describe, in the order they depend on
// each other.
struct Handles {
    void* avutil = nullptr;
    void* swscale = nullptr;
    void* avcodec = nullptr;
    void* avformat = nullptr;
};

bool OpenAll(Handles& h) {
    h.avutil = ::dlopen(VN_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    h.swscale = ::dlopen(VN_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    h.avcodec = ::dlopen(VN_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    h.avformat = ::dlopen(VN_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    return h.avutil && h.swscale && h.avcodec && h.avformat;
}

bool Load(FfmpegLibraries& f) {
    Handles h;
    if (!OpenAll(h)) return false;
    bool found = true;
#define VN_FFMPEG_FUNCTION(library, name)                                    \
    f.name = reinterpret_cast<decltype(&::name)>(::dlsym(h.library, #name)); \
    found = found && f.name != nullptr;
#include "platform/sdl/FfmpegFunctions.inc"
#undef VN_FFMPEG_FUNCTION
    // The libraries stay loaded once opened: a second movie needs them again.
    return found;
}

}  // namespace

const FfmpegLibraries* OpenFfmpegLibraries() {
    static FfmpegLibraries libraries{};
    static const bool loaded = Load(libraries);
    return loaded ? &libraries : nullptr;
}

}  // namespace platform
