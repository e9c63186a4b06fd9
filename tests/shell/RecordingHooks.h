#pragma once
// Replaces every hook that start-up, the main loop and the frame tick reach in parts not built
// yet with one that writes its name and arguments to a log, logs the calls the built parts make
// to the headless music, movie and sound device, and puts the hooks, the headless platform and
// the shell's globals back afterwards. The parts that exist run as they are; what they do shows
// in the log through the hooks and the platform calls they reach in turn.
#include <string>
#include <vector>

#include "gump/CGump.h"
#include "shell/CVersionOverlay.h"

// A 10 x 10 gump at the top left, one colour, that logs its ticks ("gump.tick") and the keys it
// gets ("gump.onKey code").
class LoggingGump : public CGump {
public:
    explicit LoggingGump(uint16_t colour = 0x7C00);
    void Tick() override;
    void OnKey(int32_t code) override;
};

class RecordingHooks {
public:
    RecordingHooks();
    ~RecordingHooks();
    RecordingHooks(const RecordingHooks&) = delete;
    RecordingHooks& operator=(const RecordingHooks&) = delete;

    static std::vector<std::string> log;
    // When set, its answer is added to every entry as it is logged: what a test wants to know
    // of the program's state at each step.
    static std::string (*state)();

private:
    VerDataHooks verData_;
};
