#include "shell/WindowMessagePump.h"

#include <mutex>

#include "platform/CodePage.h"
#include "platform/Events.h"
#include "shell/CMainWindow.h"

namespace {

constexpr int kCtrlBackspace = 127;
constexpr int kCtrlReturn = 10;

// Room for a whole typed text and the messages of one event, with plenty to spare.
constexpr size_t kQueueSize = 128;

struct Queue {
    std::mutex lock;
    WindowMessage ring[kQueueSize];
    size_t head = 0, count = 0;
    bool quitPosted = false;
    int quitCode = 0;
};
Queue g_Queue;

// The typed text of a key press that ran a macro, or that Windows would have turned into
// no character (Alt or Ctrl combinations), is dropped.
bool g_DropTextOfLastKey = false;

bool TakePosted(WindowMessage& msg) {
    std::lock_guard<std::mutex> guard(g_Queue.lock);
    if (g_Queue.count == 0) return false;
    msg = g_Queue.ring[g_Queue.head];
    g_Queue.head = (g_Queue.head + 1) % kQueueSize;
    --g_Queue.count;
    return true;
}

bool TakeQuit(int& exitCode) {
    std::lock_guard<std::mutex> guard(g_Queue.lock);
    if (!g_Queue.quitPosted) return false;
    g_Queue.quitPosted = false;
    exitCode = g_Queue.quitCode;
    return true;
}

WindowMessage MessageOf(const platform::Event& ev, uint32_t message, uint32_t wParam,
                        uint32_t lParam) {
    WindowMessage msg;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.ctrl = ev.ctrl;
    msg.shift = ev.shift;
    msg.alt = ev.alt;
    return msg;
}

void PostCharacter(uint32_t character, uint32_t keyData) {
    WindowMessage msg;
    msg.message = WM_CHAR;
    msg.wParam = character;
    msg.lParam = keyData;
    PostWindowMessage(msg);
}

void PostTypedText(const char* utf8) {
    if (g_DropTextOfLastKey) return;
    char text[sizeof platform::Event::text];
    size_t length = platform::Utf8ToWindows1252(utf8, text, sizeof text);
    for (size_t i = 0; i < length; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Control characters come from the key presses themselves.
        if (c >= 0x20 && c != 0x7F) PostCharacter(c, 0);
    }
}

uint32_t ButtonMessage(platform::MouseButton button, bool down) {
    if (button == platform::MouseButton::Left) return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    if (button == platform::MouseButton::Right) return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    return 0;
}

void PostMessagesOfEvent(const platform::Event& ev) {
    using platform::EventType;
    // A key pressed while Alt is down without Ctrl, and F10, are system keys.
    const bool systemKey = (ev.alt && !ev.ctrl) || ev.virtualKey == kVkF10;
    switch (ev.type) {
        case EventType::KeyDown:
            PostWindowMessage(
                MessageOf(ev, systemKey ? WM_SYSKEYDOWN : WM_KEYDOWN, ev.virtualKey, ev.keyData));
            break;
        case EventType::KeyUp:
            PostWindowMessage(
                MessageOf(ev, systemKey ? WM_SYSKEYUP : WM_KEYUP, ev.virtualKey, ev.keyData));
            break;
        case EventType::Text:
            PostTypedText(ev.text);
            break;
        case EventType::MouseDown:
        case EventType::MouseUp:
            if (uint32_t m = ButtonMessage(ev.button, ev.type == EventType::MouseDown))
                PostWindowMessage(MessageOf(ev, m, 0, MakePointParam(ev.x, ev.y)));
            break;
        case EventType::MouseMove:
            PostWindowMessage(MessageOf(ev, WM_MOUSEMOVE, 0, MakePointParam(ev.x, ev.y)));
            break;
        case EventType::Activate:
        case EventType::Deactivate:
            PostWindowMessage(
                MessageOf(ev, WM_ACTIVATE,
                          ev.type == EventType::Activate ? kActivateActive : kActivateInactive, 0));
            break;
        case EventType::Maximized:
            PostWindowMessage(MessageOf(ev, WM_SIZE, kSizeMaximized, MakePointParam(ev.x, ev.y)));
            break;
        case EventType::Resized:
            PostWindowMessage(MessageOf(ev, WM_WINDOWPOSCHANGING, 0, MakePointParam(ev.x, ev.y)));
            PostWindowMessage(MessageOf(ev, WM_SIZE, kSizeRestored, MakePointParam(ev.x, ev.y)));
            break;
        case EventType::Close:
            PostWindowMessage(MessageOf(ev, WM_CLOSE, 0, 0));
            break;
    }
}

// The character a Windows keyboard layout gives a key press, or -1; text keys give theirs
// through the platform's typed text instead.
int CharacterOfKey(const WindowMessage& msg) {
    if (msg.message != WM_KEYDOWN || msg.alt) return -1;
    const uint32_t vk = msg.wParam;
    switch (vk) {
        case kVkBack:
            return msg.ctrl ? kCtrlBackspace : int{kVkBack};
        case kVkTab:
            return msg.ctrl ? -1 : int{kVkTab};
        case kVkReturn:
            return msg.ctrl ? kCtrlReturn : int{kVkReturn};
        case kVkEscape:
            return kVkEscape;
        default:
            if (msg.ctrl && vk >= kVkA && vk <= kVkZ) return static_cast<int>(vk - kVkA + 1);
            return -1;
    }
}

// Accelerators and characters are made before the key is dispatched, as a Windows loop does;
// the character is queued only once the key is known not to have run a macro.
void Dispatch(const WindowMessage& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
        MainWndProc(msg);
        return;
    }
    TranslateAccelerator(msg);
    const int character = CharacterOfKey(msg);
    MainWndProc(msg);
    g_DropTextOfLastKey = KeyRanMacro() || msg.message == WM_SYSKEYDOWN || (msg.ctrl && !msg.alt);
    if (character >= 0 && !KeyRanMacro())
        PostCharacter(static_cast<uint32_t>(character), msg.lParam);
}

}  // namespace

PumpResult PumpWindowMessage(int& exitCode) {
    for (;;) {
        WindowMessage msg;
        if (TakePosted(msg)) {
            Dispatch(msg);
            return PumpResult::Dispatched;
        }
        if (TakeQuit(exitCode)) return PumpResult::Quit;
        platform::Event ev;
        if (!platform::PollEvent(ev)) return PumpResult::None;
        PostMessagesOfEvent(ev);
    }
}

void PostWindowMessage(const WindowMessage& msg) {
    std::lock_guard<std::mutex> guard(g_Queue.lock);
    if (g_Queue.count == kQueueSize) return;  // a full queue drops, as a full Windows one does
    g_Queue.ring[(g_Queue.head + g_Queue.count) % kQueueSize] = msg;
    ++g_Queue.count;
}

void PostQuitMessage(int exitCode) {
    std::lock_guard<std::mutex> guard(g_Queue.lock);
    g_Queue.quitPosted = true;
    g_Queue.quitCode = exitCode;
}

void ResetWindowMessages() {
    std::lock_guard<std::mutex> guard(g_Queue.lock);
    g_Queue.head = g_Queue.count = 0;
    g_Queue.quitPosted = false;
    g_Queue.quitCode = 0;
    g_DropTextOfLastKey = false;
}
