/*
 * Checks which address the client picks for its login and how it goes on when servers do not
 * answer. The tests fill g_Config, then call SelectLoginServer, which leaves its choice in
 * g_ConnectionSettings.target, or ConnectToLoginServer, which also tries to connect and returns 1
 * or 0. Scripted peers on loopback play the servers that answer, and unused ports the dead ones.
 * The random start in the list is made repeatable through the headless clock, which has to be set
 * before the connecting call.
 */
#include "net/LoginServer.h"

#include <cstdlib>

#include "net/NetTestFixture.h"
#include "peer/ScriptedPeer.h"

namespace {

class LoginServer : public NetTest {
protected:
    static void AddLoginServer(uint32_t address, uint16_t port) {
        LoginServerList& list = g_Config.loginServers;
        // count is the next free index, so repeated calls append in order.
        list.entries[list.count++] = {address, port};
        list.current = 0;
    }

    // Sets the clock to a tick count from which the C library's generator, seeded with it,
    // first draws a number that is start modulo count.
    static void ClockForFirstServer(int32_t start, int32_t count) {
        // Tries seeds from 1 upwards until one fits: for start 2 of 4 it stops at the first tick
        // whose first rand() leaves remainder 2. start must lie from 0 to count - 1, or the search
        // never ends, and count must equal the list's length for the same remainder to come out in
        // the tested code.
        for (uint32_t tick = 1;; ++tick) {
            std::srand(tick);
            if (std::rand() % count == start) return headless::SetTickCount(tick);
        }
    }
};

// Tries 2, 3, 0 and 1 end on entry 1, three steps on from the random start.
TEST_F(LoginServer, DeadServersAreEachTriedOnceFromTheStartWrappingAtTheEnd) {
    for (int i = 0; i < 4; ++i) AddLoginServer(ScriptedPeer::Address(), UnusedLoopbackPort());
    ClockForFirstServer(2, 4);
    EXPECT_EQ(ConnectToLoginServer(), 0);
    EXPECT_EQ(g_Config.loginServers.current, 1);
    // After a failed round the target stays at the last entry tried.
    EXPECT_EQ(g_ConnectionSettings.target.port, g_Config.loginServers.entries[1].port);
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0);
    EXPECT_FALSE(Connection().HasSocket());
}

TEST_F(LoginServer, TriesGoOnUntilOneAnswers) {
    struct Case {
        int32_t start;
        int32_t answering;
    };
    // From entry 2 the answering entry 1 is reached only by wrapping.
    const Case cases[] = {{0, 1}, {2, 1}, {1, 1}};
    // Start 0 reaches entry 1 on the second try, start 2 on the third by way of entry 0, and start
    // 1 at once.
    for (const Case& c : cases) {
        ScriptedPeer peer;
        peer.Accept().Start();
        // AddLoginServer appends, so without a fresh list the second case would hold six entries.
        g_Config.loginServers = LoginServerList{};
        for (int32_t i = 0; i < 3; ++i)
            AddLoginServer(ScriptedPeer::Address(),
                           i == c.answering ? peer.Port() : UnusedLoopbackPort());
        ClockForFirstServer(c.start, 3);
        EXPECT_EQ(ConnectToLoginServer(), 1) << c.start;
        EXPECT_EQ(g_Config.loginServers.current, c.answering) << c.start;
        EXPECT_EQ(g_ConnectionSettings.autoReconnect, 1) << c.start;
        EXPECT_EQ(peer.Finish(), "") << c.start;
        EXPECT_EQ(peer.Seeds(), std::vector<uint32_t>{Connection().localAddress}) << c.start;
        // Already connected: nothing more is tried, so no login server is chosen again.
        g_WorldEnteredFlag = 1;
        EXPECT_EQ(ConnectToLoginServer(), 1) << c.start;
        // The flag serves as a tracer: choosing a server clears it, so a 1 that survives the
        // second call shows that no choice was made.
        EXPECT_EQ(g_WorldEnteredFlag, 1u) << c.start;
        EXPECT_EQ(g_Config.loginServers.current, c.answering) << c.start;
        // The next case must begin unconnected, or its connecting call would return 1 without
        // trying its list.
        Connection().Close();
        g_WorldEnteredFlag = 0;
    }
}

