#pragma once
// Clock and timer seam: millisecond tick count, calendar time, a high-resolution counter and
// the periodic timer that moves the software cursor.
#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start; wraps at 2^32 as GetTickCount does.
uint32_t TickCount();
// Calendar time in seconds since 1970.
uint32_t CalendarSeconds();
void SleepMs(uint32_t ms);

// Monotonic high-resolution counter and its ticks per second.
uint64_t PerformanceCounter();
uint64_t PerformanceFrequency();

using TimerCallback = void (*)(uint32_t timerId, uintptr_t user);
// Calls callback every periodMs on a thread of its own; returns its id, 0 on failure.
uint32_t StartPeriodicTimer(uint32_t periodMs, TimerCallback callback, uintptr_t user);
// Stops the timer; no call of its callback runs after this returns.
void StopPeriodicTimer(uint32_t timerId);

}  // namespace platform
