#pragma once
// State shared by the headless backend's files.
#include <deque>
#include <mutex>
#include <set>

#include "platform/Clock.h"
#include "platform/headless/Headless.h"

namespace headless {

struct Timer {
    uint32_t id;
    platform::TimerCallback callback;
    uintptr_t user;
};

struct State {
    std::mutex lock;
    std::deque<platform::Event> events;
    std::set<uint32_t> keysDown;
    uint32_t tick = 0;
    uint32_t calendar = 0;
    uint32_t nextTimerId = 1;
    std::vector<Timer> timers;
    int desktopBits = 32;
    bool windowCreationFails = false;
    bool focused = true;
    int pointerX = 0, pointerY = 0;
    WindowState window;
    std::vector<uint16_t> frame;
    bool frameIs565 = false;
    int presents = 0;
    void (*presentListener)() = nullptr;
    void (*callListener)(const std::string& call) = nullptr;
    bool pollScript = false;
    uint32_t msPerIdlePoll = 0;
    int idlePollsLeft = 0;
    std::vector<MessageBoxRecord> boxes;
    std::string clipboard;
    bool clipboardPresent = false;
    std::vector<std::vector<std::string>> started;
    std::vector<std::string> startedFolders;
    platform::StartResult startResult{1, false, false};
    std::set<std::string> locksHeldElsewhere;
    std::set<std::string> locksHeld;
    std::map<std::string, std::string> settings;
    bool settingsFail = false;
};

State& TheState();

// Tells the call listener of a call; the caller holds no lock of the backend.
void NotifyCall(const std::string& call);

// Moves the clock on by ms, the calendar by the whole seconds passed; the caller holds the lock.
void AdvanceClockLocked(State& s, uint32_t ms);

}  // namespace headless
