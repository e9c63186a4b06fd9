/*
 * Cuts a text to what the message buffer holds, builds the command and sends it, or does nothing
 * without a connection.
 */
#include "ingame/TextCommand.h"

#include <cstring>

#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"

namespace {

constexpr size_t kTextCommandBufferSize = 256;
constexpr size_t kTextCommandHead = 5;  // id, length, type and the terminator

}  // namespace

void SendTextCommand(uint8_t type, const char* text) {
    if (!g_App.Exists() || !g_App->connection) return;
    // At most 256 - 5 = 251 characters are kept; null counts as empty text.
    const size_t length = strnlen(text ? text : "", kTextCommandBufferSize - kTextCommandHead);
    uint8_t msg[kTextCommandBufferSize];
    CProtocol::BuildMsgTextCommand(msg, type, text ? text : "", static_cast<uint16_t>(length));
    g_App->connection->SendMsg(msg);
}
