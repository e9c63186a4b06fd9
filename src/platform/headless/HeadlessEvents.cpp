/*
 * Feeds the program input from tests: a first-in, first-out event queue and a set of held keys,
 * both under the shared lock. PollEvent empties the queue before it follows the idle script.
 */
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

void ScriptIdlePolls(uint32_t msPerIdlePoll, int idlePolls) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.pollScript = true;
    s.msPerIdlePoll = msPerIdlePoll;
    s.idlePollsLeft = idlePolls;
}

}  // namespace headless

namespace platform {

bool PollEvent(Event& out) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.events.empty()) {
        if (!s.pollScript) return false;
        // With idlePolls at 2, two empty polls move the clock and the third gives Close; polls
        // that deliver a queued event do not count.
        if (s.idlePollsLeft-- > 0) {
            headless::AdvanceClockLocked(s, s.msPerIdlePoll);
            return false;
        }
        // Ends the script, so later empty polls neither repeat Close nor move the clock.
        s.pollScript = false;
        out = Event{};
        out.type = EventType::Close;
        return true;
    }
    out = s.events.front();
    s.events.pop_front();
    return true;
}

// Returns at once and leaves the clock alone.
void WaitForEvent(uint32_t) {}

bool IsKeyDown(uint32_t virtualKey) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.keysDown.count(virtualKey) != 0;
}

}  // namespace platform
