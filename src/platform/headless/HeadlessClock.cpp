/*
 * Keeps a time that stands still until a test, SleepMs or a scripted idle poll moves it. Tick
 * count, calendar and timer list lie in the shared state under its one lock, and timers run only
 * when FireTimers is called.
 */
#include "platform/Clock.h"
#include "platform/headless/HeadlessState.h"

namespace headless {

void SetTickCount(uint32_t ms) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.tick = ms;
}

// The caller must hold s.lock, which is not recursive; PollEvent calls this with it held. From
// tick 1900, 250 ms more give (900 + 250) / 1000 = 1 calendar second.
void AdvanceClockLocked(State& s, uint32_t ms) {
    // The calendar follows the tick count in whole seconds.
    s.calendar += static_cast<uint32_t>((static_cast<uint64_t>(s.tick % 1000u) + ms) / 1000u);
    // Moved last, because the calendar step needs the old tick's part of a second.
    s.tick += ms;
}

void AdvanceClock(uint32_t ms) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    AdvanceClockLocked(s, ms);
}

void SetCalendarSeconds(uint32_t seconds) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.calendar = seconds;
}

void FireTimers() {
    std::vector<Timer> timers;
    {
        State& s = TheState();
        std::lock_guard<std::mutex> guard(s.lock);
        // The callbacks run from a copy without the lock, so they may read the clock or start and
        // stop timers. A timer stopped during the round still gets its call in it.
        timers = s.timers;
    }
    for (const Timer& t : timers) t.callback(t.id, t.user);
}

int RunningTimerCount() {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    return static_cast<int>(s.timers.size());
}

}  // namespace headless

namespace platform {

uint32_t TickCount() {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.tick;
}

uint32_t CalendarSeconds() {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.calendar;
}

void SleepMs(uint32_t ms) {
    headless::AdvanceClock(ms);
}

// Microseconds made from the tick count, to match the fixed frequency below.
uint64_t PerformanceCounter() {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    return static_cast<uint64_t>(s.tick) * 1000u;
}

uint64_t PerformanceFrequency() {
    return 1000000u;
}

uint32_t StartPeriodicTimer(uint32_t, TimerCallback callback, uintptr_t user) {
    if (!callback) return 0;
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    uint32_t id = s.nextTimerId++;
    s.timers.push_back({id, callback, user});
    return id;
}

void StopPeriodicTimer(uint32_t timerId) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    std::erase_if(s.timers, [timerId](const headless::Timer& t) { return t.id == timerId; });
}

}  // namespace platform
