// The Linux sources of the hardware profile over any text: /proc/cpuinfo, a cpufreq file and
// the mount table. The parsers must stay inside the text and give values of their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/posix/LinuxHardware.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const linuxhw::CpuInfo info = linuxhw::ParseCpuInfo(text);
    const uint32_t type = linuxhw::ProcessorTypeOf(info);
    if (type != 0 && type != 386 && type != 486 && type != 586) std::abort();
    if (!info.identified && type != 0) std::abort();
    uint32_t mhz = 0;
    linuxhw::ParseKilohertzAsMHz(text, mhz);
    for (const linuxhw::MountEntry& entry : linuxhw::ParseMountTable(text)) {
        linuxhw::ClassifyMount(entry, false);
        linuxhw::ClassifyMount(entry, true);
    }
    return 0;
}
