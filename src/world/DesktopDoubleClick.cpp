/*
 * Looks up the double-click time by scanning the desktop's GTK settings line by line for one key.
 * Nothing is cached, so each call reads the file again.
 */
#include "world/DesktopDoubleClick.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr uint32_t kLongestDoubleClickTime = 5000;

std::string SettingsFile() {
    // A variable that is set but empty counts as unset, and the search falls through to HOME.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/gtk-3.0/settings.ini";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/gtk-3.0/settings.ini";
    return {};
}

// Stripping the carriage return lets files with CRLF line ends parse too.
std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

uint32_t DesktopDoubleClickTime() {
    const std::string path = SettingsFile();
    if (path.empty()) return kDefaultDoubleClickTime;
    // If the file cannot be opened, the first getline fails and the default is returned.
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const std::string_view text = line;
        const size_t equals = text.find('=');
        if (equals == std::string_view::npos ||
            Trim(text.substr(0, equals)) != "gtk-double-click-time")
            continue;
        const std::string_view value = Trim(text.substr(equals + 1));
        uint32_t ms = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), ms);
        // The number must fill the whole value, so "400ms" gives the default. The first line with
        // the key decides; later ones are not read.
        if (error != std::errc{} || end != value.data() + value.size() || ms < 1 ||
            ms > kLongestDoubleClickTime)
            return kDefaultDoubleClickTime;
        return ms;
    }
    return kDefaultDoubleClickTime;
}
