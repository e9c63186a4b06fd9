#pragma once
// A server's end of one connection, apart from the socket: the program's four-byte seed, the
// scrambler started from it, and the cutting of what arrives into whole messages by the message
// table. Bytes go in as they come off the socket, in any pieces.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "peer/LoginMessages.h"
#include "peer/PeerScrambler.h"

class PeerStream {
public:
    enum class Next { Message, NeedMore, Broken };

    // Takes bytes that arrived; the first four are the seed.
    void Receive(const uint8_t* bytes, size_t count);
    // The next whole message, unscrambled. Broken: an id without a row or a length field below
    // 3; such a stream cannot be framed any further.
    Next NextMessage(PeerBytes& message);
    // The message scrambled for the wire; empty before the seed has come.
    PeerBytes ToWire(PeerBytes message);

    bool Seeded() const { return scrambler_ != nullptr; }
    uint32_t Seed() const { return seed_; }

private:
    std::unique_ptr<PeerScrambler> scrambler_;
    uint32_t seed_ = 0;
    std::vector<uint8_t> pending_;  // unscrambled bytes not yet taken as messages
    size_t taken_ = 0;              // bytes at the start of pending_ already handed out
};
