#include "net/MsgHandlers.h"

#include <array>

#include "net/LoginFlow.h"
#include "net/MsgTable.h"

namespace {

constexpr uint8_t kFirstHandledId = 0x11;
constexpr uint8_t kLastHandledId = 0xA3;

using HandlerTable = std::array<MsgHandler, kLastHandledId + 1>;

// The registry as it is before any other handler has been plugged in: the keep-alive and the
// login flow. Constant, so that it is in place before any start-up code runs.
constexpr HandlerTable StartHandlers() {
    HandlerTable table{};
    table[MsgPing] = OnMsgPing;
    table[MsgCharacterList] = OnMsgCharacterList;
    table[MsgLoginRefused] = OnMsgLoginRefused;
    table[MsgRelayToGameServer] = OnMsgRelayToGameServer;
    table[MsgCharacterListUpdate] = OnMsgCharacterListUpdate;
    table[MsgDeleteRefused] = OnMsgDeleteRefused;
    table[MsgLoginError] = OnMsgLoginError;
    table[MsgEnterWorld] = OnMsgEnterWorld;
    table[MsgLoginComplete] = OnMsgLoginComplete;
    return table;
}

HandlerTable g_Handlers = StartHandlers();

bool Handled(uint8_t id) {
    return id >= kFirstHandledId && id <= kLastHandledId && id != MsgHoldQueue;
}

}  // namespace

bool RegisterMsgHandler(uint8_t id, MsgHandler handler) {
    if (!Handled(id)) return false;
    g_Handlers[id] = handler;
    return true;
}

MsgHandler FindMsgHandler(uint8_t id) {
    return Handled(id) ? g_Handlers[id] : nullptr;
}

void ResetMsgHandlers() {
    g_Handlers = StartHandlers();
}

void OnMsgPing(MsgReader&) {}
