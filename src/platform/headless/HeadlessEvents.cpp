#include "platform/Events.h"
#include "platform/headless/HeadlessState.h"

namespace headless {

void PushEvent(const platform::Event& event) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.events.push_back(event);
}

void SetKeyDown(uint32_t virtualKey, bool down) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (down)
        s.keysDown.insert(virtualKey);
    else
        s.keysDown.erase(virtualKey);
}

}  // namespace headless

namespace platform {

bool PollEvent(Event& out) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.events.empty()) return false;
    out = s.events.front();
    s.events.pop_front();
    return true;
}

void WaitForEvent(uint32_t) {}

bool IsKeyDown(uint32_t virtualKey) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.keysDown.count(virtualKey) != 0;
}

}  // namespace platform
