// After each input of the seed corpus of the word-lists target, which keeps the application
// object and its two lists from one input to the next, one ignore record whose bytes are also
// an obscene.lst line gives the words, the ignored players, the masking of a text and the saved
// files it gives when it comes first: no input leaves a word, a player or a file behind for the
// next.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "FuzzProgramFolder.h"
#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "shell/WordLists.h"

namespace {

constexpr uint32_t kProbeSerial = 0x0A0D0000;

// An ignore record: the name "probe" as obscene.lst stores it, then the serial, whose last two
// bytes, CR LF, end the same bytes' one line as an obscene.lst.
std::string ProbeInput() {
    char name[kNameSize] = "probe";
    ScrambleString(name);
    return std::string(name, kNameSize) + std::string("\0\0\r\n", 4);
}

struct Reached {
    // The words, the ignored players and a text with "probe" in it as the filter shows it.
    std::string lists;
    std::map<std::string, std::string> files;
};

Reached RunProbe() {
    static const std::string input = ProbeInput();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    const CApp& app = *g_App;
    Reached reached;
    for (int32_t i = 0; i < app.obsceneCount && i < kMaxObsceneWords; ++i)
        reached.lists += "word " + std::string(app.obsceneWords[i]) + "\n";
    for (int32_t i = 0; i < app.ignoreCount && i < kMaxIgnored; ++i)
        reached.lists += "ignored " + std::string(app.ignoreNames[i]) + " " +
                         std::to_string(app.ignoreSerials[i]) + "\n";
    char text[] = "a probe here";
    FilterProfanity(text);
    reached.lists += text;
    reached.lists += IsIgnored(kProbeSerial) ? "\nthe probe is ignored\n" : "\n";
    reached.files = FolderFiles(FuzzProgramFolder().Path());
    return reached;
}

// Whether the probe's record took as both lists: the one word masked in the text, the one
// player ignored, and the ignore list saved as it was read.
bool ReachesItsLists(const Reached& reached) {
    const CApp& app = *g_App;
    const auto ignore = reached.files.find("ignore.lst");
    return app.obsceneCount == 1 && std::strcmp(app.obsceneWords[0], "probe") == 0 &&
           app.ignoreCount == 1 && app.ignoreSerials[0] == kProbeSerial &&
           reached.lists.find("a !#*!$ here\nthe probe is ignored\n") != std::string::npos &&
           ignore != reached.files.end() && ignore->second == ProbeInput();
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    if (!ReachesItsLists(alone)) {
        std::fprintf(stderr, "alone: the probe's lists did not load\n%s", alone.lists.c_str());
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            const bool held = SameAsAlone(after.lists, alone.lists, when, "the lists");
            if (!held) std::fprintf(stderr, "%s", after.lists.c_str());
            return SameFoldersAsBefore(after.files, alone.files, when) && held;
        },
        "the probe's lists load");
}
