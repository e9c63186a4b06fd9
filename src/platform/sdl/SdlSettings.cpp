/*
 * Each call builds its own settings file object on the default path; when that path is empty,
 * nothing is tried and the result is false.
 */
#include "platform/Settings.h"
#include "platform/posix/SettingsFile.h"

namespace platform {

bool ReadSetting(const std::string& name, std::string& value) {
    posix::SettingsFile file(posix::SettingsFile::DefaultPath());
    return !file.Path().empty() && file.Read(name, value);
}

bool WriteSetting(const std::string& name, const std::string& value) {
    posix::SettingsFile file(posix::SettingsFile::DefaultPath());
    return !file.Path().empty() && file.Write(name, value);
}

}  // namespace platform
