#pragma once
// The whole content of a table file that is read once at start (tiledata.mul, animdata.mul).
#include <cstdint>
#include <string>
#include <vector>

// False, bytes empty, when the file cannot be opened.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);
