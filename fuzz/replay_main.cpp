// Under compilers without libFuzzer, a fuzz target still runs every input of its seed corpus,
// so the sanitizers see them on every test run.
#include <cstdio>

#include "ReplayCorpus.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    int count = ReplayCorpus(argv[1]);
    if (count == 0) {
        std::fprintf(stderr, "no corpus inputs in %s\n", argv[1]);
        return 1;
    }
    std::printf("%d corpus inputs replayed\n", count);
    return 0;
}
