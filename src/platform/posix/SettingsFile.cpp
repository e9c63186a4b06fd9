/*
 * Keeps named values in a text file of name=data lines, with no copy held in memory between calls.
 * Reading loads the whole file, scans it for the first matching line and decodes its data. Writing
 * loads it too, builds the complete new text with the other lines carried over still encoded, and
 * hands that to a replace function. Both go through the same line splitter and name matcher, so
 * they agree on which line a name means.
 */
#include "platform/posix/SettingsFile.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace posix {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

std::string Escape(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // Through unsigned char, bytes from 0x80 up stay positive for the range test and the table
        // index.
        auto b = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            // High digit first: byte 0x1F gives 1 and 15, written \x1F.
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view data) {
    std::string out;
    out.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        // The pair is tested first and taken as a whole, so the text \x41, stored as \\x41, comes
        // back as those four characters and not as the letter A.
        if (data[i] == '\\' && i + 1 < data.size() && data[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (data[i] == '\\' && i + 3 < data.size() && data[i + 1] == 'x' &&
                   HexDigit(data[i + 2]) >= 0 && HexDigit(data[i + 3]) >= 0) {
            out += static_cast<char>(HexDigit(data[i + 2]) << 4 | HexDigit(data[i + 3]));
            i += 3;
        } else {
            out += data[i];
        }
    }
    return out;
}

// The file's lines without their line ends (LF, or CR LF).
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // Text that ends in a line end leaves nothing after it, so "a\nb\n" gives two lines and a
        // rewrite adds no blank one.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Whether line is a value line of that name; data gets the part after '='.
bool IsLineOf(std::string_view line, const std::string& name, std::string_view& data) {
    size_t eq = line.find('=');
    // The lengths must agree first: this keeps a name from matching a longer one that starts with
    // it, and keeps the comparison inside the line.
    if (eq == std::string_view::npos || eq != name.size()) return false;
    if (::strncasecmp(line.data(), name.data(), eq) != 0) return false;
    data = line.substr(eq + 1);
    return true;
}

// The whole file; false when it cannot be read (a missing file gives true and missing set).
bool ReadWholeFile(const std::string& path, std::string& text, bool& missing) {
    text.clear();
    missing = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a file that does not exist counts as missing; a refused open, for instance, is a
        // failure.
        missing = errno == ENOENT;
        return missing;
    }
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

// Creates folder and its missing parents.
bool MakeFolders(const std::string& folder) {
    // The search starts at 1 to pass over a leading slash. For /a/b it makes /a, then, with no
    // slash left, the whole path, and ends.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        // A folder that exists already is no failure, so the walk can begin at the top each time.
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) return true;
    }
}

}  // namespace

std::string SettingsFile::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) return "";
        folder = std::string(home) + "/.config";
    }
    return folder + "/veldrun/registry.cfg";
}

bool SettingsFile::Read(const std::string& name, std::string& value) const {
    // An empty name would match a line that starts with '='.
    if (name.empty()) return false;
    std::string text;
    bool missing;
    if (!ReadWholeFile(path_, text, missing) || missing) return false;
    for (std::string_view line : SplitLines(text)) {
        std::string_view data;
        if (IsLineOf(line, name, data)) {
            value = Unescape(data);
            return true;
        }
    }
    return false;
}

bool SettingsFile::Write(const std::string& name, const std::string& value) const {
    // Such a name would split into two lines or be cut at its first '=' on reading.
    if (name.empty() || name.find_first_of("=\r\n") != std::string::npos) return false;
    std::string old;
    bool missing;
    // Stopping here keeps a file that exists but cannot be read from being replaced by one that
    // holds just the new line.
    if (!ReadWholeFile(path_, old, missing)) return false;

    const std::string newLine = name + "=" + Escape(value);
    std::string text;
    bool written = false;
    for (std::string_view line : SplitLines(old)) {
        std::string_view data;
        if (IsLineOf(line, name, data)) {
            // Skips the line end below as well, so a removed duplicate leaves no empty line.
            if (written) continue;
            text += newLine;
            written = true;
        } else {
            text += line;
        }
        text += '\n';
    }
    if (!written) text += newLine + "\n";

    size_t slash = path_.rfind('/');
    // A file that could be read proves its folder exists. A slash at 0 means the root, which needs
    // no making.
    if (missing && slash != std::string::npos && slash > 0 && !MakeFolders(path_.substr(0, slash)))
        return false;
    return platform::ReplaceFileContents(path_, text, 0644);
}

}  // namespace posix
