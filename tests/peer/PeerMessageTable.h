#pragma once
// The scripted peer's own copy of the message lengths, typed from the protocol's table rather
// than taken from the client, so that the two can be checked against each other.
#include <cstdint>

constexpr int32_t kPeerVariable = -1;
constexpr int32_t kPeerNoRow = 0;

// The length of id (id byte included), kPeerVariable, or kPeerNoRow for an id without a row.
int32_t PeerMsgLength(uint8_t id);
