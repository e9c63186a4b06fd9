// The connection's framer, dispatcher and hold queue: received bytes are cut into whole
// messages in place and handed to their handlers, or held back while message 0x33 asks for it.
#include <cstring>

#include "net/CConnection.h"
#include "net/ConnectionLost.h"
#include "net/MsgHandlers.h"
#include "net/MsgTable.h"

namespace {

constexpr int32_t kHoldMsgLength = 2;

uint16_t BigEndian16(const uint8_t* bytes) {
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

}  // namespace

void CConnection::CutReceived(int32_t offset, int32_t count) {
    // A handler that reconnected this connection has emptied the buffer under the framer.
    if (offset + count > receiveFill) {
        receiveFill = offset < receiveFill ? offset : receiveFill;
        return;
    }
    std::memmove(receiveBuffer + offset, receiveBuffer + offset + count,
                 static_cast<size_t>(receiveFill - offset - count));
    receiveFill -= count;
}

void CConnection::OnProtocolError() {
    Close();
    Empty();
    OnConnectionLost();
}

int32_t CConnection::HeadRoomNeeded() const {
    bool variable = receiveFill > heldBytes && MsgIsVariable(receiveBuffer[heldBytes]);
    return variable ? 3 : 2;
}

void CConnection::SplitMsgs() {
    // Messages dispatched here leave the buffer together when framing stops, so that a buffer
    // full of small messages is moved once rather than once per message. While holding nothing
    // is pending: held messages stay at the start of the buffer.
    int32_t done = 0;
    for (;;) {
        // A handler may replace the current connection (a relay, a reconnect): what is left
        // here belongs to a stream that is over.
        if (!IsCurrent(this)) return;
        // Held messages must leave room behind them for the next message's head, or nothing
        // more could ever be received.
        if (holding && kConnectionBufferSize - heldBytes < HeadRoomNeeded()) {
            ReleaseHeld(0);
            continue;
        }
        int32_t start = done + heldBytes;
        if (receiveFill <= start) break;
        uint8_t* msg = receiveBuffer + start;
        if (!MsgIdKnown(msg[0])) return OnProtocolError();
        int32_t length = MsgTable[msg[0]].length;
        bool variable = MsgIsVariable(msg[0]);
        if (variable) {
            // Two bytes would give no length at all: wait for the whole field.
            if (receiveFill < start + 3) break;
            length = BigEndian16(msg + 1);
            if (length < 3) return OnProtocolError();
        }
        if (heldBytes + length > kConnectionBufferSize) {
            ReleaseHeld(0);
            continue;
        }
        if (receiveFill < start + length) break;
        if (variable) {
            // Handlers and the held list see the length in host order.
            uint16_t hostLength = static_cast<uint16_t>(length);
            std::memcpy(msg + 1, &hostLength, sizeof hostLength);
        }
        if (holding) {
            DispatchMsg(msg);  // holds it, or handles a 0x33
            continue;
        }
        DispatchMsg(msg);
        if (!IsCurrent(this)) return;
        done += length;
        if (holding) {
            // A hold began: the messages it holds must start at the start of the buffer.
            CutReceived(0, done);
            done = 0;
        }
    }
    CutReceived(0, done);
}

void CConnection::DispatchMsg(uint8_t* msg) {
    if (!holding) return HandleMsg(msg);
    if (msg[0] != MsgHoldQueue) return DeferMsg(msg);
    if (msg[1] != 0) {
        CutReceived(static_cast<int32_t>(msg - receiveBuffer), kHoldMsgLength);
    } else {
        ReleaseHeld(kHoldMsgLength);
    }
}

void CConnection::DeferMsg(uint8_t* msg) {
    if (heldCount == heldCapacity) {
        auto grown = std::make_unique<uint8_t*[]>(static_cast<size_t>(heldCapacity) + 16);
        for (int32_t i = 0; i < heldCount; ++i) grown[i] = heldMsgs[i];
        heldMsgs = std::move(grown);
        heldCapacity += 16;
    }
    heldMsgs[heldCount++] = msg;
    holding = 1;
    heldBytes += MsgLength(msg);
}

void CConnection::HandleMsg(uint8_t* msg) {
    if (msg[0] == MsgHoldQueue) {
        if (msg[1] != 0) holding = 1;
        return;
    }
    MsgHandler handler = FindMsgHandler(msg[0]);
    if (!handler) return;
    MsgReader reader(msg, static_cast<uint32_t>(MsgLength(msg)));
    handler(reader);
}

void CConnection::ReleaseHeld(int32_t releaseBytes) {
    heldBytes += releaseBytes;
    holding = 0;
    for (int32_t i = 0; i < heldCount; ++i) {
        HandleMsg(heldMsgs[i]);
        // The handler replaced this connection and may have freed it: touch nothing more.
        if (!IsCurrent(this)) return;
    }
    heldCount = 0;
    CutReceived(0, heldBytes);
    heldBytes = 0;
}
