// After each input of the seed corpus of the speech target, which keeps its application object
// and connection from one input to the next, an emote with runs of spaces sends the request it
// sends when it comes first: no input leaves bytes to send, a hue, a font or a line of its own
// behind for the next.
#include <cstdint>
#include <cstdio>
#include <string>

#include "ProbeCompare.h"
#include "ReplayCorpus.h"
#include "net/CConnection.h"
#include "shell/CApp.h"

namespace {

// Mode 2, an emote, and its line.
constexpr uint8_t kProbe[] = {2,   'w', 'a', 'v', 'e', 's', ' ', ' ',
                              ' ', 'a', 't', ' ', ' ', 'y', 'o', 'u'};

struct Reached {
    std::string sent;
    uint32_t dropped = 0;
};

Reached RunProbe() {
    LLVMFuzzerTestOneInput(kProbe, sizeof kProbe);
    const CConnection& connection = *g_App->connection;
    return Reached{std::string(reinterpret_cast<const char*>(connection.sendBuffer),
                               static_cast<size_t>(connection.sendFill)),
                   connection.sendDrops};
}

}  // namespace

int main(int argc, char** argv) {
    const char* corpus = ProbeCorpusFolder(argc, argv);
    if (!corpus) return 2;
    const Reached alone = RunProbe();
    // The speech request of 23 bytes: mode 2, the emote hue 946 and font 3 of a new application,
    // the line with its spaces squeezed between stars, and its terminator.
    const std::string request("\x03\x00\x17\x02\x03\xB2\x00\x03*waves at you*\0", 23);
    if (alone.sent != request || alone.dropped != 0) {
        std::fprintf(stderr, "alone: the emote was not sent as typed\n");
        return 1;
    }
    return ProbeAfterEachInput(
        corpus,
        [&](const std::string& when) {
            const Reached after = RunProbe();
            const bool same = SameAsAlone(after.sent, alone.sent, when, "the speech request");
            return SameAsAlone(after.dropped, alone.dropped, when, "the sends dropped") && same;
        },
        "the emote is sent as typed");
}
