#pragma once
// The text file that stands in for the program's registry key: one `Name=data` line per value,
// `HWProfile\Name=data` for the hardware-profile subkey. Names match without regard to case, as
// registry names do. In the data, a backslash is written "\\" and a byte that is not printable
// ASCII "\xHH", so binary values survive; on reading, any other byte, and a backslash that starts
// neither form, stands for itself.
#include <string>

namespace posix {

class SettingsFile {
public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    // ${XDG_CONFIG_HOME:-$HOME/.config}/veldrun/registry.cfg (a relative XDG_CONFIG_HOME is
    // ignored); empty when neither variable names a folder.
    static std::string DefaultPath();

    const std::string& Path() const { return path_; }

    // The data of the first line of that name; false when there is none or the file cannot
    // be read.
    bool Read(const std::string& name, std::string& value) const;

    // Sets the value: the first line of that name is replaced and later ones removed, else a line
    // is appended; every other line is kept (with an LF line end). The file is rewritten through a
    // temporary file and a rename, so a failed write leaves the old file whole. Creates the folder
    // when missing. False on failure, or for a name that is empty or holds '=' or a line end.
    bool Write(const std::string& name, const std::string& value) const;

private:
    std::string path_;
};

}  // namespace posix
