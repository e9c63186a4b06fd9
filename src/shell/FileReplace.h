#pragma once
// Rewriting a file that the program keeps (vn.cfg, the lists, the layouts) so that a failed
// write never loses the old one.
#include <string>

#include <sys/types.h>

// Writes bytes to a temporary file beside path and renames it over path. An existing file keeps
// its permission bits; a new one gets modeIfNew. False (and path untouched) on any failure.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, mode_t modeIfNew);
