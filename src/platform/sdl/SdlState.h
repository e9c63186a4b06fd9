#pragma once
// State shared by the SDL backend's files. SDL's video calls are made on the main thread (the
// one that made the window); the cursor timer's thread reads only the cached pointer and focus.
#include <SDL.h>

#include <atomic>
#include <thread>

#include "platform/FrameChanges.h"
#include "platform/PixelConvert.h"

namespace sdl {

struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool textureIs565 = false;       // the game format the texture was made for
    bool textureNative = false;      // the texture holds the game's pixels as they are
    platform::PixelLayout layout{};  // else the layout they are converted to
    bool framePresented = false;
    // The frame in the texture, to send only what a new frame changes.
    platform::ShownScreen shown{640, 480};
    std::thread::id mainThread;
    std::atomic<int> pointerX{0}, pointerY{0};
    std::atomic<bool> focused{false};
};

State& TheState();

// Starts SDL's video once (and ends it at exit); false when there is no display. The drivers
// that show nothing (offscreen, dummy), which SDL falls back to when it finds no display, are
// taken only when SDL_VIDEODRIVER names them.
bool EnsureVideo();

// On X: an event that SDL sends to a window closed meanwhile is refused by the server without
// ending the program; set before SDL's video starts, which keeps it as the handler it passes
// errors to and puts back when it ends.
void ForgiveEventsToClosedWindows();

// On X: a broken connection to the X server ends the program at once with exit code 1.
void WatchDisplayConnection();

// Whether the caller is on the thread that made the window.
bool OnMainThread();

// Shows the last presented frame again (or black before the first), letterboxed.
void Redraw();

}  // namespace sdl
