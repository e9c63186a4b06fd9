#pragma once
// For tests that drive the program against a scripted server: the main loop's polling of the
// connection, without the rest of the loop.
#include <cstdint>
#include <functional>

constexpr uint32_t kPeerWaitMs = 5000;

// Polls the application's current connection, as the main loop does (re-reading it on every
// pass), until done answers true or timeoutMs of real time pass; false on time-out.
bool PollClientUntil(const std::function<bool()>& done, uint32_t timeoutMs = kPeerWaitMs);
