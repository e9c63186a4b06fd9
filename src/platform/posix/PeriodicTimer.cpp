/*
 * Runs a callback on a dedicated thread that sleeps on a condition variable until the next due
 * time or a stop request, with the stop flag and its mutex in a block that the object and the
 * thread both own.
 */
#include "platform/posix/PeriodicTimer.h"

#include <chrono>

namespace posix {

PeriodicTimer::PeriodicTimer(uint32_t periodMs, std::function<void()> tick)
    : shared_(std::make_shared<Shared>()) {
    // The thread keeps its own share of the state: after a Stop from inside a tick it outlives
    // this object.
    thread_ = std::thread(
        [shared = shared_, period = std::chrono::milliseconds(periodMs), tick = std::move(tick)] {
            using Clock = std::chrono::steady_clock;
            Clock::time_point next = Clock::now() + period;
            std::unique_lock<std::mutex> guard(shared->lock);
            for (;;) {
                if (shared->wake.wait_until(guard, next, [&] { return shared->stop; })) return;
                // The lock is free during the tick, so a Stop called from inside it can set the
                // flag.
                guard.unlock();
                tick();
                guard.lock();
                next += period;
                Clock::time_point now = Clock::now();
                // With period 10, a tick due at 100 that ends at 135 gives 110, already past, so
                // the next is due at 145.
                if (next < now) next = now + period;
            }
        });
}

PeriodicTimer::~PeriodicTimer() {
    Stop();
}

void PeriodicTimer::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> guard(shared_->lock);
        shared_->stop = true;
    }
    shared_->wake.notify_all();
    // A thread cannot join itself.
    if (thread_.get_id() == std::this_thread::get_id())
        thread_.detach();
    else
        thread_.join();
}

}  // namespace posix
