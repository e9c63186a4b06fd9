#include "shell/BrowserLaunch.h"

#include <cstring>

#include "platform/Settings.h"
#include "platform/System.h"

bool g_StartBadFolder = false;
bool g_StartNotFound = false;

// The registry value was read into a buffer of this size.
constexpr size_t kMaxSettingBytes = 1024;

static int StartOutcome(const platform::StartResult& result) {
    if (result.process >= 0) return result.process;
    g_StartBadFolder = result.badFolder;
    g_StartNotFound = result.notFound;
    return -1;
}

int OpenUrlInBrowser(const char* url) {
    platform::StartResult result = platform::OpenWebAddress(url ? url : "");
    // No program to open web addresses with is the same as no browser registered.
    if (result.process < 0 && result.notFound) return 0;
    return StartOutcome(result);
}

int RunCommandLine(const std::vector<std::string>& args, const char* folder) {
    if (args.empty()) {
        g_StartBadFolder = false;
        g_StartNotFound = true;
        return -1;
    }
    return StartOutcome(platform::StartProgram(args, folder ? folder : ""));
}

char* GetInstCDPath(char* buffer, size_t size) {
    if (!buffer || size == 0) return nullptr;
    buffer[0] = 0;
    std::string value;
    if (!platform::ReadSetting("InstCDPath", value) || value.size() >= size ||
        value.size() >= kMaxSettingBytes)
        return nullptr;
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return buffer;
}
