/*
 * Gives the game its message boxes, clipboard reading, program starts and single-instance lock on
 * SDL and POSIX. Text crosses this boundary converted: the game's side is Windows-1252, SDL's side
 * UTF-8. Program starts and locks are handed to the posix helpers, with web addresses going
 * through the same start as other programs.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/System.h"
#include "platform/posix/InstanceLock.h"
#include "platform/posix/ProcessStart.h"
#include "platform/sdl/SdlState.h"

namespace {

// Whether a message box can be shown at all: SDL's dummy and offscreen drivers have no screen,
// and SDL's own fallback there would open a box on whatever X display it finds.
bool HaveScreen() {
    // Before video has started there is no current driver to ask, so the one named in the
    // environment is judged instead.
    const char* driver =
        SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

uint32_t FlagsOf(platform::MessageIcon icon) {
    switch (icon) {
        case platform::MessageIcon::Information:
            return SDL_MESSAGEBOX_INFORMATION;
        case platform::MessageIcon::Warning:
            return SDL_MESSAGEBOX_WARNING;
        case platform::MessageIcon::Error:
            return SDL_MESSAGEBOX_ERROR;
        case platform::MessageIcon::None:
            break;
    }
    return 0;
}

// Windows text has CR LF line ends, and pasting stops at the first CR.
std::string WithWindowsLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // "a\nb" becomes "a\r\nb"; a line feed that already follows a CR gets no second one.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

namespace platform {

void ShowMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    const std::string utf8Text = Windows1252ToUtf8(text), utf8Caption = Windows1252ToUtf8(caption);
    sdl::State& s = sdl::TheState();
    // Other threads get a box without an owner, since the window belongs to the main thread.
    // Before a window is made the owner is null too.
    SDL_Window* owner = sdl::OnMainThread() ? s.window : nullptr;
    // With no screen, or when SDL reports a failure, the message goes to stderr below instead of
    // being lost.
    if (HaveScreen() &&
        SDL_ShowSimpleMessageBox(FlagsOf(icon), utf8Caption.c_str(), utf8Text.c_str(), owner) == 0)
        return;
    std::fprintf(stderr, "[%s] %s\n", utf8Caption.c_str(), utf8Text.c_str());
}

bool GetClipboardText(std::string& text) {
    if (!sdl::EnsureVideo() || !SDL_HasClipboardText()) return false;
    char* utf8 = SDL_GetClipboardText();
    if (!utf8) return false;
    text = WithWindowsLineEnds(Utf8ToWindows1252(utf8));
    // SDL hands over a string that the caller must free; the converted copy is already in text.
    SDL_free(utf8);
    return true;
}

StartResult StartProgram(const std::vector<std::string>& argv, const std::string& folder) {
    StartResult result = posix::StartProgram(argv, folder);
    // A child that has ended stays a zombie until its parent waits for it, so the process is
    // handed on for reaping here.
    posix::ReapWhenDone(result.process);
    return result;
}

StartResult OpenWebAddress(const std::string& url) {
    // The address is one list element and needs no quoting.
    return StartProgram({"xdg-open", url}, "");
}

bool AcquireInstanceLock(const std::string& name) {
    return posix::AcquireInstanceLock(posix::InstanceLockPath(name));
}

bool IsInstanceLockHeld(const std::string& name) {
    return posix::IsInstanceLockHeldElsewhere(posix::InstanceLockPath(name));
}

}  // namespace platform
