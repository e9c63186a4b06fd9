#include "net/LoginServer.h"
#include "net/NetTestFixture.h"
#include "net/RecordingNetHooks.h"
#include "peer/ScriptedPeer.h"

namespace {

class LoginServer : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        InstallRecordingHooks();
    }

    static void AddLoginServer(uint32_t address, uint16_t port) {
        LoginServerList& list = g_Config.loginServers;
        list.entries[list.count++] = {address, port};
        list.current = 0;
    }
};

TEST_F(LoginServer, DeadServersAreEachTriedOnceFromTheStartWrappingAtTheEnd) {
    for (int i = 0; i < 4; ++i) AddLoginServer(ScriptedPeer::Address(), UnusedLoopbackPort());
    g_HookRecord.firstLoginServer = 2;
    EXPECT_EQ(ConnectToLoginServer(), 0);
    EXPECT_EQ(g_HookRecord.selectIndices, (std::vector<int32_t>{2, 3, 0, 1}));
    EXPECT_EQ(g_ConnectionSettings.target.port, g_Config.loginServers.entries[1].port);
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0);
    EXPECT_FALSE(Connection().HasSocket());
}

TEST_F(LoginServer, TriesGoOnUntilOneAnswers) {
    ScriptedPeer peer;
    peer.Accept().Start();
    AddLoginServer(ScriptedPeer::Address(), UnusedLoopbackPort());
    AddLoginServer(ScriptedPeer::Address(), peer.Port());
    AddLoginServer(ScriptedPeer::Address(), UnusedLoopbackPort());
    g_HookRecord.firstLoginServer = 0;
    EXPECT_EQ(ConnectToLoginServer(), 1);
    EXPECT_EQ(g_HookRecord.selectIndices, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 1);
    EXPECT_EQ(peer.Finish(), "");
    EXPECT_EQ(peer.Seeds(), std::vector<uint32_t>{Connection().localAddress});
    // Already connected: nothing more is tried.
    EXPECT_EQ(ConnectToLoginServer(), 1);
    EXPECT_EQ(g_HookRecord.selectIndices.size(), 2u);
}

TEST_F(LoginServer, EmptyListMakesOneTryThatConnectsNowhere) {
    EXPECT_EQ(ConnectToLoginServer(), 0);
    EXPECT_EQ(g_HookRecord.selectIndices.size(), 1u);
    EXPECT_EQ(g_HookRecord.teardownsSet, 1);
    EXPECT_EQ(g_ConnectionSettings.target.address, 0u);
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0);
}

TEST_F(LoginServer, EditServerIsTheTargetBeforeAnythingElse) {
    g_Config.hasEditServer = true;
    g_Config.editServer = {0x7F000A01, 2593};
    g_Config.hasDirectoryServer = true;
    g_Config.directoryServer = {ScriptedPeer::Address(), UnusedLoopbackPort()};
    AddLoginServer(0x7F000A02, 2594);
    SelectLoginServer();
    EXPECT_EQ(g_ConnectionSettings.target.address, 0x7F000A01u);
    EXPECT_EQ(g_ConnectionSettings.target.port, 2593);
    EXPECT_EQ(g_HookRecord.selectIndices.size(), 1u);  // the keep-alive flags are cleared
}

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
