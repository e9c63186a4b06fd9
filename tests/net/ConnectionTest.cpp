/*
 * Runs the client's connection against a scripted peer and checks seeding, scrambling, framing,
 * closing and the send buffer. A test that connects writes the peer's script and starts it before
 * calling Connect, then polls the client until a condition holds, and calls Finish before
 * comparing the recorded dispatches. Settings such as the seed and the edit server are globals
 * that Connect reads, so they have to be set first.
 */
#include "net/MessageLog.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "net/NetTestFixture.h"
#include "peer/ScriptedPeer.h"

namespace {

class ConnectionIo : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Starts the log afresh, so that checks on shown messages see only those of this test.
        StartMessageLog();
    }

    void SendPing() {
        uint8_t msg[2];
        StartMsg(msg, MsgPing);
        PutMsgU8(msg, 0);
        Connection().SendMsg(msg);
    }

    // Asks for at least n so that polling stops even if too many messages come; the exact
    // comparison afterwards catches the surplus.
    static bool DispatchedCount(size_t n) { return RecordedDispatches().size() >= n; }
};

TEST_F(ConnectionIo, SeedGoesFirstInNetworkOrderThenEveryByteIsScrambled) {
    struct Case {
        const char* name;
        uint32_t seedBefore;  // 0: none yet; else the key of a relay
    };
    const Case cases[] = {{"first connection", 0}, {"after a relay", 0xCAFEF00D}};
    RecordedStream s;
    for (const Case& c : cases) {
        // The record must begin empty for each case, or the second would already meet its count
        // with the messages of the first and stop polling at once.
        RecordAllHandlers();
        g_ConnectionSettings.seed = c.seedBefore;
        ScriptedPeer peer;
        peer.Accept().ExpectBytes({0x73, 0x00}).Send(s.Stream()).Start();
        ASSERT_EQ(Connection().Connect(peer.Address(), peer.Port()), 1) << c.name;
        EXPECT_EQ(Connection().scrambling, 1);
        SendPing();
        EXPECT_TRUE(PollClientUntil([&] { return DispatchedCount(s.Expected().size()); }))
            << c.name;
        EXPECT_EQ(peer.Finish(), "") << c.name;
        // Without a relay key the local address serves as the seed; with one, 0xCAFEF00D is used
        // unchanged. Either way the seed is left in the settings.
        uint32_t seed = c.seedBefore ? c.seedBefore : Connection().localAddress;
        EXPECT_EQ(peer.Seeds(), std::vector<uint32_t>{seed}) << c.name;
        EXPECT_EQ(g_ConnectionSettings.seed, seed) << c.name;
        EXPECT_EQ(Dispatched(), s.Expected()) << c.name;
    }
}

TEST_F(ConnectionIo, StreamArrivingInPiecesUnscramblesAndFramesAsOne) {
    RecordedStream s;
    Bytes stream = s.Stream();
    ScriptedPeer peer;
    peer.Accept();
    // Neighbouring cuts bound one piece, so these eight make seven pieces, the first a single
    // byte. They must rise, and the stream must be longer than 120 bytes, or the last piece would
    // have a negative length.
    const size_t cuts[] = {0, 1, 2, 40, 41, 44, 120, stream.size()};
    for (size_t k = 0; k + 1 < std::size(cuts); ++k) {
        peer.Send(Bytes(stream.begin() + static_cast<long>(cuts[k]),
                        stream.begin() + static_cast<long>(cuts[k + 1])));
        // Gives the client time to read each piece by itself; sent back to back, pieces could
        // arrive joined and the test would prove less.
        peer.Pause(5);
    }
    peer.Start();
    g_ConnectionSettings.seed = 0x01020304;
    ASSERT_EQ(Connection().Connect(peer.Address(), peer.Port()), 1);
    EXPECT_TRUE(PollClientUntil([&] { return DispatchedCount(s.Expected().size()); }));
    EXPECT_EQ(peer.Finish(), "");
    EXPECT_EQ(Dispatched(), s.Expected());
}

