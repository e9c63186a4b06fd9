// Reading a large vn.cfg line by line, against copying the same bytes, and the password scramble.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "shell/Config.h"
#include "support/TempFolder.h"

namespace {

// Builds a text of 40,000 lines and times reading it back from a file, line by line and in one
// fread, then times scrambling and unscrambling a short string. Both file benchmarks open the file
// once and rewind it in each iteration, so writing and opening are not timed. The lines end in
// turn with CR LF and a bare LF, so ReadLine meets both.
std::string LargeConfig() {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "PlayerName=Player" + std::to_string(i) +
                "\r\nSoundVol=" + std::to_string(i % 256) + "\n";
    return text;
}

void BM_ReadLine(benchmark::State& state) {
    TempFolder folder;
    std::string text = LargeConfig();
    FILE* file = std::fopen(folder.Write("vn.cfg", text).c_str(), "rb");
    for (auto _ : state) {
        // rewind also clears the end-of-file flag; without that the feof loop would not run at all
        // from the second iteration on.
        std::rewind(file);
        size_t lines = 0;
        while (!std::feof(file)) {
            benchmark::DoNotOptimize(ReadLine(file));
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    std::fclose(file);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLine);

// The same file read whole into memory: what ReadLine's per-character work is measured against.
void BM_ReadWhole(benchmark::State& state) {
    TempFolder folder;
    std::string text = LargeConfig();
    FILE* file = std::fopen(folder.Write("vn.cfg", text).c_str(), "rb");
    std::vector<char> buffer(text.size());
    for (auto _ : state) {
        std::rewind(file);
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
        benchmark::ClobberMemory();
    }
    std::fclose(file);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadWhole);

void BM_ScrambleRoundTrip(benchmark::State& state) {
    char password[30] = "correct-horse-battery-staple";
    for (auto _ : state) {
        ScrambleString(password);
        UnscrambleString(password);
        benchmark::DoNotOptimize(password);
    }
    // The 28 characters are passed over twice, 56 bytes an iteration. strlen reads the array after
    // the loop, so the count relies on the round trip restoring the text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * std::strlen(password)));
}
BENCHMARK(BM_ScrambleRoundTrip);

}  // namespace
