/*
 * Drives the program's connection from the calling thread, roughly one poll per millisecond, while
 * the scripted server answers from its own thread.
 */
#include "peer/ClientPoll.h"

#include <chrono>
#include <thread>

#include "net/CConnection.h"
#include "shell/CApp.h"

bool PollClientUntil(const std::function<bool()>& done, uint32_t timeoutMs) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        if (g_App->connection) g_App->connection->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
