// After each input of the seed corpus of the framer target, which keeps its connection and the
// recording handlers from one input to the next, a stream of messages with a hold in it is
// framed, held and dispatched as it is when it comes first, and leaves the same bytes waiting:
// no input leaves received bytes, a hold or dispatch records behind for the next.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "net/CConnection.h"
#include "net/MsgHandlers.h"
#include "peer/RecordingHandlers.h"
#include "shell/CApp.h"

namespace {

// Chunks of 7 bytes (6 % 97 + 1): a delete (5 bytes); an id without a handler (0x05, 5 bytes);
// a speech of length 8; a hold; a move answer and a delete, held; the release; an attribute
// (9 bytes); a ping; and the first 5 bytes of a speech of length 16.
constexpr uint8_t kProbe[] = {6,                                             //
                              0x1D, 'a',  'b',  'c', 'd',                    //
                              0x05, 1,    2,    3,   4,                      //
                              0x1C, 0x00, 0x08, 'h', 'e', 'l', 'l', 'o',     //
                              0x33, 0x01,                                    //
                              0x22, 0x07,                                    //
                              0x1D, 1,    2,    3,   4,                      //
                              0x33, 0x00,                                    //
                              0xA3, 9,    8,    7,   6,   5,   4,   3,   2,  //
                              0x73, 0x00,                                    //
                              0x1C, 0x00, 0x10, 'x', 'y'};

struct Reached {
    std::vector<DispatchRecord> dispatched;
    // The bytes left in the receive buffer, and the hold state.
    std::string waiting;
    int32_t holding = 0, heldBytes = 0, heldCount = 0;
    // The handler of every id.
    std::vector<MsgHandler> handlers;
};

Reached RunProbe() {
    LLVMFuzzerTestOneInput(kProbe, sizeof kProbe);
    Reached reached;
    reached.dispatched = RecordedDispatches();
    const CConnection& c = *g_App->connection;
    reached.waiting.assign(reinterpret_cast<const char*>(c.receiveBuffer),
                           static_cast<size_t>(c.receiveFill));
    reached.holding = c.holding;
    reached.heldBytes = c.heldBytes;
    reached.heldCount = c.heldCount;
    for (int32_t id = 0; id < 256; ++id)
        reached.handlers.push_back(FindMsgHandler(static_cast<uint8_t>(id)));
    return reached;
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    // Six messages reach their handlers, the held two in order after the release, and the cut
    // speech waits.
    std::string ids;
    for (const DispatchRecord& record : alone.dispatched)
        ids.push_back(static_cast<char>(record.bytes.empty() ? 0 : record.bytes[0]));
    if (ids != std::string("\x1D\x1C\x22\x1D\xA3\x73", 6) ||
        alone.waiting != std::string("\x1C\x00\x10xy", 5) || alone.holding) {
        std::fprintf(stderr, "alone: the stream was not framed as it is sent\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            bool held = SameAsAlone(after.dispatched, alone.dispatched, when, "the dispatches");
            held = SameAsAlone(after.waiting, alone.waiting, when, "the bytes waiting") && held;
            held = SameAsAlone(after.holding, alone.holding, when, "the hold") && held;
            held = SameAsAlone(after.heldBytes, alone.heldBytes, when, "the bytes held") && held;
            held = SameAsAlone(after.heldCount, alone.heldCount, when, "the messages held") && held;
            return SameAsAlone(after.handlers, alone.handlers, when, "the handlers") && held;
        },
        "the stream is framed and dispatched");
}
