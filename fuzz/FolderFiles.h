#pragma once
// The files under a folder, by their path inside it, with their bytes: what a probe compares
// before and after the corpus when its target writes into a folder of its own.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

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
