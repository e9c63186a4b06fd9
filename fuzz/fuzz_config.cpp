// The configuration reader over any bytes as vn.cfg and login.cfg, then one write of a key,
// which must leave the key's line in the file whatever was there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzProgramFolder.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TempFolder& folder = FuzzProgramFolder();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    folder.Write("vn.cfg", bytes);
    folder.Write("login.cfg", bytes);
    g_Config = ConfigSettings{};
    ReadConfigFile(*g_App, true);
    ReadConfigFile(*g_App, false);
    WriteConfigValue(ConfigKey::SoundVol, "7");
    if (folder.Read("vn.cfg").find("SoundVol=7\r\n") == std::string::npos) std::abort();
    return 0;
}
