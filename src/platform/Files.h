#pragma once
// Files seam: finding files whose names on disk may differ in case from the names the program
// uses. Program paths use "/".
#include <string>

namespace platform {

// The path of folder/name as it exists on disk, each component matched without regard to
// case; when nothing matches, folder/name unchanged. An empty folder means the current folder.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// Joins folder and name with one "/" between them (none when folder is empty).
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace platform
