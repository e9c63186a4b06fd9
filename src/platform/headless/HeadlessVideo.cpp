/*
 * Models one window, the pointer, the focus and a 640 by 480 screen as plain fields of the shared
 * state. Setters change what the platform functions report, while window calls leave their effect
 * in the WindowState for inspection. PresentFrame assembles 16-bit pixel pieces into the kept
 * frame, counts the present and then runs the present listener.
 */
#include <algorithm>
#include <cstring>

#include "platform/Video.h"
#include "platform/headless/HeadlessState.h"

namespace headless {

void SetDesktopBitsPerPixel(int bits) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.desktopBits = bits;
}

void SetFocus(bool focused) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.focused = focused;
}

void SetWindowMinimised(bool minimised) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.window.minimised = minimised;
}

void SetPointerPosition(int x, int y) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.pointerX = x;
    s.pointerY = y;
}

void SetWindowCreationFails(bool fails) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.windowCreationFails = fails;
}

const WindowState& Window() {
    return TheState().window;
}

const std::vector<uint16_t>& LastFrame() {
    return TheState().frame;
}

bool LastFrameIs565() {
    return TheState().frameIs565;
}

int PresentCount() {
    return TheState().presents;
}

void SetPresentListener(void (*listener)()) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.presentListener = listener;
}

}  // namespace headless

namespace platform {

int DesktopBitsPerPixel() {
    return headless::TheState().desktopBits;
}

bool CreateMainWindow(const char* title, int width, int height) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.windowCreationFails) return false;
    s.window.exists = true;
    // A std::string cannot be built from a null pointer, so a null title becomes an empty one.
    s.window.title = title ? title : "";
    s.window.width = width;
    s.window.height = height;
    return true;
}

bool MainWindowVisible() {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.window.exists && !s.window.minimised;
}

void DestroyMainWindow() {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    // Everything noted about the window goes back to its defaults, the count of focus requests
    // included.
    s.window = headless::WindowState{};
}

void SetMainWindowTitle(const char* title) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.window.title = title ? title : "";
}

bool SetFullScreen(bool on) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    // The mode belongs to a window, so without one the call fails and changes nothing.
    if (!s.window.exists) return false;
    s.window.fullScreen = on;
    return true;
}

void RestoreClientSize(int width, int height) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.window.width = width;
    s.window.height = height;
}

void ShowSystemCursor(bool shown) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.window.systemCursorShown = shown;
}

bool WindowHasFocus() {
    return headless::TheState().focused;
}

void TakeKeyboardFocus() {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    // Counted even when the window already has the focus.
    ++s.window.focusRequests;
    s.focused = true;
}

void SetMouseCapture(bool captured) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.window.mouseCaptured = captured;
}

void GetPointerPosition(int& x, int& y) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    x = s.pointerX;
    y = s.pointerY;
}

void PresentFrame(const FramePiece* pieces, int count, bool is565) {
    constexpr int kWidth = 640, kHeight = 480;
    headless::State& s = headless::TheState();
    std::unique_lock<std::mutex> guard(s.lock);
    // After the first frame this keeps the old pixels, so parts that no piece covers still show
    // the previous frame. Where pieces overlap, the later one wins.
    s.frame.resize(kWidth * kHeight);
    for (int i = 0; i < count; ++i) {
        const FramePiece& p = pieces[i];
        // Clip the piece to the screen once, then copy whole rows.
        int x0 = std::max(p.x, 0), x1 = std::min(p.x + p.width, kWidth);
        // A piece with y 470 and height 20 gives y0 = 470 and y1 = 480, so 10 of its 20 rows are
        // copied.
        int y0 = std::max(p.y, 0), y1 = std::min(p.y + p.height, kHeight);
        // Skips pieces that are empty or wholly off screen; a negative width would turn into a
        // huge size in memcpy.
        if (x0 >= x1 || y0 >= y1) continue;
        for (int y = y0; y < y1; ++y) {
            // pitch counts pixels, not bytes, because pixels points to 16-bit values. A piece at x
            // = -10 has x0 = 0, so each row is read from its pixel 10 on.
            const uint16_t* from = p.pixels + (y - p.y) * p.pitch + (x0 - p.x);
            std::memcpy(&s.frame[y * kWidth + x0], from, (x1 - x0) * sizeof(uint16_t));
        }
    }
    s.frameIs565 = is565;
    ++s.presents;
    // Taken while locked and called after the unlock, so the listener can call functions that lock
    // the state.
    void (*listener)() = s.presentListener;
    guard.unlock();
    if (listener) listener();
}

}  // namespace platform
