#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/Video.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlState.h"

namespace {

constexpr int kScreenWidth = 640, kScreenHeight = 480;

// The layout of a packed RGB format of 2 or 4 bytes with channels of at most 8 bits; false for
// any other format.
bool LayoutOf(uint32_t format, platform::PixelLayout& layout) {
    if (!SDL_ISPIXELFORMAT_PACKED(format)) return false;
    int bpp;
    uint32_t r, g, b, a;
    if (!SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) || !r || !g || !b) return false;
    int bytes = SDL_BYTESPERPIXEL(format);
    if (bytes != 2 && bytes != 4) return false;
    if (std::popcount(r) > 8 || std::popcount(g) > 8 || std::popcount(b) > 8) return false;
    layout = {bytes,
              std::countr_zero(r),
              std::popcount(r),
              std::countr_zero(g),
              std::popcount(g),
              std::countr_zero(b),
              std::popcount(b),
              a};
    return true;
}

// Makes the streaming texture for frames of the given format: that format itself when the
// renderer has it, else the renderer's first packed RGB format with a conversion per row.
bool MakeTexture(bool is565) {
    sdl::State& s = sdl::TheState();
    if (s.texture && s.textureIs565 == is565) return true;
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.texture = nullptr;

    const uint32_t game = is565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB555;
    uint32_t format = 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(s.renderer, &info) == 0) {
        for (uint32_t i = 0; i < info.num_texture_formats && !format; ++i)
            if (info.texture_formats[i] == game) format = game;
        for (uint32_t i = 0; i < info.num_texture_formats && !format; ++i)
            if (LayoutOf(info.texture_formats[i], s.layout)) format = info.texture_formats[i];
    }
    // A renderer that names no usable format still takes this one, converting it itself.
    if (!format) format = SDL_PIXELFORMAT_RGB888;
    s.textureNative = format == game;
    if (!s.textureNative) LayoutOf(format, s.layout);
    s.texture = SDL_CreateTexture(s.renderer, format, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                  kScreenHeight);
    s.textureIs565 = is565;
    s.framePresented = false;
    return s.texture != nullptr;
}

// Sends the texture what the piece changes on the screen (all of it with whole set); false
// when it changes nothing.
bool UploadPiece(const platform::FramePiece& piece, bool is565, bool whole) {
    sdl::State& s = sdl::TheState();
    const platform::ScreenRect changed = s.shown.TakeChanges(piece, whole);
    if (changed.width == 0 || changed.height == 0) return false;
    SDL_Rect rect{changed.x, changed.y, changed.width, changed.height};
    void* target;
    int pitch;
    if (SDL_LockTexture(s.texture, &rect, &target, &pitch) != 0) return true;
    for (int row = 0; row < rect.h; ++row) {
        const uint16_t* from =
            piece.pixels + (rect.y - piece.y + row) * piece.pitch + (rect.x - piece.x);
        auto* to = static_cast<uint8_t*>(target) + row * pitch;
        if (s.textureNative)
            std::memcpy(to, from, static_cast<size_t>(rect.w) * 2);
        else
            platform::ConvertPixelRow(from, is565, to, s.layout, rect.w);
    }
    SDL_UnlockTexture(s.texture);
    return true;
}

}  // namespace

