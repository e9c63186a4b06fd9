#pragma once
// Starting a program from an argument list, never through a shell.
#include <string>
#include <vector>

#include "platform/System.h"

namespace posix {

// Starts argv[0] with argv as its arguments, in folder when it is not empty. A name without
// '/' is searched in PATH; a relative path is taken from the current folder, not from folder.
// The child gets no descriptor beyond standard input, output and error, and default signal
// handling. A folder that is not there gives badFolder, a program that is not there notFound.
platform::StartResult StartProgram(const std::vector<std::string>& argv, const std::string& folder);

// Collects the exit of a started process on a thread of its own, so that none stays a zombie.
void ReapWhenDone(int process);

}  // namespace posix
