// After each input of the seed corpus of the world-messages target, an object message still
// creates its object, a speech message from it still reaches the journal and a graphic effect
// message still shows its effect, with edit mode off and on, as they do when they come first,
// and the program folder holds at the start of an input what it held before the corpus, although
// edit-mode inputs patched its data files: no input leaves a state behind that keeps the later
// ones away from the handlers or changes what they read.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "ReplayCorpus.h"
#include "WorldMessagesState.h"
#include "gump/GumpWalk.h"
#include "net/HandlerObjects.h"
#include "world/CMissileGump.h"

namespace {

constexpr uint32_t kProbeSerial = 0x40000123;

// An object message (a lamp post at 100, 101 beside the player), the item's speech and an
// effect at a place (type 2) on the same tile.
constexpr uint8_t kProbe[] = {
    0x1A, 0x00, 0x0E, 0x40, 0x00, 0x01, 0x23, 0x0B, 0x20, 0x00, 0x64, 0x00, 0x65, 0x00,  //
    0x1C, 0x00, 0x38, 0x40, 0x00, 0x01, 0x23, 0x00, 0x00, 0x00, 0x00, 0x22, 0x00, 0x03,  //
    'P',  'o',  's',  't',  0,    0,    0,    0,    0,    0,    0,    0,    0,    0,     //
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,     //
    0,    0,    'p',  'r',  'o',  'b',  'e',  ' ',  'w',  'o',  'r',  'd',  's',  0,     //
    0x70, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x37, 0x28, 0x00, 0x64,  //
    0x00, 0x65, 0x00, 0x00, 0x64, 0x00, 0x65, 0x00, 0x0A, 0x14, 0x00, 0x00, 0x00, 0x00};
static_assert(sizeof kProbe == 14 + 0x38 + 28);

struct Reached {
    bool objectCreated = false;
    bool speechJournaled = false;
    bool effectShown = false;
    // Every file of the program folder with its bytes as the input found it, but the disk
    // cache, which each open makes anew.
    std::map<std::string, std::string> files;
};

Reached RunProbe(bool editMode) {
    world_messages::EnterWorld(editMode);
    Reached reached;
    for (const auto& entry :
         std::filesystem::directory_iterator(world_messages::ProgramFolder().Path())) {
        if (entry.path().filename() == "cache.vn") continue;
        reached.files[entry.path().filename().string()] =
            world_messages::ReadFile(entry.path().string());
    }
    world_messages::FeedMessages(kProbe, sizeof kProbe, sizeof kProbe);
    reached.objectCreated = FindAnyObject(kProbeSerial) != nullptr;
    for (JournalEntry* e = g_Journal.head; e; e = e->next)
        if (e->text && std::strstr(e->text, "probe words")) reached.speechJournaled = true;
    for (GumpWalk walk(g_GumpManager->head); CGump* g = walk.Next();)
        if (dynamic_cast<CMissileGump*>(g)) reached.effectShown = true;
    world_messages::LeaveWorld();
    return reached;
}

bool Report(const std::string& when, bool editMode, const Reached& reached) {
    const char* mode = editMode ? "in edit mode" : "out of edit mode";
    if (!reached.objectCreated)
        std::fprintf(stderr, "%s, %s: the object message made no object\n", when.c_str(), mode);
    if (!reached.speechJournaled)
        std::fprintf(stderr, "%s, %s: the speech message reached no journal line\n", when.c_str(),
                     mode);
    if (!reached.effectShown)
        std::fprintf(stderr, "%s, %s: the effect message showed no effect\n", when.c_str(), mode);
    return reached.objectCreated && reached.speechJournaled && reached.effectShown;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    std::map<bool, Reached> alone;
    for (bool editMode : {false, true}) {
        alone[editMode] = RunProbe(editMode);
        if (!Report("alone", editMode, alone[editMode])) return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            bool held = true;
            for (bool editMode : {false, true}) {
                const Reached after = RunProbe(editMode);
                held = Report(when, editMode, after) && held;
                held = SameFoldersAsBefore(after.files, alone[editMode].files, when) && held;
            }
            return held;
        },
        "the probe reaches its handlers");
}
