#pragma once
// A fresh application with one unconnected, unscrambled connection as the current one, the
// display and the gump manager that a lost connection shows its message and frames with, the
// recording handlers plugged in, default settings, and the fake clock at 0.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "net/MsgHandlers.h"
#include "peer/RecordingHandlers.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/Config.h"

using Bytes = std::vector<uint8_t>;

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        g_Config = ConfigSettings{};
        g_ConnectionSettings = ConnectionSettings{};
        ResetLoginFlow();
        g_WorldEnteredFlag = g_GameServerFlag = 0;
        RecordAllHandlers();
        g_App.Construct();
        g_Display.Construct();
        g_GumpManager.Construct();
        g_GumpManager->RecreateMemoryDC();
        g_App->connection = new CConnection;
    }
    void TearDown() override {
        delete g_App->connection;
        g_App->connection = nullptr;
        g_GumpManager.Destroy();
        g_Display.Destroy();
        g_App.Destroy();
        ResetMsgHandlers();
        ResetLoginFlow();
        g_WorldEnteredFlag = g_GameServerFlag = 0;
        g_Config = ConfigSettings{};
        g_ConnectionSettings = ConnectionSettings{};
    }

    CConnection& Connection() { return *g_App->connection; }

    // Puts bytes into the receive buffer as a receive would, then frames them.
    void Feed(const Bytes& bytes) {
        CConnection& c = Connection();
        ASSERT_LE(static_cast<int32_t>(bytes.size()), c.ReceiveRoomSize());
        if (!bytes.empty()) std::memcpy(c.ReceiveRoom(), bytes.data(), bytes.size());
        c.AcceptReceived(static_cast<int32_t>(bytes.size()));
        c.SplitMsgs();
    }
};

// Joins messages into one stream.
inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A fixed-length message: the id, then length - 1 bytes counting up from first.
inline Bytes Fixed(uint8_t id, int length, uint8_t first = 0) {
    Bytes msg(static_cast<size_t>(length));
    msg[0] = id;
    for (int i = 1; i < length; ++i) msg[i] = static_cast<uint8_t>(first + i);
    return msg;
}

// A variable-length message on the wire: id, big-endian length, body bytes counting up.
inline Bytes Variable(uint8_t id, int length, uint8_t first = 0) {
    Bytes msg = Fixed(id, length, first);
    msg[1] = static_cast<uint8_t>(length >> 8);
    msg[2] = static_cast<uint8_t>(length);
    return msg;
}

// A variable-length message as its handler sees it: the length field in host order.
inline Bytes AsDispatched(Bytes msg) {
    uint16_t length = static_cast<uint16_t>((msg[1] << 8) | msg[2]);
    std::memcpy(msg.data() + 1, &length, sizeof length);
    return msg;
}

inline std::vector<Bytes> Dispatched() {
    std::vector<Bytes> list;
    for (const DispatchRecord& r : RecordedDispatches()) list.push_back(r.bytes);
    return list;
}

// A stream as a server might send it, and what its handlers must receive.
struct RecordedStream {
    Bytes a = Fixed(0x1B, 37);           // MsgEnterWorld
    Bytes b = Variable(0x1C, 10, 0x40);  // MsgSpeech
    Bytes c = {0x29};                    // MsgPickUpDone, one byte
    Bytes d = {0x04, 0xAA};              // below 0x11: skipped
    Bytes e = Variable(0x0C, 5);         // below 0x11, variable: skipped
    Bytes f = Fixed(0xA4, 149);          // 0xA4: skipped
    Bytes g = {0x55};                    // MsgLoginComplete, one byte
    Bytes h = {0x73, 0x00};              // MsgPing
    Bytes i = {0x3A, 0x00, 0x03};        // variable, head only
    Bytes j = {0x22, 0x05};              // MsgMoveAck
    Bytes Stream() const { return Join({a, b, c, d, e, f, g, h, i, j}); }
    std::vector<Bytes> Expected() const {
        return {a, AsDispatched(b), c, g, h, AsDispatched(i), j};
    }
};
