// The settings store's text file over any bytes: reading any name stays inside the file, and a
// value written with any bytes (the input's first line names it) reads back the same while
// every other line of the file is kept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/posix/SettingsFile.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempFolder folder;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string value = cut == std::string::npos ? input : input.substr(0, cut);
    const std::string file = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    posix::SettingsFile settings(folder.Write("registry.cfg", file));
    std::string read;
    settings.Read("ExePath", read);
    settings.Read("HWProfile\\nProcessors", read);
    if (!settings.Write("HWProfile\\szModemDescrip", value)) std::abort();
    if (!settings.Read("HWPROFILE\\szmodemdescrip", read) || read != value) std::abort();
    return 0;
}
