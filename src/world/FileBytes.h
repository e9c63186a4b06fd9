#pragma once
// The whole content of a table file that is read once at start (tiledata.mul, animdata.mul,
// radarcol.mul).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// More than any table file holds: a larger file is read as far as this.
constexpr size_t kMaxFileBytes = size_t{64} << 20;

// The file's first maxBytes bytes (all of them when it is shorter), read in one go. False, bytes
// empty, when the file cannot be opened.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes,
                   size_t maxBytes = kMaxFileBytes);
