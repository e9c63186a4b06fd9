#include "platform/Hardware.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/posix/LinuxHardware.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

linuxhw::CpuInfo ReadCpuInfo() {
    std::string text;
    if (!ReadFile("/proc/cpuinfo", text)) return {};
    return linuxhw::ParseCpuInfo(text);
}

// A partition has no flag of its own; its disk's folder, the one above, holds it.
bool IsRemovableDevice(const std::string& device) {
    char resolved[PATH_MAX];
    if (!::realpath(device.c_str(), resolved)) return false;
    std::string name(resolved);
    name.erase(0, name.rfind('/') + 1);
    std::string folder = "/sys/class/block/" + name;
    std::string text;
    if (!ReadFile(folder + "/removable", text) && !ReadFile(folder + "/../removable", text)) {
        return false;
    }
    return !text.empty() && text[0] == '1';
}

uint64_t FileSystemBytes(const std::string& mountPoint) {
    struct statvfs st;
    if (::statvfs(mountPoint.c_str(), &st) != 0) return 0;
    return static_cast<uint64_t>(st.f_blocks) * st.f_frsize;
}

}  // namespace

namespace platform {

uint32_t ProcessorType() {
    return linuxhw::ProcessorTypeOf(ReadCpuInfo());
}

uint32_t ProcessorCount() {
    long count = ::sysconf(_SC_NPROCESSORS_ONLN);
    return count < 1 ? 1u : static_cast<uint32_t>(count);
}

// cpufreq's maximum is the processor's rated clock; "cpu MHz" is only the clock of the moment,
// which an idle processor may have lowered.
bool ProcessorClockMHz(uint32_t& mhz) {
    std::string text;
    if (ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", text) &&
        linuxhw::ParseKilohertzAsMHz(text, mhz)) {
        return true;
    }
    linuxhw::CpuInfo info = ReadCpuInfo();
    if (!info.hasClock) return false;
    mhz = info.clockMHz;
    return true;
}

bool IdentifyProcessor(ProcessorId& id) {
    linuxhw::CpuInfo info = ReadCpuInfo();
    if (!info.identified) return false;
    id.vendor = info.vendor;
    id.family = info.family;
    id.features = info.features;
    return true;
}

bool ReadCycleCounter(uint64_t& cycles) {
#if defined(__x86_64__) || defined(__i386__)
    cycles = __rdtsc();
    return true;
#else
    // No portable unprivileged cycle counter elsewhere: the clock then counts as unknown.
    cycles = 0;
    return false;
#endif
}

bool TimeZoneBias(int32_t& minutes) {
    minutes = linuxhw::StandardTimeBias();
    return true;
}

uint64_t PhysicalMemoryBytes() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages < 0 || pageSize < 0) return 0;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

std::vector<Drive> Drives() {
    std::vector<Drive> drives;
    std::string text;
    if (!ReadFile("/proc/self/mounts", text)) return drives;
    for (const linuxhw::MountEntry& entry : linuxhw::ParseMountTable(text)) {
        // Only block devices are asked anything: a network mount may block on a question.
        bool blockDevice = entry.device.rfind("/dev/", 0) == 0;
        Drive drive;
        drive.type = linuxhw::ClassifyMount(entry, blockDevice && IsRemovableDevice(entry.device));
        if (drive.type != DriveType::Other) drive.totalBytes = FileSystemBytes(entry.mountPoint);
        drives.push_back(drive);
    }
    return drives;
}

// The video backend cannot name the adapter's driver (SDL knows only its own video driver).
std::vector<std::string> DisplayAdapters() {
    return {};
}

// Linux keeps no class of modem devices to describe.
bool FirstModem(std::string&, std::string&) {
    return false;
}

}  // namespace platform
