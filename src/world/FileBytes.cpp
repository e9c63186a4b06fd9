#include "world/FileBytes.h"

#include <algorithm>
#include <fstream>

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // A size that cannot be told (not a plain file) reads as an empty file.
    const std::streamoff size = in.tellg();
    if (size <= 0 || !in.seekg(0)) return true;
    bytes.resize(std::min<uint64_t>(static_cast<uint64_t>(size), maxBytes));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));  // the file may have shrunk meanwhile
    return true;
}
