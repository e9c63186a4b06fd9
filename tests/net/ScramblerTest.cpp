/*
 * Pins the scrambler to known bytes, then runs long random streams between a connection and
 * PeerScrambler, the server's side of the same two key streams. Each direction keeps a state that
 * moves on with every byte, so bytes must pass once and in order, but it must not matter where the
 * stream is cut. The round trip goes through QueueSend and AcceptReceived, so it also covers how
 * the connection applies the scrambler.
 */
#include <random>

#include "net/NetTestFixture.h"
#include "net/Scrambler.h"
#include "peer/PeerScrambler.h"

namespace {

Bytes Hex(std::initializer_list<int> values) {
    Bytes bytes;
    for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

// The worked example of docs/protocol.md.
TEST(Scrambler, WorkedExampleOfTheProtocolPage) {
    ScramblerState send, receive;
    InitScramblers(0x7F000001, send, receive);
    EXPECT_EQ(send.word0, 0xC3A4A5C2u);
    EXPECT_EQ(send.word1, 0xEBE0AD4Eu);
    EXPECT_EQ(receive.word0, 0x004A7C14u);
    EXPECT_EQ(receive.word1, 0x73633F9Eu);

    // For a zero byte the first output is the low byte of word0: 0xC2 from 0xC3A4A5C2 here, and
    // 0x14 from 0x004A7C14 for receiving.
    Bytes zeros(16, 0), sent(16);
    ScrambleSend(send, zeros.data(), sent.data(), zeros.size());
    EXPECT_EQ(sent, Hex({0xC2, 0x8A, 0x2E, 0x7C, 0xD5, 0x01, 0xEB, 0x1E, 0x64, 0x59, 0xC7, 0x88,
                         0x2F, 0xFC, 0x15, 0x61}));
    Bytes received(16, 0);
    UnscrambleReceive(receive, received.data(), received.size());
    EXPECT_EQ(received, Hex({0x14, 0x07, 0x20, 0x6E, 0xF2, 0xCA, 0xBA, 0x5A, 0x9B, 0x18, 0x1F, 0x10,
                             0x0F, 0x30, 0x4E, 0xB2}));
}

// Cuts n bytes into random chunks of 1 to 300 bytes.
std::vector<size_t> Chunks(size_t n, std::mt19937& random) {
    std::vector<size_t> sizes;
    std::uniform_int_distribution<size_t> size(1, 300);
    for (size_t left = n; left > 0;) {
        // The min makes the sizes add up to exactly n, and a chunk of at least 1 lets the loop
        // end.
        size_t s = std::min(left, size(random));
        sizes.push_back(s);
        left -= s;
    }
    return sizes;
}

class ScramblerRoundTrip : public NetTest {};

TEST_F(ScramblerRoundTrip, BothDirectionsAgreeWithThePeersMirrorHoweverTheStreamIsCut) {
    // A constant start gives the same data and cuts on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (uint32_t seed : {0u, 0x7F000001u, 0xFFFFFFFFu, 0x12345678u, 0xCAFEF00Du}) {
        Bytes plain(5000);
        for (uint8_t& b : plain) b = static_cast<uint8_t>(byte(random));
        CConnection& c = Connection();
        // One connection serves all the seeds, so it is emptied and both of its states are set
        // anew. The fixture leaves scrambling off.
        c.Empty();
        c.scrambling = 1;
        InitScramblers(seed, c.sendState, c.receiveState);

        // Program to server: queued in one set of chunks, read by the peer in another.
        size_t at = 0;
        for (size_t n : Chunks(plain.size(), random)) {
            c.QueueSend(plain.data() + at, static_cast<int32_t>(n));
            at += n;
        }
        Bytes wire(c.sendBuffer, c.sendBuffer + c.sendFill);
        // If neither side changed anything, the comparison after the peer's pass would hold as
        // well; this rules that out.
        EXPECT_NE(wire, plain);
        PeerScrambler peer(seed);
        at = 0;
        for (size_t n : Chunks(wire.size(), random)) {
            peer.FromProgram(wire.data() + at, n);
            at += n;
        }
        EXPECT_EQ(wire, plain) << std::hex << seed;

        // Server to program.
        Bytes toProgram = plain;
        at = 0;
        for (size_t n : Chunks(toProgram.size(), random)) {
            // The peer has already moved 5000 bytes in the other direction, while the connection's
            // receive state is still at its start. The two agree only if the directions are
            // independent.
            peer.ToProgram(toProgram.data() + at, n);
            at += n;
        }
        at = 0;
        for (size_t n : Chunks(toProgram.size(), random)) {
            std::memcpy(c.ReceiveRoom(), toProgram.data() + at, n);
            // SplitMsgs is not called, so the random bytes are not framed and the whole stream
            // stays in the receive buffer to be compared.
            c.AcceptReceived(static_cast<int32_t>(n));
            at += n;
        }
        EXPECT_EQ(Bytes(c.receiveBuffer, c.receiveBuffer + c.receiveFill), plain)
            << std::hex << seed;
    }
}

}  // namespace
