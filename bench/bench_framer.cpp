// Framing and dispatch of a stream of typical server messages, with and without the
// scrambler, and the scrambler alone in both directions; memcpy of the same bytes is the
// yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "net/CConnection.h"
#include "net/MsgHandlers.h"
#include "net/Scrambler.h"
#include "shell/CApp.h"

namespace {

// Feeds about a megabyte of messages through a connection's receive buffer, which frames them and
// hands them to a counting handler, once plain and once scrambled. The other benchmarks time a
// memcpy of the stream and the two scrambler directions alone. The stream, its scrambled copy and
// the connection are built on first use and shared by later runs, so FrameStream resets the
// connection before each pass.
constexpr size_t kStreamBytes = 1 << 20;
constexpr size_t kReceiveChunk = 65536;  // a whole receive buffer at once
// BM_UnscrambleFrameAndDispatch makes its key stream from this seed and FrameStream starts the
// connection with it; the two must agree or the unscrambled bytes are not messages.
constexpr uint32_t kSeed = 0x7F000001;

size_t g_Handled = 0;

// Adding up the lengths gives dispatch a visible result. The total is never reset; it only keeps
// the work from being optimised away.
void CountMsg(MsgReader& msg) {
    g_Handled += msg.Length();
}

void Append(std::vector<uint8_t>& stream, std::vector<uint8_t> msg, bool variable) {
    // Variable messages carry their whole length, id included, in bytes 1 and 2, high byte first:
    // 60 bytes of speech give 0x00 0x3C. Such a message needs at least 3 bytes. msg is a copy, so
    // the caller's vector stays as it was.
    if (variable) {
        msg[1] = static_cast<uint8_t>(msg.size() >> 8);
        msg[2] = static_cast<uint8_t>(msg.size());
    }
    stream.insert(stream.end(), msg.begin(), msg.end());
}

// Movement, object updates, speech and pings, as a busy screen brings them.
const std::vector<uint8_t>& TypicalStream() {
    static std::vector<uint8_t> stream = [] {
        std::vector<uint8_t> s;
        // One round adds 118 bytes and the size is tested only between rounds, so the stream ends
        // on a whole message: 8,887 rounds, 1,048,666 bytes.
        while (s.size() < kStreamBytes) {
            Append(s, std::vector<uint8_t>(19, 0x20), false);  // MsgPlayerUpdate
            Append(s, std::vector<uint8_t>(16, 0x77), false);  // MsgMobileUpdate
            std::vector<uint8_t> object(19, 0x1A);             // MsgObjectInfo
            Append(s, object, true);
            std::vector<uint8_t> speech(60, 'a');  // MsgSpeech
            speech[0] = 0x1C;
            Append(s, speech, true);
            Append(s, {0x22, 0x01}, false);  // MsgMoveAck
            Append(s, {0x73, 0x00}, false);  // MsgPing
        }
        return s;
    }();
    return stream;
}

CConnection& BenchConnection() {
    static CConnection* connection = [] {
        g_App.Construct();
        g_App->connection = new CConnection;
        // These are the six ids that TypicalStream uses; a kind added there needs its id here to
        // be counted.
        for (uint8_t id : {0x1A, 0x1C, 0x20, 0x22, 0x73, 0x77}) RegisterMsgHandler(id, CountMsg);
        return g_App->connection;
    }();
    return *connection;
}

// Receives the stream chunk by chunk into the connection and frames each chunk.
void FrameStream(benchmark::State& state, const std::vector<uint8_t>& wire, bool scrambled) {
    CConnection& c = BenchConnection();
    for (auto _ : state) {
        c.Empty();
        c.scrambling = scrambled;
        // The wire bytes were scrambled from the start of the key stream, so both states must
        // start afresh in each pass or the second would be out of step.
        InitScramblers(kSeed, c.sendState, c.receiveState);
        for (size_t at = 0; at < wire.size();) {
            // The smallest of the three keeps the copy within both the stream and the connection's
            // free room.
            size_t n = std::min(
                {kReceiveChunk, wire.size() - at, static_cast<size_t>(c.ReceiveRoomSize())});
            std::memcpy(c.ReceiveRoom(), wire.data() + at, n);
            c.AcceptReceived(static_cast<int32_t>(n));
            // A chunk may end inside a message: a first chunk of 65,536 bytes stops 11 bytes into
            // a 0x1A message, whose rest comes with the next chunk.
            c.SplitMsgs();
            at += n;
        }
        benchmark::DoNotOptimize(g_Handled);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}

void BM_FrameAndDispatch(benchmark::State& state) {
    FrameStream(state, TypicalStream(), false);
}

void BM_UnscrambleFrameAndDispatch(benchmark::State& state) {
    // The stream as the server scrambles it: XORed with the receive direction's key stream.
    static std::vector<uint8_t> wire = [] {
        // Unscrambling zeros leaves the bare key stream, as 0 ^ k = k. XORing that into the plain
        // stream gives bytes that the connection's own XOR turns back.
        std::vector<uint8_t> key(TypicalStream().size(), 0), w = TypicalStream();
        ScramblerState send, receive;
        InitScramblers(kSeed, send, receive);
        UnscrambleReceive(receive, key.data(), key.size());
        for (size_t i = 0; i < w.size(); ++i) w[i] ^= key[i];
        return w;
    }();
    FrameStream(state, wire, true);
}

void BM_MemcpyOfTheStream(benchmark::State& state) {
    const std::vector<uint8_t>& stream = TypicalStream();
    std::vector<uint8_t> to(kReceiveChunk);
    for (auto _ : state) {
        for (size_t at = 0; at < stream.size(); at += kReceiveChunk) {
            std::memcpy(to.data(), stream.data() + at, std::min(kReceiveChunk, stream.size() - at));
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}

void BM_ScrambleSend(benchmark::State& state) {
    std::vector<uint8_t> from(kStreamBytes, 0x5A), to(kStreamBytes);
    ScramblerState send, receive;
    InitScramblers(kSeed, send, receive);
    for (auto _ : state) {
        // The state runs on from one iteration to the next, since only the speed counts here and
        // nothing decodes the output.
        ScrambleSend(send, from.data(), to.data(), to.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * to.size()));
}

void BM_UnscrambleReceive(benchmark::State& state) {
    std::vector<uint8_t> bytes(kStreamBytes, 0x5A);
    ScramblerState send, receive;
    InitScramblers(kSeed, send, receive);
    for (auto _ : state) {
        // Works in place, so each iteration takes the previous one's output as its input.
        UnscrambleReceive(receive, bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(BM_FrameAndDispatch);
BENCHMARK(BM_UnscrambleFrameAndDispatch);
BENCHMARK(BM_MemcpyOfTheStream);
BENCHMARK(BM_ScrambleSend);
BENCHMARK(BM_UnscrambleReceive);
