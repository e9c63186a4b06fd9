#pragma once
// The log of what a test's program does on the headless platform: every presented frame and
// every call to the headless music, movie and sound device, in order. It starts the shell's
// state afresh, as a new program has it, and at the end destroys the global objects that the
// test made and puts the headless platform and the shell's state back.
#include <string>
#include <vector>

#include "gump/CGump.h"

// A 10 x 10 gump at the top left, one colour, that logs its ticks ("gump.tick") and the keys it
// gets ("gump.onKey code").
class LoggingGump : public CGump {
public:
    explicit LoggingGump(uint16_t colour = 0x7C00);
    void Tick() override;
    void OnKey(int32_t code) override;
};

class CallLog {
public:
    CallLog();
    ~CallLog();
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    static std::vector<std::string> log;
    // When set, its answer is added to every entry as it is logged: what a test wants to know
    // of the program's state at each step.
    static std::string (*state)();
};
