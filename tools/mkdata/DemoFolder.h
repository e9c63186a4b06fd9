#pragma once
// Writes the whole demo data folder: every data file the program reads, its settings files
// and the stamp that names the writer's version.
#include <string>

namespace mkdata {

// The stamp's one line, also printed by "mkdata --version".
std::string VersionLine();
// The stamp file's name inside the folder.
inline constexpr const char* kStampName = "demo-version";

// False (with a message on stderr) when a file cannot be written.
bool WriteDemoFolder(const std::string& folder);

}  // namespace mkdata
