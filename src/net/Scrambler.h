#pragma once
// The stream scrambler: a byte-wise XOR with a key stream that runs per byte, one state per
// direction, so the result does not depend on how the stream is cut into reads or sends.
#include <cstddef>
#include <cstdint>

struct ScramblerState {
    uint32_t word0 = 0;
    uint32_t word1 = 0;
};

// Both directions' states from the connection's seed.
void InitScramblers(uint32_t seed, ScramblerState& send, ScramblerState& receive);

// Scrambles count bytes of from into to (which may be the same bytes), in stream order.
void ScrambleSend(ScramblerState& state, const uint8_t* from, uint8_t* to, size_t count);
// Unscrambles count received bytes in place, in arrival order.
void UnscrambleReceive(ScramblerState& state, uint8_t* bytes, size_t count);
