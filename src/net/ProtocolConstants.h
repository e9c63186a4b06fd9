#pragma once
// Constants of the wire protocol that are this program's own; a server that speaks to it must
// use the same values (docs/protocol.md lists them with the key set-up and a worked example).
#include <cstdint>

namespace protocol {

// Stream scrambler key set-up. With S the seed and C = ~S:
//   send word 0    = (low16(C)  ^ kSendKey0High) << 16 | (low16(S)  ^ kSendKey0Low)
//   send word 1    = (high16(C) ^ kSendKey1High) << 16 | (high16(S) ^ kSendKey1Low)
//   receive word 0 = S ^ kReceiveKey0
//   receive word 1 = C ^ kReceiveKey1
constexpr uint16_t kSendKey0High = 0x3C5A;
constexpr uint16_t kSendKey0Low = 0xA5C3;
constexpr uint16_t kSendKey1High = 0x6B1F;
constexpr uint16_t kSendKey1Low = 0xD24E;
constexpr uint32_t kReceiveKey0 = 0x7F4A7C15;
constexpr uint32_t kReceiveKey1 = 0xF39CC060;

// Stream scrambler steps: after each byte the 64-bit value word 1:word 0 is rotated by one bit
// (right when sending, left when receiving) and each word is XORed with its step constant.
constexpr uint32_t kSendStep0 = 0x85EBCA6B;
constexpr uint32_t kSendStep1 = 0xC2B2AE35;
constexpr uint32_t kReceiveStep0 = 0x27D4EB2F;
constexpr uint32_t kReceiveStep1 = 0x165667B1;

// The first body word of MsgCreateCharacter, MsgPlayCharacter and MsgMobileQuery, the same in
// every message sent.
constexpr uint32_t kHeadWord = 0x56454C44;

}  // namespace protocol
