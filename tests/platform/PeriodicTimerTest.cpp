/*
 * A timer with a period of 1 ms calls into a shared log from its own thread, and the tests stop it
 * from outside and from within a tick. Both then wait far longer than a period to catch a late
 * tick.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/posix/PeriodicTimer.h"

namespace {

// Counts ticks and lets the test wait for a number of them.
struct TickLog {
    std::mutex lock;
    std::condition_variable changed;
    int ticks = 0;
    // Atomic because the timer thread reads it without taking the lock.
    std::atomic<bool> stopped{false};
    std::atomic<int> afterStop{0};
    std::atomic<int> inside{0};

    void Tick() {
        ++inside;
        if (stopped) ++afterStop;
        {
            std::lock_guard<std::mutex> guard(lock);
            ++ticks;
        }
        changed.notify_all();
        --inside;
    }
    void WaitFor(int n) {
        std::unique_lock<std::mutex> guard(lock);
        // Testing the count under the lock means that ticks made before the wait began are not
        // missed.
        changed.wait(guard, [&] { return ticks >= n; });
    }
};

TEST(PeriodicTimer, NoTickRunsAfterStopReturns) {
    TickLog log;
    posix::PeriodicTimer timer(1, [&] { log.Tick(); });
    log.WaitFor(3);
    timer.Stop();
    // Stop must have waited for a running tick to finish, so none may still be inside.
    EXPECT_EQ(log.inside, 0);
    log.stopped = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(log.afterStop, 0);
}

TEST(PeriodicTimer, StopFromInsideItsOwnTick) {
    TickLog log;
    std::unique_ptr<posix::PeriodicTimer> timer;
    std::mutex made;
    {
        // The first tick can start before the assignment to timer is done; holding this mutex
        // makes it wait until the pointer is set.
        std::lock_guard<std::mutex> guard(made);
        timer = std::make_unique<posix::PeriodicTimer>(1, [&] {
            {
                std::lock_guard<std::mutex> wait(made);
                timer->Stop();
            }
            // Logging after Stop means that WaitFor(1) returns only once the timer has been
            // stopped.
            log.Tick();
        });
    }
    log.WaitFor(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard<std::mutex> guard(log.lock);
    EXPECT_EQ(log.ticks, 1);
}

}  // namespace
