// Writes a program folder that the real program can start from: the minimal data files, a
// fonts.mul without fonts, a vn.cfg that starts in a window without the intro, and a settings
// store naming the folder.
#include <cstdio>
#include <fstream>
#include <string>

#include "fixtures/DataFileSet.h"
#include "fixtures/FontsFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s program-folder config-home\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1], configHome = argv[2];
    fixtures::WriteMinimalDataFiles(folder);
    std::ofstream(folder + "/fonts.mul", std::ios::binary) << FontsFile({});
    std::ofstream(folder + "/vn.cfg", std::ios::binary) << "FullScreen=off\r\nShowIntroAnim=no\r\n";
    std::ofstream(configHome + "/veldrun/registry.cfg", std::ios::binary)
        << "ExePath=" << folder << "/veldrun\n";
    return 0;
}
