#pragma once
// Readers of the Linux sources of the hardware facts: /proc/cpuinfo, cpufreq, the mount table
// and the time-zone rules. The parsers take text so that any table can be read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Hardware.h"

namespace linuxhw {

// The first processor's entry of /proc/cpuinfo.
struct CpuInfo {
    bool identified = false;  // "vendor_id" and "cpu family" were present (x86 only)
    std::string vendor;
    uint32_t family = 0;
    uint32_t features = 0;  // leaf-1 EDX bits named by "flags"
    bool hasClock = false;  // "cpu MHz" was present
    uint32_t clockMHz = 0;  // rounded to the nearest MHz
};
CpuInfo ParseCpuInfo(std::string_view text);

// 386, 486 or 586 for an identified x86 family (any family from 5 up counts as 586), else 0.
uint32_t ProcessorTypeOf(const CpuInfo& info);

// A cpufreq frequency file (kHz) as MHz, rounded to the nearest; false when it holds no number.
bool ParseKilohertzAsMHz(std::string_view text, uint32_t& mhz);

// One line of /proc/self/mounts, with its octal escapes ("\040" for a space) undone.
struct MountEntry {
    std::string device, mountPoint, fsType;
};
std::vector<MountEntry> ParseMountTable(std::string_view text);

// What kind of drive a mount is; removable is what sysfs says of its block device.
platform::DriveType ClassifyMount(const MountEntry& entry, bool removable);

// The local zone's standard-time bias in minutes, by the TZ rules in force.
int32_t StandardTimeBias();

}  // namespace linuxhw
