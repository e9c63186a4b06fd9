#pragma once
// A callback run every period on a thread of its own.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace posix {

class PeriodicTimer {
public:
    // Starts at once; the first tick comes one period from now. Ticks that fall behind are
    // dropped rather than run in a burst.
    PeriodicTimer(uint32_t periodMs, std::function<void()> tick);
    ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // No tick starts after this returns, and none is running then, unless Stop is called from
    // the tick itself (which then ends as the last one).
    void Stop();

private:
    struct Shared {
        std::mutex lock;
        std::condition_variable wake;
        bool stop = false;
    };
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace posix
