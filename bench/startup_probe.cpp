// Starts a program and watches the X server for its window: the time from exec until the
// window titled "Veldrun" shows, and until its first frame with the main menu is presented (a
// pixel whose red exceeds its blue by more than 60, as the menu's Play button beside its
// lettering). The window's pixel is read back from the server about once a millisecond, so each
// time is late by at most one poll period, which is printed too.
//
//   startup_probe X Y PROGRAM [ARGS...]
//
// prints "pid N", then "window MS", "menu MS" and "poll MS", and waits for the program to end,
// ending with its exit code; it ends the program and fails when 30 seconds pass first.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

extern char** environ;

namespace {

constexpr double kGiveUpMs = 30000.0;
constexpr int kMenuRedOverBlue = 60;

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1.0e6;
}

void sleepAboutOneMs() {
    timespec t{0, 1000000};
    nanosleep(&t, nullptr);
}

// Windows come and go while the tree is walked; their errors are expected and ignored.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

bool isProgramWindow(Display* display, Window w) {
    char* name = nullptr;
    bool named =
        XFetchName(display, w, &name) != 0 && name != nullptr && std::strcmp(name, "Veldrun") == 0;
    if (name != nullptr) XFree(name);
    if (!named) return false;
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, w, &attributes) != 0 && attributes.map_state == IsViewable;
}

Window findProgramWindow(Display* display, Window under) {
    if (isProgramWindow(display, under)) return under;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        found = findProgramWindow(display, children[i]);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// One channel of a TrueColor pixel, scaled to 0-255.
int channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0) ++shift;
    const unsigned long top = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255UL / top);
}

struct Pixel {
    bool read = false;
    int red = 0, green = 0, blue = 0;
};

// The window's pixel at (x, y); not read while the window is gone or smaller.
Pixel pixelAt(Display* display, Window w, int x, int y) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, w, &attributes) == 0 || x >= attributes.width ||
        y >= attributes.height) {
        return {};
    }
    XImage* image = XGetImage(display, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    const unsigned long value = XGetPixel(image, 0, 0);
    const Pixel pixel{true, channel(value, image->red_mask), channel(value, image->green_mask),
                      channel(value, image->blue_mask)};
    XDestroyImage(image);
    return pixel;
}

bool ended(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

int exitCodeOf(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s X Y PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreError);
    const Window root = DefaultRootWindow(display);

    pid_t pid = 0;
    const double start = nowMs();
    if (posix_spawnp(&pid, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
        std::fprintf(stderr, "startup_probe: cannot run %s\n", argv[3]);
        return 1;
    }
    std::printf("pid %d\n", static_cast<int>(pid));
    std::fflush(stdout);

    Window window = 0;
    double windowAt = 0.0;
    Pixel last;
    std::uint64_t polls = 0;
    double firstPoll = 0.0;
    for (;;) {
        const double t = nowMs();
        if (ended(pid)) {
            std::fprintf(stderr, "startup_probe: the program ended before its main menu\n");
            return 1;
        }
        if (t - start > kGiveUpMs) {
            std::fprintf(stderr,
                         "startup_probe: no main menu shown (window %s, last pixel %d %d %d)\n",
                         window != 0 ? "found" : "not found", last.red, last.green, last.blue);
            kill(pid, SIGTERM);
            exitCodeOf(pid);
            return 1;
        }
        if (window == 0) {
            window = findProgramWindow(display, root);
            if (window != 0 && polls == 0) {
                windowAt = t - start;
                firstPoll = t;
            }
        } else {
            ++polls;
            const Pixel pixel = pixelAt(display, window, x, y);
            if (!pixel.read) {
                window = 0;  // gone or remade: looked for again
            } else if (pixel.red > pixel.blue + kMenuRedOverBlue) {
                std::printf("window %.1f\nmenu %.1f\npoll %.2f\n", windowAt, t - start,
                            (t - firstPoll) / static_cast<double>(polls));
                std::fflush(stdout);
                XCloseDisplay(display);
                return exitCodeOf(pid);
            } else {
                last = pixel;
            }
        }
        sleepAboutOneMs();
    }
}
