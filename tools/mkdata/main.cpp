// mkdata DIR: writes the demo world's data folder into DIR.
#include <cstdio>
#include <cstring>

#include "DemoFolder.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", mkdata::VersionLine().c_str());
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s DIR | --version\n", argv[0]);
        return 2;
    }
    return mkdata::WriteDemoFolder(argv[1]) ? 0 : 1;
}
