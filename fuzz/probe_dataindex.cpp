// After each input of the seed corpus of the data-index target, whose inputs move the art pair
// to the CD-ROM folder and back, both folders hold what they held before the corpus, file for
// file, and an art pair written into the program folder gives its entry from there, as it does
// when it comes first: every input leaves the folders as it found them.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "FuzzDataFolders.h"
#include "ReplayCorpus.h"

namespace {

// One index record: offset 0, length 4, extra 7.
const std::string kIndex("\0\0\0\0\4\0\0\0\7\0\0\0", 12);
const std::string kData = "ABCD";

bool RunProbe(const std::string& when) {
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
        std::fprintf(stderr, "%s: the entry does not come from the program folder\n", when.c_str());
    if (!whole) std::fprintf(stderr, "%s: the entry is not the one written\n", when.c_str());
    return fromFile && whole;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    if (!RunProbe("alone")) return 1;
    const std::map<std::string, std::string> before = FuzzDataFolders::Get(false, 1).Files();
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            return SameFoldersAsBefore(FuzzDataFolders::Get(false, 1).Files(), before, when) &&
                   RunProbe(when);
        },
        "the probe reads its entry");
}
