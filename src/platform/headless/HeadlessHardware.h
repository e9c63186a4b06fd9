#pragma once
// Control of the headless hardware facts: tests set the machine that the hardware seam reports.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Hardware.h"

namespace headless {

struct HardwareFacts {
    uint32_t processorType = 586;
    uint32_t processorCount = 1;
    bool hasProcessorClock = false;
    uint32_t processorClockMHz = 0;
    bool identified = true;
    platform::ProcessorId processor{"GenuineIntel", 6, 0x10};
    // The fake cycle counter follows the fake clock at this many cycles per second.
    bool hasCycleCounter = true;
    uint64_t cyclesPerSecond = 0;
    bool timeZoneKnown = true;
    int32_t timeZoneBias = 0;
    uint64_t physicalMemoryBytes = 0;
    std::vector<platform::Drive> drives;
    std::vector<std::string> displayAdapters;
    bool hasModem = false;
    std::string modemManufacturer, modemModel;
};

// The facts the seam reports now; tests change them in place.
HardwareFacts& Hardware();
// Back to the facts above.
void ResetHardware();

}  // namespace headless
