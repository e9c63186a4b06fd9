#pragma once
// The head word of the character and mobile-query messages is this program's own; a server that
// speaks to it must expect the same value (docs/protocol.md lists it).
#include <cstdint>

namespace protocol {

// The first body word of MsgCreateCharacter, MsgPlayCharacter and MsgMobileQuery, the same in
// every message sent.
constexpr uint32_t kHeadWord = 0x56454C44;

}  // namespace protocol
