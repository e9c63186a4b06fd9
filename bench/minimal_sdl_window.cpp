// The least an SDL program does to show a frame: the baseline of the start-up benchmark. It
// opens a 640 x 480 window titled "Veldrun", fills it with the orange that the start-up probe
// takes for the main menu, shows it once and waits until the window is closed.
#include <SDL.h>

int main(int, char**) {
    // The window's own pixels, as the program draws them, not a GL texture behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("Veldrun", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 128, 0));
    SDL_UpdateWindowSurface(window);
    for (SDL_Event e; SDL_WaitEvent(&e);) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
            SDL_UpdateWindowSurface(window);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
