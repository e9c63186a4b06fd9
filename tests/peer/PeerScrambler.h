#pragma once
// The server's side of the stream scrambler, written from docs/protocol.md alone: it reads what
// the program sends with the program's send state and sends with the program's receive state.
#include <cstddef>
#include <cstdint>

class PeerScrambler {
public:
    explicit PeerScrambler(uint32_t seed);

    // Bytes that arrived from the program, unscrambled in place.
    void FromProgram(uint8_t* bytes, size_t count);
    // Bytes for the program, scrambled in place.
    void ToProgram(uint8_t* bytes, size_t count);

private:
    uint32_t send0_, send1_, receive0_, receive1_;
};
