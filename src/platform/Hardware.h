#pragma once
// Hardware facts seam: what the machine is, as the hardware profile describes it to the server
// when the character list arrives, and the counters that time the processor. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Processor class as the platform names it: 386, 486 or 586; 0 for any other.
uint32_t ProcessorType();
// Processors the system can run this program on.
uint32_t ProcessorCount();

// The platform's own figure for the first processor's clock, in MHz; false when it keeps none
// (the clock is then measured).
bool ProcessorClockMHz(uint32_t& mhz);

// What the processor's identification instruction reports.
struct ProcessorId {
    std::string vendor;     // the 12-character vendor name, e.g. "GenuineIntel"
    uint32_t family = 0;    // the family number
    uint32_t features = 0;  // the feature bits of leaf 1 (register EDX); bit 4: time-stamp counter
};
// False when the processor cannot be identified this way.
bool IdentifyProcessor(ProcessorId& id);

// The processor's time-stamp counter; false when this build cannot read one.
bool ReadCycleCounter(uint64_t& cycles);

// Standard-time bias of the local zone in minutes (UTC = local time + bias); false when the
// zone cannot be told.
bool TimeZoneBias(int32_t& minutes);

uint64_t PhysicalMemoryBytes();

enum class DriveType { Fixed, Removable, CdRom, Other };
struct Drive {
    DriveType type = DriveType::Other;
    uint64_t totalBytes = 0;  // 0 when the size cannot be read
};
// Every mounted drive, one entry per mount.
std::vector<Drive> Drives();

// Driver descriptions of the display adapters, the first adapter first; empty when the platform
// names none.
std::vector<std::string> DisplayAdapters();

// Manufacturer and model of the first modem; false when there is none.
bool FirstModem(std::string& manufacturer, std::string& model);

}  // namespace platform
