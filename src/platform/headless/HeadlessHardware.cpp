/*
 * Answers the hardware questions from one table of facts that tests change in place. Where a fact
 * can be unknown, the call returns false and leaves the caller's variable as it was. Only the
 * cycle counter is calculated, from the fake clock.
 */
#include "platform/headless/HeadlessHardware.h"

#include "platform/Clock.h"

namespace headless {

HardwareFacts& Hardware() {
    static HardwareFacts facts;
    return facts;
}

void ResetHardware() {
    // Assigns into the same object, so references taken from Hardware() stay valid and show the
    // defaults.
    Hardware() = HardwareFacts{};
}

}  // namespace headless

namespace platform {

uint32_t ProcessorType() {
    return headless::Hardware().processorType;
}

uint32_t ProcessorCount() {
    return headless::Hardware().processorCount;
}

bool ProcessorClockMHz(uint32_t& mhz) {
    const headless::HardwareFacts& h = headless::Hardware();
    if (!h.hasProcessorClock) return false;
    mhz = h.processorClockMHz;
    return true;
}

bool IdentifyProcessor(ProcessorId& id) {
    const headless::HardwareFacts& h = headless::Hardware();
    if (!h.identified) return false;
    id = h.processor;
    return true;
}

bool ReadCycleCounter(uint64_t& cycles) {
    const headless::HardwareFacts& h = headless::Hardware();
    if (!h.hasCycleCounter) return false;
    // Multiplies before dividing to keep precision, in 128 bits because 64 would overflow: at
    // 3,000,000,000 cycles a second that happens after about 6,149 seconds. Two seconds give
    // 6,000,000,000 cycles.
    cycles = static_cast<uint64_t>(static_cast<unsigned __int128>(h.cyclesPerSecond) *
                                   PerformanceCounter() / PerformanceFrequency());
    return true;
}

bool TimeZoneBias(int32_t& minutes) {
    const headless::HardwareFacts& h = headless::Hardware();
    if (!h.timeZoneKnown) return false;
    minutes = h.timeZoneBias;
    return true;
}

uint64_t PhysicalMemoryBytes() {
    return headless::Hardware().physicalMemoryBytes;
}

std::vector<Drive> Drives() {
    return headless::Hardware().drives;
}

std::vector<std::string> DisplayAdapters() {
    return headless::Hardware().displayAdapters;
}

bool FirstModem(std::string& manufacturer, std::string& model) {
    const headless::HardwareFacts& h = headless::Hardware();
    if (!h.hasModem) return false;
    manufacturer = h.modemManufacturer;
    model = h.modemModel;
    return true;
}

}  // namespace platform
