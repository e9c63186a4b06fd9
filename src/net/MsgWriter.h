#pragma once
// Field writers for building an outgoing message in place. The write position of a fixed-length
// message is the one shared MsgWriteCursor; a variable-length message keeps it in its own bytes
// 1-2 (host order) until it is sent, where it is also the message's length.
#include <cstdint>

extern uint16_t MsgWriteCursor;

// The start of every builder: the id, and the write position just behind the head.
void StartMsg(uint8_t* msg, uint8_t id);

// Byte 0 must already hold the id: it chooses where the position lives.
uint16_t GetMsgWriteCursor(const uint8_t* msg);
void SetMsgWriteCursor(uint8_t* msg, uint16_t pos);

// Store the value at the write position (network order) and move the position past it.
void PutMsgU8(uint8_t* msg, uint8_t value);
void PutMsgU16(uint8_t* msg, uint16_t value);
void PutMsgU32(uint8_t* msg, uint32_t value);
