#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

#include "platform/sdl/SdlState.h"

namespace {

// Xlib's handler of a broken display connection and its setter, by shape; the handler is
// given the display and must not return.
using IOErrorHandler = int (*)(void* display);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);

// Xlib's own handler ends the program through exit, whose exit handlers (SDL's among them)
// wait on the dead connection for ever. Nothing is left to save or show: end at once. The
// single-instance lock is an flock, which the kernel lets go with the process.
int OnDisplayLost(void*) {
    static const char kText[] = "[ERROR] Veldrun lost its connection to the display.\n";
    if (::write(2, kText, sizeof kText - 1) < 0) {
        // Nothing more can be said.
    }
    ::_exit(1);
}

}  // namespace

namespace sdl {

void WatchDisplayConnection() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // SDL has loaded Xlib itself; this takes its handle without loading anything.
    void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    if (auto set = reinterpret_cast<SetIOErrorHandler>(::dlsym(xlib, "XSetIOErrorHandler")))
        set(OnDisplayLost);
    ::dlclose(xlib);
}

}  // namespace sdl