namespace platform {

int DesktopBitsPerPixel() {
    if (!sdl::EnsureVideo()) return 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
    // Bytes, not SDL's significant bits: a desktop of 8-8-8 in 32-bit pixels is 32 bits deep.
    return SDL_BYTESPERPIXEL(mode.format) * 8;
}

bool CreateMainWindow(const char* title, int width, int height) {
    sdl::State& s = sdl::TheState();
    if (s.window) return true;
    if (!sdl::EnsureVideo()) return false;
    s.mainThread = std::this_thread::get_id();
    s.window = SDL_CreateWindow(Windows1252ToUtf8(title ? title : "").c_str(),
                                SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    if (!s.window) return false;
    // SDL's own renderer takes the game's 16-bit pixels as they are and scales a 640 x 480 frame
    // at little cost, without starting a GL driver (its threads, its memory and its start-up
    // time); a GL one only where that cannot be made, or where SDL_RENDER_DRIVER asks for it.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!asked || !*asked) {
        // The window's own pixels, not a GL texture behind them.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    if (!s.renderer) {
        DestroyMainWindow();
        return false;
    }
    // The frame keeps its logical size in full screen, scaled with bars; pointer events come in
    // that size too.
    SDL_RenderSetLogicalSize(s.renderer, kScreenWidth, kScreenHeight);
    SDL_StartTextInput();
    s.focused = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    sdl::Redraw();
    return true;
}

void DestroyMainWindow() {
    sdl::State& s = sdl::TheState();
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s.texture = nullptr;
    s.renderer = nullptr;
    s.window = nullptr;
    s.framePresented = false;
    s.focused = false;
}

void SetMainWindowTitle(const char* title) {
    sdl::State& s = sdl::TheState();
    if (s.window) SDL_SetWindowTitle(s.window, Windows1252ToUtf8(title ? title : "").c_str());
}

bool MainWindowVisible() {
    sdl::State& s = sdl::TheState();
    return s.window &&
           (SDL_GetWindowFlags(s.window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool SetFullScreen(bool on) {
    sdl::State& s = sdl::TheState();
    if (!s.window) return false;
    if (SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    sdl::Redraw();
    return true;
}

void RestoreClientSize(int width, int height) {
    sdl::State& s = sdl::TheState();
    // In full screen the window covers the desktop and the frame is scaled into it.
    if (!s.window || (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    if (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(s.window);
    SDL_SetWindowSize(s.window, width, height);
}

void ShowSystemCursor(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void TakeKeyboardFocus() {
    sdl::State& s = sdl::TheState();
    if (s.window) SDL_RaiseWindow(s.window);
}

void SetMouseCapture(bool captured) {
    if (sdl::TheState().window) SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

bool WindowHasFocus() {
    sdl::State& s = sdl::TheState();
    if (sdl::OnMainThread() && s.window)
        s.focused = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    return s.focused;
}

void GetPointerPosition(int& x, int& y) {
    sdl::State& s = sdl::TheState();
    if (sdl::OnMainThread() && s.window) {
        // Over the window (or captured by it) SDL's own state follows every motion; elsewhere
        // only the desktop position tells where the pointer is.
        int windowX, windowY;
        if (SDL_GetMouseFocus() == s.window) {
            SDL_GetMouseState(&windowX, &windowY);
        } else {
            int desktopX, desktopY, originX, originY;
            SDL_GetGlobalMouseState(&desktopX, &desktopY);
            SDL_GetWindowPosition(s.window, &originX, &originY);
            windowX = desktopX - originX;
            windowY = desktopY - originY;
        }
        // Cut toward zero, as SDL cuts the positions of pointer events.
        float logicalX, logicalY;
        SDL_RenderWindowToLogical(s.renderer, windowX, windowY, &logicalX, &logicalY);
        s.pointerX = static_cast<int>(logicalX);
        s.pointerY = static_cast<int>(logicalY);
    }
    x = s.pointerX;
    y = s.pointerY;
}

void PresentFrame(const FramePiece* pieces, int count, bool is565) {
    sdl::State& s = sdl::TheState();
    if (!s.renderer || !MakeTexture(is565)) return;
    // A new texture gets the whole frame; after that the window is drawn again only when the
    // frame changed (an uncovered window is drawn again by its exposure).
    const bool whole = !s.framePresented;
    bool changed = whole;
    for (int i = 0; i < count; ++i) changed = UploadPiece(pieces[i], is565, whole) || changed;
    s.framePresented = true;
    if (changed) sdl::Redraw();
    sdl::FrameShown();
}

}  // namespace platform
