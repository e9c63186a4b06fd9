#pragma once
// Runs every file of a corpus folder through the fuzz target once; the count of files run, 0
// when the folder holds none or cannot be read. After each file afterEach, when given, is called
// with its path; when it answers false the run stops there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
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

// A probe's one argument, its corpus folder; null, with the usage said, when it is not given.
inline const char* ProbeCorpusFolder(int argc, char** argv) {
    if (argc == 2) return argv[1];
    std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
    return nullptr;
}

// Whether what a probe read of its folders is what it read before the corpus; says so, after
// when, when it is not.
template <class Files>
bool SameFoldersAsBefore(const Files& now, const Files& before, const std::string& when) {
    if (now == before) return true;
    std::fprintf(stderr, "%s the folders differ from before the corpus\n", when.c_str());
    return false;
}

// The end of a probe's main: replays the corpus folder with probe after each input, which tells
// on the error stream what it no longer reached. The exit status: 0, with done said, when every
// probe held.
inline int ProbeAfterEachInput(const char* folder,
                               const std::function<bool(const std::string& when)>& probe,
                               const char* done) {
    bool held = true;
    const int count = ReplayCorpus(folder, [&](const std::filesystem::path& input) {
        held = probe("after " + input.filename().string());
        return held;
    });
    if (count == 0) {
        std::fprintf(stderr, "no corpus inputs in %s\n", folder);
        return 1;
    }
    if (!held) return 1;
    std::printf("%s after each of %d corpus inputs\n", done, count);
    return 0;
}
