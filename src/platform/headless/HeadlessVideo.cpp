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

void SetPointerPosition(int x, int y) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.pointerX = x;
    s.pointerY = y;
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

}  // namespace headless

namespace platform {

int DesktopBitsPerPixel() {
    return headless::TheState().desktopBits;
}

bool CreateMainWindow(const char* title, int width, int height) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.window.exists = true;
    s.window.title = title ? title : "";
    s.window.width = width;
    s.window.height = height;
    return true;
}

void DestroyMainWindow() {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.window = headless::WindowState{};
}

bool MainWindowExists() {
    return headless::TheState().window.exists;
}

void SetMainWindowTitle(const char* title) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.window.title = title ? title : "";
}

bool SetFullScreen(bool on) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.window.exists) return false;
    s.window.fullScreen = on;
    return true;
}

bool IsFullScreen() {
    return headless::TheState().window.fullScreen;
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

void GetPointerPosition(int& x, int& y) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    x = s.pointerX;
    y = s.pointerY;
}

void PresentFrame(const FramePiece* pieces, int count, bool is565) {
    constexpr int kWidth = 640, kHeight = 480;
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.frame.resize(kWidth * kHeight);
    for (int i = 0; i < count; ++i) {
        const FramePiece& p = pieces[i];
        for (int row = 0; row < p.height; ++row) {
            int y = p.y + row;
            if (y < 0 || y >= kHeight) continue;
            for (int col = 0; col < p.width; ++col) {
                int x = p.x + col;
                if (x < 0 || x >= kWidth) continue;
                s.frame[y * kWidth + x] = p.pixels[row * p.pitch + col];
            }
        }
    }
    s.frameIs565 = is565;
    ++s.presents;
}

}  // namespace platform
