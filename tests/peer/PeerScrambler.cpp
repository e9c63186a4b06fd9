/*
 * Keeps two separate 64-bit states, one per direction, each held as two 32-bit words. Every byte
 * is XORed with the low byte of word 0 and then moves its state on, so bytes must pass through
 * once and in stream order, though in pieces of any size.
 */
#include "peer/PeerScrambler.h"

namespace {

// The values of docs/protocol.md.
constexpr uint32_t kSend0HighKey = 0x3C5A, kSend0LowKey = 0xA5C3;
constexpr uint32_t kSend1HighKey = 0x6B1F, kSend1LowKey = 0xD24E;
constexpr uint32_t kReceive0Key = 0x7F4A7C15, kReceive1Key = 0xF39CC060;
constexpr uint32_t kSend0Step = 0x85EBCA6B, kSend1Step = 0xC2B2AE35;
constexpr uint32_t kReceive0Step = 0x27D4EB2F, kReceive1Step = 0x165667B1;

}  // namespace

PeerScrambler::PeerScrambler(uint32_t seed) {
    uint32_t c = ~seed;
    // For seed 0x7F000001, c is 0x80FFFFFE and send0_ becomes 0xC3A4A5C2, so the first byte from
    // the program is XORed with C2.
    send0_ = (((c & 0xFFFFu) ^ kSend0HighKey) << 16) | ((seed & 0xFFFFu) ^ kSend0LowKey);
    send1_ = (((c >> 16) ^ kSend1HighKey) << 16) | ((seed >> 16) ^ kSend1LowKey);
    receive0_ = seed ^ kReceive0Key;
    receive1_ = c ^ kReceive1Key;
}

void PeerScrambler::FromProgram(uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        bytes[i] ^= static_cast<uint8_t>(send0_);
        // word 1 : word 0 rotated right by one bit
        uint32_t low = (send0_ >> 1) | (send1_ << 31);
        // Both new halves are computed from the old words before either is stored; the rotation
        // would otherwise mix in an updated word.
        uint32_t high = (send1_ >> 1) | (send0_ << 31);
        send0_ = low ^ kSend0Step;
        send1_ = high ^ kSend1Step;
    }
}

void PeerScrambler::ToProgram(uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        bytes[i] ^= static_cast<uint8_t>(receive0_);
        // word 1 : word 0 rotated left by one bit
        uint32_t low = (receive0_ << 1) | (receive1_ >> 31);
        uint32_t high = (receive1_ << 1) | (receive0_ >> 31);
        receive0_ = low ^ kReceive0Step;
        receive1_ = high ^ kReceive1Step;
    }
}
