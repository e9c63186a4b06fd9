// The server's end of a connection against the program's own scrambler: the seed, messages
// cut into any pieces, the answers readable by the program, and streams that cannot be framed.
#include <gtest/gtest.h>

#include "net/Scrambler.h"
#include "peer/PeerStream.h"

namespace {

// Sent high byte first, so the tests write it to the wire as 7F 00 00 01.
constexpr uint32_t kSeed = 0x7F000001;

// What the program puts on the wire after its seed.
std::vector<uint8_t> FromProgram(std::vector<uint8_t> plain) {
    // Each call starts a new key stream at its beginning, so everything a test sends after the
    // seed has to go through one call.
    ScramblerState send, receive;
    InitScramblers(kSeed, send, receive);
    ScrambleSend(send, plain.data(), plain.data(), plain.size());
    return plain;
}

TEST(PeerStream, MessagesArriveWholeWhateverThePiecesOfTheStream) {
    const PeerBytes walk = {0x02, 0x83, 0x07};
    // The length field counts the whole message, id and length bytes included: 0x000B is 11 bytes.
    const PeerBytes speech = {0x03, 0x00, 0x0B, 0x00, 0x04, 0x81, 0x00, 0x03, 'h', 'i', 0x00};
    PeerBytes plain = walk;
    plain.insert(plain.end(), speech.begin(), speech.end());
    PeerBytes wire = {0x7F, 0x00, 0x00, 0x01};
    const PeerBytes body = FromProgram(plain);
    wire.insert(wire.end(), body.begin(), body.end());

    // Pieces of 1 and 3 cut the four-byte seed itself; a piece of 5 holds the whole seed and the
    // first scrambled byte, so the switch to unscrambling falls inside a piece. The last size
    // delivers everything at once.
    for (size_t piece : {size_t{1}, size_t{3}, size_t{5}, wire.size()}) {
        SCOPED_TRACE(piece);
        PeerStream stream;
        std::vector<PeerBytes> got;
        PeerBytes message;
        for (size_t at = 0; at < wire.size(); at += piece) {
            // The 18 wire bytes leave a rest of 3 for pieces of 5, hence the min. One piece can
            // complete several messages, so the stream is drained after each.
            stream.Receive(wire.data() + at, std::min(piece, wire.size() - at));
            while (stream.NextMessage(message) == PeerStream::Next::Message) got.push_back(message);
        }
        EXPECT_EQ(stream.Seed(), kSeed);
        EXPECT_EQ(got, (std::vector<PeerBytes>{walk, speech}));
    }
}

TEST(PeerStream, AnswersGoOutInTheProgramsReceiveKeyStream) {
    PeerStream stream;
    // This answer is dropped, not kept for later: the bytes compared at the end hold only the two
    // answers made after the seed.
    EXPECT_TRUE(stream.ToWire({0x22, 0x01}).empty()) << "nothing before the seed";
    const uint8_t seed[] = {0x7F, 0x00, 0x00, 0x01};
    stream.Receive(seed, sizeof seed);
    PeerBytes wire = stream.ToWire({0x22, 0x01});
    PeerBytes more = stream.ToWire({0x73, 0x00});
    wire.insert(wire.end(), more.begin(), more.end());
    ScramblerState send, receive;
    InitScramblers(kSeed, send, receive);
    // Two ToWire calls are undone in one pass, which works only if the key stream runs on from one
    // call to the next.
    UnscrambleReceive(receive, wire.data(), wire.size());
    EXPECT_EQ(wire, (PeerBytes{0x22, 0x01, 0x73, 0x00}));
}

TEST(PeerStream, AStreamThatCannotBeFramedIsBroken) {
    const PeerBytes cases[] = {
        {0xA5, 0x00},        // an id above the table
        {0x03, 0x00, 0x02},  // a length field below 3
    };
    for (const PeerBytes& plain : cases) {
        PeerStream stream;
        PeerBytes wire = {0x7F, 0x00, 0x00, 0x01};
        const PeerBytes body = FromProgram(plain);
        wire.insert(wire.end(), body.begin(), body.end());
        stream.Receive(wire.data(), wire.size());
        PeerBytes message;
        EXPECT_EQ(stream.NextMessage(message), PeerStream::Next::Broken);
    }
}

TEST(PeerStream, AMessageCutShortWaitsForTheRest) {
    PeerStream stream;
    const PeerBytes wire = {0x7F, 0x00, 0x00};
    stream.Receive(wire.data(), wire.size());
    PeerBytes message;
    EXPECT_EQ(stream.NextMessage(message), PeerStream::Next::NeedMore) << "the seed is not whole";
    EXPECT_FALSE(stream.Seeded());
    const PeerBytes rest = {0x01};
    stream.Receive(rest.data(), rest.size());
    // The head is complete and announces 10 bytes, of which 4 are there. That is a reason to wait,
    // not a broken stream.
    const PeerBytes head = FromProgram({0x03, 0x00, 0x0A, 0x00});
    stream.Receive(head.data(), head.size());
    EXPECT_EQ(stream.NextMessage(message), PeerStream::Next::NeedMore);
}

}  // namespace
