/*
 * Reads the time from the standard clocks and runs periodic timers, kept by id in a map that one
 * mutex guards. Ticks and the performance counter come from the steady clock, which setting the
 * date does not move; only CalendarSeconds follows the system's date.
 */
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Clock.h"
#include "platform/posix/PeriodicTimer.h"

namespace {

std::mutex g_timersLock;
std::map<uint32_t, std::unique_ptr<posix::PeriodicTimer>> g_timers;
uint32_t g_nextTimerId = 1;

}  // namespace

namespace platform {

uint32_t TickCount() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Wraps to 0 after 2^32 ms, about 49.7 days. An unsigned difference still holds across that: 5
    // - 4294967290 gives 11.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

uint32_t CalendarSeconds() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

void SleepMs(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint64_t PerformanceCounter() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

uint64_t PerformanceFrequency() {
    // Fits PerformanceCounter, which counts nanoseconds.
    return 1000000000u;
}

uint32_t StartPeriodicTimer(uint32_t periodMs, TimerCallback callback, uintptr_t user) {
    // Ids start at 1, so 0 can tell that no timer was started.
    if (!callback || periodMs == 0) return 0;
    std::lock_guard<std::mutex> guard(g_timersLock);
    uint32_t id = g_nextTimerId++;
    g_timers[id] = std::make_unique<posix::PeriodicTimer>(
        periodMs, [callback, id, user] { callback(id, user); });
    return id;
}

void StopPeriodicTimer(uint32_t timerId) {
    std::unique_ptr<posix::PeriodicTimer> timer;
    {
        std::lock_guard<std::mutex> guard(g_timersLock);
        auto it = g_timers.find(timerId);
        if (it == g_timers.end()) return;
        // From here this call alone owns the timer; a second stop of the same id finds nothing.
        timer = std::move(it->second);
        g_timers.erase(it);
    }
    // Outside the lock: a tick that is running now may start or stop timers itself.
    timer->Stop();
}

}  // namespace platform