TEST_F(ConnectionIo, WithAnEditServerNoSeedIsSentAndBytesPassUnchanged) {
    ScriptedPeer peer(ScriptedPeer::Mode::Plain);
    g_Config.hasEditServer = true;
    g_Config.editServer = {peer.Address(), peer.Port()};
    // The five bytes frame as three messages: 22 05, then 55 alone, then 22 06.
    peer.Accept().ExpectBytes({0x73, 0x00}).Send({0x22, 0x05, 0x55, 0x22, 0x06}).Start();
    ASSERT_EQ(Connection().Connect(peer.Address(), peer.Port()), 1);
    EXPECT_EQ(Connection().scrambling, 0);
    SendPing();
    EXPECT_TRUE(PollClientUntil([] { return DispatchedCount(3); }));
    EXPECT_EQ(peer.Finish(), "");
    EXPECT_EQ(Dispatched(), (std::vector<Bytes>{{0x22, 0x05}, {0x55}, {0x22, 0x06}}));
    EXPECT_EQ(g_ConnectionSettings.seed, 0u);
}

TEST_F(ConnectionIo, ServerClosingTheStreamIsALostConnection) {
    // The loss is reported only with this flag set. Being in the game keeps the client from trying
    // to reconnect, so Connection() is still the one that was lost.
    g_ConnectionSettings.autoReconnect = 1;
    g_LoginFlow.inGame = 1;
    ScriptedPeer peer;
    peer.Accept().Send({0x22, 0x05}).Close().Start();
    ASSERT_EQ(Connection().Connect(peer.Address(), peer.Port()), 1);
    EXPECT_TRUE(PollClientUntil([] { return !ShownMessages().messages.empty(); }));
    EXPECT_EQ(peer.Finish(), "");
    EXPECT_EQ(Dispatched(), (std::vector<Bytes>{{0x22, 0x05}}));
    EXPECT_FALSE(Connection().HasSocket());
    EXPECT_EQ(ShownMessages().messages, std::vector<std::string>{"Connection lost"});
}

TEST_F(ConnectionIo, UnframeableStreamClosesTheConnection) {
    ScriptedPeer peer;
    // The message before 0xB0 is dispatched, but framing stops there, so the 22 06 behind it must
    // never reach a handler and the receive buffer ends empty.
    peer.Accept().Send({0x22, 0x05, 0xB0, 0x01, 0x02, 0x22, 0x06}).ExpectClose().Start();
    ASSERT_EQ(Connection().Connect(peer.Address(), peer.Port()), 1);
    EXPECT_TRUE(PollClientUntil([] { return !g_App->connection->HasSocket(); }));
    EXPECT_EQ(peer.Finish(), "");
    EXPECT_EQ(Dispatched(), (std::vector<Bytes>{{0x22, 0x05}}));
    EXPECT_EQ(Connection().receiveFill, 0);
}

TEST_F(ConnectionIo, NoServerMeansNoConnection) {
    struct Case {
        const char* name;
        uint32_t address;
        uint16_t port;
    };
    const Case cases[] = {
        {"address 0", 0, 2593},
        {"refused", ScriptedPeer::Address(), UnusedLoopbackPort()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Connection().Connect(c.address, c.port), 0) << c.name;
        EXPECT_FALSE(Connection().HasSocket()) << c.name;
        // A failed try leaves no seed behind, so the next Connect still starts without one.
        EXPECT_EQ(g_ConnectionSettings.seed, 0u) << c.name;
    }
}

// The buffer holds 65536 bytes. After 65530, seven more would make 65537, so that message is
// dropped whole and counted; six more make exactly 65536 and still fit. Nothing polls the
// connection here, so the fill cannot shrink between the steps.
TEST_F(ConnectionIo, FullSendBufferDropsTheMessageAndCountsIt) {
    Bytes filler(65530, 0x11);
    Connection().QueueSend(filler.data(), 65530);
    Bytes seven(7, 0x22), six(6, 0x33);
    Connection().QueueSend(seven.data(), 7);
    EXPECT_EQ(Connection().sendFill, 65530);
    EXPECT_EQ(Connection().sendDrops, 1u);
    Connection().QueueSend(six.data(), 6);
    EXPECT_EQ(Connection().sendFill, 65536);
    EXPECT_EQ(Connection().sendDrops, 1u);
    EXPECT_EQ(Bytes(Connection().sendBuffer + 65530, Connection().sendBuffer + 65536), six);
}

}  // namespace
