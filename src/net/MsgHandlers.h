#pragma once
// The handler registry: the dispatcher looks each incoming id up here, and each handler
// is plugged in by id as it is built. An id without a handler is skipped by its table length.
#include <cstdint>

#include "net/MsgReader.h"

using MsgHandler = void (*)(MsgReader& msg);

// Plugs handler in for id, or takes it out with nullptr. Only ids 0x11 to 0xA3 reach handlers,
// and 0x33 belongs to the dispatcher: other ids are refused (false).
bool RegisterMsgHandler(uint8_t id, MsgHandler handler);
// The handler of id, or nullptr.
MsgHandler FindMsgHandler(uint8_t id);
// Every handler taken out but the built-in ones: MsgPing's and the login flow's.
void ResetMsgHandlers();

// The keep-alive needs no answer.
void OnMsgPing(MsgReader& msg);
