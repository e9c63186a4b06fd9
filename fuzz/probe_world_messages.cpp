// After the whole seed corpus of the world-messages target, an object message still creates its
// object and a speech message from it still reaches the journal, as they do when they come
// first: no input leaves a state behind that keeps the later ones away from the handlers.
#include <cstdio>
#include <cstring>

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
};

Reached RunProbe() {
    world_messages::EnterWorld();
    world_messages::FeedMessages(kProbe, sizeof kProbe, sizeof kProbe);
    Reached reached;
    reached.objectCreated = FindAnyObject(kProbeSerial) != nullptr;
    for (JournalEntry* e = g_Journal.head; e; e = e->next)
        if (e->text && std::strstr(e->text, "probe words")) reached.speechJournaled = true;
    world_messages::LeaveWorld();
    return reached;
}

bool Report(const char* when, Reached reached) {
    if (!reached.objectCreated)
        std::fprintf(stderr, "%s: the object message made no object\n", when);
    if (!reached.speechJournaled)
        std::fprintf(stderr, "%s: the speech message reached no journal line\n", when);
    return reached.objectCreated && reached.speechJournaled;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    if (!Report("alone", RunProbe())) return 1;
    int count = ReplayCorpus(argv[1]);
    if (count == 0) {
        std::fprintf(stderr, "no corpus inputs in %s\n", argv[1]);
        return 1;
    }
    if (!Report("after the seed corpus", RunProbe())) return 1;
    std::printf("the probe reaches its handlers after %d corpus inputs\n", count);
    return 0;
}
