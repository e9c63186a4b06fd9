#include "platform/sdl/SdlState.h"

#include <cstdlib>
#include <cstring>

namespace sdl {

namespace {

bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

State& TheState() {
    static State state;
    return state;
}

bool EnsureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // The window stays up when it loses the focus in full screen; the close request comes as a
    // window event, not as a quit that would end the program before it saves.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    ForgiveEventsToClosedWindows();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // A window nobody can see could never be closed either: without a display asked for by
    // name, that is no display.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((!asked || !*asked) && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    WatchDisplayConnection();
    static bool registered = false;
    if (!registered) std::atexit(SDL_Quit);
    registered = true;
    return true;
}

bool OnMainThread() {
    return TheState().mainThread == std::this_thread::get_id();
}

void Redraw() {
    State& s = TheState();
    if (!s.renderer) return;
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    if (s.texture && s.framePresented) SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
}

}  // namespace sdl
