/*
 * Turns SDL's events into platform events and tells which keys and buttons are down. PollEvent
 * takes events from SDL's queue until Translate makes one that the game sees; Translate sorts them
 * by type and hands keys, text, buttons and window changes to functions of their own. On the way
 * the focus and the pointer's position are kept in sdl::TheState, and the keys pressed as AltGr
 * characters in g_AltGrKeyDown.
 */
#include <cstring>

#include "platform/Events.h"
#include "platform/KeyMap.h"
#include "platform/sdl/SdlState.h"

namespace {

constexpr uint32_t kVkLButton = 0x01, kVkRButton = 0x02, kVkMButton = 0x04;

// The keys now down that went down as AltGr characters: their key up is reported the same way.
bool g_AltGrKeyDown[SDL_NUM_SCANCODES];

// The text that the key press typed: SDL queues it right behind the key down.
const char* TextOfKeyPress(SDL_Event& next) {
    // Only peeks: the text stays in the queue and reaches the game later as an event of its own.
    // The returned pointer leads into next, which the caller has to keep as long as it uses the
    // text.
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) != 1) return nullptr;
    next.text.text[sizeof next.text.text - 1] = '\0';
    return next.text.text;
}

bool TranslateKey(const SDL_KeyboardEvent& key, platform::Event& out) {
    const uint16_t mod = key.keysym.mod;
    const SDL_Scancode scancode = key.keysym.scancode;
    platform::KeyInfo info;
    if (!platform::LookupKey(scancode, (mod & KMOD_NUM) != 0, info)) return false;
    const bool up = key.type == SDL_KEYUP;
    const bool ctrl = (mod & KMOD_CTRL) != 0, shift = (mod & KMOD_SHIFT) != 0;
    const bool leftAlt = (mod & KMOD_LALT) != 0, rightAlt = (mod & KMOD_RALT) != 0;
    platform::KeyModifiers held{ctrl, shift, leftAlt || rightAlt};
    // AltGr may be up again before the key is, so the release goes by the remembered press and not
    // by the modifiers of the moment.
    if (up && g_AltGrKeyDown[scancode]) {
        held = {true, shift, true};
        g_AltGrKeyDown[scancode] = false;
    } else if (!up && rightAlt) {
        SDL_Event next;
        held = platform::WindowsModifiers(ctrl, shift, leftAlt, rightAlt,
                                          static_cast<uint32_t>(SDL_GetKeyFromScancode(scancode)),
                                          TextOfKeyPress(next));
        // Ctrl reported while no Ctrl key is held marks an AltGr character. With a real Ctrl down
        // the key is not remembered, and its release reports the modifiers as they then are.
        g_AltGrKeyDown[scancode] = held.ctrl && !ctrl;
    }
    out.ctrl = held.ctrl;
    out.shift = held.shift;
    out.alt = held.alt;
    out.type = up ? platform::EventType::KeyUp : platform::EventType::KeyDown;
    out.virtualKey = info.virtualKey;
    // Takes Alt as reported above, not as held on the keyboard, so that the key data and out.alt
    // agree.
    out.keyData = platform::MakeKeyData(info.scanCode, info.extended, key.repeat != 0, up, out.alt);
    return true;
}

bool TranslateText(const SDL_TextInputEvent& text, platform::Event& out) {
    static_assert(sizeof out.text >= sizeof text.text);
    std::memcpy(out.text, text.text, sizeof text.text);
    out.text[sizeof text.text - 1] = '\0';
    out.type = platform::EventType::Text;
    // An empty text is no event for the game.
    return out.text[0] != '\0';
}

bool TranslateButton(const SDL_MouseButtonEvent& button, platform::Event& out) {
    switch (button.button) {
        case SDL_BUTTON_LEFT:
            out.button = platform::MouseButton::Left;
            break;
        case SDL_BUTTON_RIGHT:
            out.button = platform::MouseButton::Right;
            break;
        case SDL_BUTTON_MIDDLE:
            out.button = platform::MouseButton::Middle;
            break;
        default:
            return false;
    }
    out.type = button.type == SDL_MOUSEBUTTONDOWN ? platform::EventType::MouseDown
                                                  : platform::EventType::MouseUp;
    out.x = button.x;
    out.y = button.y;
    return true;
}

bool TranslateWindow(const SDL_WindowEvent& window, platform::Event& out) {
    sdl::State& s = sdl::TheState();
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            s.focused = true;
            out.type = platform::EventType::Activate;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            s.focused = false;
            out.type = platform::EventType::Deactivate;
            return true;
        case SDL_WINDOWEVENT_MAXIMIZED:
            out.type = platform::EventType::Maximized;
            return true;
        // SDL sends this for a change of size by the program as well as by the user; x and y carry
        // the new width and height.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.type = platform::EventType::Resized;
            out.x = window.data1;
            out.y = window.data2;
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            out.type = platform::EventType::Close;
            return true;
        // The window needs its picture again: that is done here, and the game is not told.
        case SDL_WINDOWEVENT_EXPOSED:
            sdl::Redraw();
            return false;
        default:
            return false;
    }
}

// The platform event of an SDL event; false for one the game does not see.
bool Translate(const SDL_Event& e, platform::Event& out) {
    // PollEvent passes the same out for one event after another, so nothing of a dropped one may
    // stay in it.
    out = platform::Event{};
    sdl::State& s = sdl::TheState();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return TranslateKey(e.key, out);
        case SDL_TEXTINPUT:
            return TranslateText(e.text, out);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches and marks them with this id; they are
            // dropped, here and for motion.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            return TranslateButton(e.button, out);
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.type = platform::EventType::MouseMove;
            out.x = s.pointerX = e.motion.x;
            out.y = s.pointerY = e.motion.y;
            return true;
        case SDL_WINDOWEVENT:
            return TranslateWindow(e.window, out);
        // A terminal's interrupt or the session's end: close as the window's button would.
        case SDL_QUIT:
            out.type = platform::EventType::Close;
            return true;
        default:
            return false;
    }
}

}  // namespace

namespace platform {

bool PollEvent(Event& out) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Event e;
    // A dropped event does not end the search, so false means that the queue is empty.
    while (SDL_PollEvent(&e))
        if (Translate(e, out)) return true;
    return false;
}

void WaitForEvent(uint32_t timeoutMs) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // With no event to fill, SDL leaves the one that ended the wait in the queue for PollEvent.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
}

bool IsKeyDown(uint32_t virtualKey) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    // The mouse buttons are not in SDL's keyboard state and are asked for separately.
    if (virtualKey == kVkLButton || virtualKey == kVkRButton || virtualKey == kVkMButton) {
        uint32_t buttons = SDL_GetMouseState(nullptr, nullptr);
        uint32_t mask = virtualKey == kVkLButton   ? SDL_BUTTON_LMASK
                        : virtualKey == kVkRButton ? SDL_BUTTON_RMASK
                                                   : SDL_BUTTON_MMASK;
        return (buttons & mask) != 0;
    }
    int count;
    const uint8_t* keys = SDL_GetKeyboardState(&count);
    const bool numLock = (SDL_GetModState() & KMOD_NUM) != 0;
    // The state is indexed by scancode, while the question is a virtual key that several keys may
    // give. So each pressed key is looked up until one fits, by its virtualKey or its sideKey.
    for (int usage = 0; usage < count; ++usage) {
        KeyInfo info;
        if (keys[usage] && LookupKey(static_cast<uint32_t>(usage), numLock, info) &&
            (info.virtualKey == virtualKey || info.sideKey == virtualKey))
            return true;
    }
    return false;
}

}  // namespace platform
