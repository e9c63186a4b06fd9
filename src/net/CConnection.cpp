/*
 * Opens the connection, then moves bytes between the socket and two fixed buffers. Outgoing
 * messages are scrambled, when scrambling is on, as they enter the send buffer, and Poll writes
 * out as much as the socket takes. Incoming bytes are unscrambled in place behind those already
 * buffered, then cut into messages by SplitMsgs. Each scrambler state follows its own stream, so
 * bytes must pass through it once and in order.
 */
#include "net/CConnection.h"

#include <cstdio>
#include <cstring>

#include "gump/CGumpManager.h"
#include "net/MachineAddress.h"
#include "net/ConnectionLost.h"
#include "net/ConnectionSettings.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "shell/CApp.h"

CConnection::CConnection() : localAddress(MachineAddress()) {}

CConnection::~CConnection() = default;

void CConnection::Empty() {
    receiveFill = 0;
    sendFill = 0;
    holding = 0;
    heldBytes = 0;
    heldCount = 0;
}

int32_t CConnection::Connect(uint32_t address, uint16_t port) {
    Empty();
    Close();
    // Address 0 would reach this machine itself; it only ever means "no server".
    if (address == 0) return 0;
    platform::SocketHandle socket = platform::OpenTcpSocket();
    if (socket == platform::kNoSocket) {
        std::fputs("socket creation failed\n", stderr);
        return 0;
    }
    if (!platform::ConnectSocket(socket, address, port, kNetWaitMs)) {
        platform::CloseSocket(socket);
        return 0;
    }
    handle = socket;
    if (FixedGameServer()) {
        scrambling = 0;
        return 1;
    }
    scrambling = 1;
    // The chosen seed stays in the settings, so a later connect uses it again unless something
    // sets another.
    if (g_ConnectionSettings.seed == 0) g_ConnectionSettings.seed = localAddress;
    uint32_t seed = g_ConnectionSettings.seed;
    InitScramblers(seed, sendState, receiveState);
    // High byte first: 0x01020304 goes out as 01 02 03 04. It bypasses QueueSend and so travels
    // unscrambled.
    const uint8_t wire[4] = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                             static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed)};
    // Without its seed the server cannot follow the stream: that is no connection.
    if (!platform::SendAll(handle, wire, sizeof wire, kNetWaitMs)) {
        Close();
        return 0;
    }
    return 1;
}

bool CConnection::IsCurrent(const CConnection* connection) {
    return g_App.Exists() && g_App->connection == connection;
}

void CConnection::Lose() {
    Close();
    OnConnectionLost();
}

void CConnection::AcceptReceived(int32_t count) {
    // ReceiveRoom depends on receiveFill, so unscrambling must come before the count is added.
    if (scrambling) UnscrambleReceive(receiveState, ReceiveRoom(), static_cast<size_t>(count));
    receiveFill += count;
}

void CConnection::Poll() {
    if (!HasSocket()) {
        if (!g_GumpManager->teardown) OnConnectionLost();
        return;
    }
    platform::SocketReadiness ready;
    if (!platform::PollSocket(handle, sendFill > 0, ready)) return;
    if (ready.exception) return Lose();
    if (ready.readable && ReceiveRoomSize() > 0) {
        int32_t n = platform::ReceiveSome(handle, ReceiveRoom(), ReceiveRoomSize());
        // 0 is the server's orderly close: the connection is as lost as after an error.
        if (n == 0 || n == platform::kSocketFailed) return Lose();
        if (n > 0) AcceptReceived(n);
    }
    if (ready.writable && sendFill > 0) {
        int32_t n = platform::SendSome(handle, sendBuffer, sendFill);
        if (n == platform::kSocketFailed) return Lose();
        // With 100 bytes queued and 60 taken, the last 40, already scrambled, move to the front.
        std::memmove(sendBuffer, sendBuffer + n, static_cast<size_t>(sendFill - n));
        sendFill -= n;
    }
    // Framing comes last because a handler may replace this connection; nothing here touches it
    // afterwards.
    if (receiveFill > 0) SplitMsgs();
}

void CConnection::SendMsg(uint8_t* msg) {
    uint16_t length = GetMsgWriteCursor(msg);
    if (MsgIsVariable(msg[0])) {
        // High byte first: a length of 300 becomes 01 2C.
        msg[1] = static_cast<uint8_t>(length >> 8);
        msg[2] = static_cast<uint8_t>(length);
    }
    QueueSend(msg, length);
}

void CConnection::QueueSend(const uint8_t* bytes, int32_t count) {
    // Refusing the bytes before they are scrambled keeps sendState in step with what is really
    // sent.
    if (count < 0 || count > kConnectionBufferSize - sendFill) {
        ++sendDrops;
        return;
    }
    uint8_t* to = sendBuffer + sendFill;
    if (scrambling) {
        ScrambleSend(sendState, bytes, to, static_cast<size_t>(count));
    } else {
        std::memcpy(to, bytes, static_cast<size_t>(count));
    }
    sendFill += count;
}
