// After the whole seed corpus of the data-index target, whose inputs move the art pair to the
// CD-ROM folder and back, both folders hold what they held before it, file for file, and an art
// pair written into the program folder gives its entry from there, as it does when it comes
// first: every input leaves the folders as it found them.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "FuzzDataFolders.h"
#include "ReplayCorpus.h"

namespace {

// One index record: offset 0, length 4, extra 7.
const std::string kIndex("\0\0\0\0\4\0\0\0\7\0\0\0", 12);
const std::string kData = "ABCD";

// Every file of both folders with its bytes, but the disk cache, which each open makes anew.
std::map<std::string, std::string> Folders() {
    FuzzDataFolders& folders = FuzzDataFolders::Get(false, 1);
    std::map<std::string, std::string> files;
    for (const std::string& folder : {folders.ProgramFolder(), folders.CdFolder()}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename() == "cache.vn") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().string()] =
                std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

bool RunProbe(const char* when) {
    FuzzDataFolders& folders = FuzzDataFolders::Get(false, 1);
    folders.Write("artidx.mul", kIndex);
    folders.Write("art.mul", kData);
    CDataFiles& files = folders.Open();
    uint32_t length = 0, extra = 0;
    const uint8_t* entry = files.GetEntry(3, 4, 0, length, extra);
    const bool fromFile = entry && entry == files.bases[4];
    const bool whole = entry && length == 4 && extra == 7 && std::memcmp(entry, "ABCD", 4) == 0;
    folders.EndInput();
    if (!fromFile)
        std::fprintf(stderr, "%s: the entry does not come from the program folder\n", when);
    if (!whole) std::fprintf(stderr, "%s: the entry is not the one written\n", when);
    return fromFile && whole;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    if (!RunProbe("alone")) return 1;
    const std::map<std::string, std::string> before = Folders();
    int count = ReplayCorpus(argv[1]);
    if (count == 0) {
        std::fprintf(stderr, "no corpus inputs in %s\n", argv[1]);
        return 1;
    }
    if (Folders() != before) {
        std::fprintf(stderr, "after the seed corpus the folders differ from before it\n");
        return 1;
    }
    if (!RunProbe("after the seed corpus")) return 1;
    std::printf("the probe reads its entry after %d corpus inputs\n", count);
    return 0;
}