TEST_F(LoginServer, EmptyListMakesOneTryThatConnectsNowhere) {
    g_GameServerFlag = 1;
    EXPECT_EQ(ConnectToLoginServer(), 0);
    EXPECT_EQ(g_GameServerFlag, 0u);
    EXPECT_TRUE(g_GumpManager->teardown);
    EXPECT_EQ(g_ConnectionSettings.target.address, 0u);
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0);
}

// All three sources are configured with different targets, so the resulting address tells which
// one was used.
TEST_F(LoginServer, EditServerIsTheTargetBeforeAnythingElse) {
    g_Config.hasEditServer = true;
    g_Config.editServer = {0x7F000A01, 2593};
    g_Config.hasDirectoryServer = true;
    g_Config.directoryServer = {ScriptedPeer::Address(), UnusedLoopbackPort()};
    AddLoginServer(0x7F000A02, 2594);
    g_WorldEnteredFlag = g_GameServerFlag = 1;
    SelectLoginServer();
    EXPECT_EQ(g_ConnectionSettings.target.address, 0x7F000A01u);
    EXPECT_EQ(g_ConnectionSettings.target.port, 2593);
    EXPECT_EQ(g_WorldEnteredFlag, 0u) << "the keep-alive's flags are cleared";
    EXPECT_EQ(g_GameServerFlag, 0u);
}

// An answer is six bytes, the address and then the port, both high byte first: 7F 0A 0B and 0C 1F
// 90 join to address 0x7F0A0B0C and port 0x1F90. A shorter answer gives 0 for both.
TEST_F(LoginServer, DirectoryAnswerNamesTheLoginServer) {
    struct Case {
        const char* name;
        std::vector<Bytes> pieces;
        uint32_t address;
        uint16_t port;
    };
    const Case cases[] = {
        {"one piece", {{0x7F, 0x00, 0x00, 0x01, 0x0A, 0x21}}, 0x7F000001, 0x0A21},
        {"two pieces", {{0x7F, 0x0A, 0x0B}, {0x0C, 0x1F, 0x90}}, 0x7F0A0B0C, 0x1F90},
        {"five bytes", {{0x7F, 0x00, 0x00, 0x01, 0x0A}}, 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const Case& c : cases) {
        ScriptedPeer directory(ScriptedPeer::Mode::Plain);
        directory.Accept();
        for (const Bytes& piece : c.pieces) directory.Send(piece).Pause(20);
        directory.Close().Start();
        g_Config.hasDirectoryServer = true;
        g_Config.directoryServer = {directory.Address(), directory.Port()};
        // A stale target is put in first, so that zeros afterwards must have been written by the
        // selection.
        g_ConnectionSettings.target = {0x01020304, 99};
        SelectLoginServer();
        EXPECT_EQ(directory.Finish(), "") << c.name;
        EXPECT_EQ(g_ConnectionSettings.target.address, c.address) << c.name;
        EXPECT_EQ(g_ConnectionSettings.target.port, c.port) << c.name;
    }
}

TEST_F(LoginServer, UnreachableDirectoryGivesNoTarget) {
    g_Config.hasDirectoryServer = true;
    g_Config.directoryServer = {ScriptedPeer::Address(), UnusedLoopbackPort()};
    g_ConnectionSettings.target = {0x01020304, 99};
    SelectLoginServer();
    EXPECT_EQ(g_ConnectionSettings.target.address, 0u);
    EXPECT_EQ(g_ConnectionSettings.target.port, 0);
}

}  // namespace
