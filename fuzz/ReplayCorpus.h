#pragma once
// Runs every file of a corpus folder through the fuzz target once; the count of files run, 0
// when the folder holds none or cannot be read. After each file afterEach, when given, is called
// with its path; when it answers false the run stops there.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

inline int ReplayCorpus(
    const char* folder,
    const std::function<bool(const std::filesystem::path&)>& afterEach = nullptr) {
    std::error_code ec;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++count;
        if (afterEach && !afterEach(entry.path())) break;
    }
    return ec ? 0 : count;
}
