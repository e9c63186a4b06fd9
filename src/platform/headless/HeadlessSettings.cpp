/*
 * Keeps settings in a map inside the shared headless state, where a written value can be read back
 * until a reset empties the map. Reads and writes hold the state's lock, and one flag makes both
 * fail.
 */
#include "platform/Settings.h"
#include "platform/headless/HeadlessState.h"

namespace headless {

std::map<std::string, std::string>& SettingsStore() {
    return TheState().settings;
}

void SetSettingsStoreFails(bool fails) {
    TheState().settingsFail = fails;
}

}  // namespace headless

namespace platform {

bool ReadSetting(const std::string& name, std::string& value) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.settingsFail) return false;
    auto it = s.settings.find(name);
    // A missing name leaves the caller's value as it was.
    if (it == s.settings.end()) return false;
    value = it->second;
    return true;
}

bool WriteSetting(const std::string& name, const std::string& value) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.settingsFail) return false;
    s.settings[name] = value;
    return true;
}

}  // namespace platform
