#pragma once
// A connection to a login or game server: the socket, the received bytes waiting to be framed,
// the scrambled bytes waiting to be sent, both scrambler states and the hold queue.
#include <cstdint>
#include <memory>

#include "net/CSocket.h"
#include "net/Scrambler.h"

constexpr int32_t kConnectionBufferSize = 65536;

class CConnection : public CSocket {
public:
    CConnection();
    ~CConnection() override;

    // Empties the connection, connects and, unless a fixed game server is configured, sends the
    // seed and starts the scrambler. 1 when connected, else 0 (and no socket).
    int32_t Connect(uint32_t address, uint16_t port);
    // One step of receiving, sending and framing that never waits; the main loop's every pass.
    void Poll();
    // Queues one built message; its length is the write position that its builder left.
    void SendMsg(uint8_t* msg);
    // Appends bytes to the send buffer, scrambled when scrambling is on. When they do not fit
    // the whole lot is dropped (and counted in sendDrops).
    void QueueSend(const uint8_t* bytes, int32_t count);

    // Frames and dispatches every whole message in the receive buffer.
    void SplitMsgs();
    // Hands one whole message to its handler, or holds it.
    void DispatchMsg(uint8_t* msg);
    // Appends a message to the held list.
    void DeferMsg(uint8_t* msg);

    // Drops every buffered byte and the hold state.
    void Empty();
    // Received bytes go straight into the free room of the receive buffer, then AcceptReceived
    // unscrambles them in place and counts them in.
    uint8_t* ReceiveRoom() { return receiveBuffer + receiveFill; }
    int32_t ReceiveRoomSize() const { return kConnectionBufferSize - receiveFill; }
    void AcceptReceived(int32_t count);

    uint8_t receiveBuffer[kConnectionBufferSize];
    uint8_t sendBuffer[kConnectionBufferSize];
    int32_t receiveFill = 0;
    int32_t sendFill = 0;
    ScramblerState sendState;
    ScramblerState receiveState;
    int32_t scrambling = 0;
    uint32_t localAddress = 0;  // host order

    // The hold queue: held messages stay in place at the start of the receive buffer.
    int32_t holding = 0;
    int32_t heldBytes = 0;
    int32_t heldCount = 0;
    int32_t heldCapacity = 0;
    std::unique_ptr<uint8_t*[]> heldMsgs;

    // Messages dropped because the send buffer was full.
    uint32_t sendDrops = 0;

private:
    // Static, so that asking about a connection that a handler has freed touches nothing of it.
    static bool IsCurrent(const CConnection* connection);
    // The socket is gone: close it and take the lost-connection path.
    void Lose();
    // A stream that cannot be framed: close, empty, and take the lost-connection path.
    void OnProtocolError();
    void HandleMsg(uint8_t* msg);
    // Ends the hold: releaseBytes (the releasing message) join the held bytes, every held
    // message goes to its handler in order, and the bytes behind them move to the start.
    void ReleaseHeld(int32_t releaseBytes);
    // Bytes that the next message's head needs behind the held messages.
    int32_t HeadRoomNeeded() const;
    // Removes count bytes at offset from the receive buffer.
    void CutReceived(int32_t offset, int32_t count);
};
