/*
 * Owns the single state object of the headless backend, returns it to its starting values, and
 * passes call texts to a listener. The object is built on first use, so no other static depends on
 * the order of construction.
 */
#include "platform/headless/HeadlessState.h"

namespace headless {

State& TheState() {
    static State state;
    return state;
}

// nextTimerId is left out, so timer ids go on counting across resets.
void Reset() {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.events.clear();
    s.keysDown.clear();
    s.tick = 0;
    s.calendar = 0;
    s.timers.clear();
    s.desktopBits = 32;
    s.windowCreationFails = false;
    s.focused = true;
    s.pointerX = s.pointerY = 0;
    s.window = WindowState{};
    s.presentListener = nullptr;
    s.callListener = nullptr;
    s.pollScript = false;
    s.msPerIdlePoll = 0;
    s.idlePollsLeft = 0;
    s.frame.clear();
    s.frameIs565 = false;
    s.presents = 0;
    s.boxes.clear();
    s.clipboard.clear();
    s.clipboardPresent = false;
    s.started.clear();
    s.startedFolders.clear();
    s.startResult = platform::StartResult{1, false, false};
    s.locksHeldElsewhere.clear();
    s.locksHeld.clear();
    s.settings.clear();
    s.settingsFail = false;
}

void SetCallListener(void (*listener)(const std::string& call)) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.callListener = listener;
}

void NotifyCall(const std::string& call) {
    void (*listener)(const std::string&) = nullptr;
    {
        State& s = TheState();
        std::lock_guard<std::mutex> guard(s.lock);
        // Copied under the lock but called after it, so the listener may use functions that lock
        // the state.
        listener = s.callListener;
    }
    if (listener) listener(call);
}

}  // namespace headless
