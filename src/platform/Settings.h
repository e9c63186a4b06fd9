#pragma once
// Settings store: the values the program once kept under the registry key
// "SOFTWARE\Tamberlin\Veldrun\1.0" ("ExePath", "InstCDPath", and "HWProfile\<name>" for the
// hardware-profile subkey). See docs/settings.md for where they live.
#include <string>

namespace platform {

// False when the value is absent (or the store cannot be read).
bool ReadSetting(const std::string& name, std::string& value);
// False when the store cannot be written; the old store is kept whole on failure.
bool WriteSetting(const std::string& name, const std::string& value);

}  // namespace platform
