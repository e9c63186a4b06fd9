// After the whole seed corpus of the world-messages target, an object message still creates its
// object and a speech message from it still reaches the journal, with edit mode off and on, as
// they do when they come first, and the program folder holds at the start of an input what it
// held before the corpus, although edit-mode inputs patched its data files: no input leaves a
// state behind that keeps the later ones away from the handlers or changes what they read.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "ReplayCorpus.h"
#include "WorldMessagesState.h"
#include "net/HandlerObjects.h"

namespace {

constexpr uint32_t kProbeSerial = 0x40000123;

// An object message (a lamp post at 100, 101 beside the player) and the item's speech.
constexpr uint8_t kProbe[] = {
    0x1A, 0x00, 0x0E, 0x40, 0x00, 0x01, 0x23, 0x0B, 0x20, 0x00, 0x64, 0x00, 0x65, 0x00,  //
    0x1C, 0x00, 0x38, 0x40, 0x00, 0x01, 0x23, 0x00, 0x00, 0x00, 0x00, 0x22, 0x00, 0x03,  //
    'P',  'o',  's',  't',  0,    0,    0,    0,    0,    0,    0,    0,    0,    0,     //
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,     //
    0,    0,    'p',  'r',  'o',  'b',  'e',  ' ',  'w',  'o',  'r',  'd',  's',  0};
static_assert(sizeof kProbe == 14 + 0x38);

struct Reached {
    bool objectCreated = false;
    bool speechJournaled = false;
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
    world_messages::LeaveWorld();
    return reached;
}

bool Report(const char* when, bool editMode, const Reached& reached) {
    const char* mode = editMode ? "in edit mode" : "out of edit mode";
    if (!reached.objectCreated)
        std::fprintf(stderr, "%s, %s: the object message made no object\n", when, mode);
    if (!reached.speechJournaled)
        std::fprintf(stderr, "%s, %s: the speech message reached no journal line\n", when, mode);
    return reached.objectCreated && reached.speechJournaled;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    std::map<bool, Reached> alone;
    for (bool editMode : {false, true}) {
        alone[editMode] = RunProbe(editMode);
        if (!Report("alone", editMode, alone[editMode])) return 1;
    }
    int count = ReplayCorpus(argv[1]);
    if (count == 0) {
        std::fprintf(stderr, "no corpus inputs in %s\n", argv[1]);
        return 1;
    }
    for (bool editMode : {false, true}) {
        const Reached after = RunProbe(editMode);
        if (!Report("after the seed corpus", editMode, after)) return 1;
        if (after.files != alone[editMode].files) {
            std::fprintf(stderr,
                         "after the seed corpus the program folder differs from before it\n");
            return 1;
        }
    }
    std::printf("the probe reaches its handlers after %d corpus inputs\n", count);
    return 0;
}
