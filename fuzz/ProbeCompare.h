#pragma once
// What a probe compares after each corpus input with what it reached alone: parts of the state
// its target works on, and the files of the folder the target writes into.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

// Whether a part of what the probe reached after when is what it reached alone; says which
// part, when it is not.
template <class T>
bool SameAsAlone(const T& after, const T& alone, const std::string& when, const char* part) {
    if (after == alone) return true;
    std::fprintf(stderr, "%s: not as alone: %s\n", when.c_str(), part);
    return false;
}

// The files under a folder, by their path inside it, with their bytes.
inline std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), folder).string()].assign(
            std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}
