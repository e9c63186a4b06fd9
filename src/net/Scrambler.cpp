/*
 * XORs a connection's bytes with key streams made from its seed. InitScramblers must run before
 * the first byte; then each call joins the two words into one 64-bit value, steps it once per byte
 * and stores it back for the next call. A byte skipped or passed twice would put all later bytes
 * out of step.
 */
#include "net/Scrambler.h"

#include "net/ProtocolConstants.h"

void InitScramblers(uint32_t seed, ScramblerState& send, ScramblerState& receive) {
    uint32_t complement = ~seed;
    // With seed 1 the complement is 0xFFFFFFFE, so word0 becomes 0xC3A4A5C2.
    send.word0 = (static_cast<uint32_t>((complement & 0xFFFF) ^ protocol::kSendKey0High) << 16) |
                 ((seed & 0xFFFF) ^ protocol::kSendKey0Low);
    send.word1 = (static_cast<uint32_t>((complement >> 16) ^ protocol::kSendKey1High) << 16) |
                 ((seed >> 16) ^ protocol::kSendKey1Low);
    receive.word0 = seed ^ protocol::kReceiveKey0;
    receive.word1 = complement ^ protocol::kReceiveKey1;
}

namespace {

constexpr uint64_t kSendStep =
    (static_cast<uint64_t>(protocol::kSendStep1) << 32) | protocol::kSendStep0;
constexpr uint64_t kReceiveStep =
    (static_cast<uint64_t>(protocol::kReceiveStep1) << 32) | protocol::kReceiveStep0;

uint64_t Join(const ScramblerState& state) {
    return (static_cast<uint64_t>(state.word1) << 32) | state.word0;
}

void Split(uint64_t value, ScramblerState& state) {
    state.word0 = static_cast<uint32_t>(value);
    state.word1 = static_cast<uint32_t>(value >> 32);
}

}  // namespace

void ScrambleSend(ScramblerState& state, const uint8_t* from, uint8_t* to, size_t count) {
    uint64_t value = Join(state);
    for (size_t i = 0; i < count; ++i) {
        // The cast keeps the low 8 bits of the key value. from[i] is read before to[i] is written,
        // so both may be one buffer.
        to[i] = static_cast<uint8_t>(from[i] ^ value);
        value = ((value >> 1) | (value << 63)) ^ kSendStep;
    }
    Split(value, state);
}

void UnscrambleReceive(ScramblerState& state, uint8_t* bytes, size_t count) {
    uint64_t value = Join(state);
    for (size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<uint8_t>(bytes[i] ^ value);
        value = ((value << 1) | (value >> 63)) ^ kReceiveStep;
    }
    Split(value, state);
}
