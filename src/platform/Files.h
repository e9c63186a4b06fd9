#pragma once
// Files seam: finding files whose names on disk may differ in case from the names the program
// uses, and rewriting the files the program keeps. Program paths use "/".
#include <cstdint>
#include <string>

namespace platform {

// The path of folder/name as it exists on disk, each component matched without regard to
// case; when nothing matches, folder/name unchanged. An empty folder means the current folder.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// Joins folder and name with one "/" between them (none when folder is empty).
std::string JoinPath(const std::string& folder, const std::string& name);

// Writes bytes to a temporary file beside path and renames it over path, so that a failed write
// never loses the old file. An existing file keeps its permission bits; a new one gets modeIfNew.
// False (and path untouched) on any failure.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, uint32_t modeIfNew);

}  // namespace platform
