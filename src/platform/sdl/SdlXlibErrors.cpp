#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

#include "platform/sdl/SdlState.h"

namespace {

// Xlib's handlers and their setters, by shape. An error handler is given the display and the
// error's description, of which only the leading fields of Xlib's layout are read.
struct XlibError {
    int type;
    void* display;
    unsigned long resource;
    unsigned long serial;
    unsigned char errorCode;
    unsigned char requestCode;
};
using ErrorHandler = int (*)(void* display, XlibError* error);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using IOErrorHandler = int (*)(void* display);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);

constexpr unsigned char kBadWindow = 3;
constexpr unsigned char kSendEventRequest = 25;

// SDL links Xlib, so it is loaded already: this takes a function of it without loading anything.
void* XlibFunction(const char* name) {
    void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return nullptr;
    void* function = ::dlsym(xlib, name);
    ::dlclose(xlib);
    return function;
}

ErrorHandler g_XlibOwnErrorHandler = nullptr;

// SDL wakes its waiting main thread with an event sent to the window over a connection of its
// own. When the window is closed meanwhile, the server may take the close first and refuse the
// event as sent to a window that is gone; the refusal is read when that connection closes at
// exit, and Xlib's own handler would end the program there with exit code 1. A window that is
// gone has nothing to wake or answer: that refusal is no fault. Every other error goes to
// Xlib's own handler.
int OnXlibError(void* display, XlibError* error) {
    if (error->errorCode == kBadWindow && error->requestCode == kSendEventRequest) return 0;
    return g_XlibOwnErrorHandler ? g_XlibOwnErrorHandler(display, error) : 0;
}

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

void ForgiveEventsToClosedWindows() {
    auto set = reinterpret_cast<SetErrorHandler>(XlibFunction("XSetErrorHandler"));
    if (!set) return;
    const ErrorHandler before = set(OnXlibError);
    if (before != OnXlibError) g_XlibOwnErrorHandler = before;
}

void WatchDisplayConnection() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    if (auto set = reinterpret_cast<SetIOErrorHandler>(XlibFunction("XSetIOErrorHandler")))
        set(OnDisplayLost);
}

}  // namespace sdl
