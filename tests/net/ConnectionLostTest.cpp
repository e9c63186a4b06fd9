#include <cstring>

#include "net/NetTestFixture.h"
#include "net/RecordingNetHooks.h"
#include "peer/ScriptedPeer.h"

namespace {

class ConnectionLost : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        InstallRecordingHooks();
        g_ConnectionSettings.autoReconnect = 1;
        g_HookRecord.characterPlayed = true;
        std::strcpy(g_App->playerName, "Tamsin");
        std::strcpy(g_App->password, "tide");
        g_App->currentSlot = 3;
    }

    static void LoginServerAt(uint16_t port) {
        g_Config.loginServers.entries[0] = {ScriptedPeer::Address(), port};
        g_Config.loginServers.count = 1;
        g_Config.loginServers.current = 0;
    }

    // Passes of the main loop: each polls whatever connection is current then.
    static void MainLoopPasses(int passes) {
        for (int i = 0; i < passes; ++i) g_App->connection->Poll();
    }
};

TEST_F(ConnectionLost, RetriesAtOnceThenEveryThirteenPassesOf76Ms) {
    LoginServerAt(UnusedLoopbackPort());
    MainLoopPasses(27);
    EXPECT_EQ(g_HookRecord.selectTicks, (std::vector<uint32_t>{0, 13 * 76, 26 * 76}));
    EXPECT_EQ(g_HookRecord.renders, 27);
    EXPECT_EQ(platform::TickCount(), 27u * 76u);
    EXPECT_EQ(g_HookRecord.messages, std::vector<std::string>{"Connection lost"});
    EXPECT_TRUE(g_HookRecord.enterWorld.empty());
}

TEST_F(ConnectionLost, OnlyReportedWhenNoCharacterCanBeEnteredAgain) {
    struct Case {
        const char* name;
        bool inGame, characterPlayed;
    };
    const Case cases[] = {
        {"in the game", true, true},
        {"no character played yet", false, false},
    };
    LoginServerAt(UnusedLoopbackPort());
    for (const Case& c : cases) {
        InstallRecordingHooks();
        g_HookRecord.inGame = c.inGame;
        g_HookRecord.characterPlayed = c.characterPlayed;
        g_ConnectionSettings.retryCountdown = 0;
        CConnection* before = g_App->connection;
        MainLoopPasses(20);
        EXPECT_EQ(g_App->connection, before) << c.name;
        EXPECT_TRUE(g_HookRecord.selectTicks.empty()) << c.name;
        EXPECT_EQ(g_HookRecord.messages, std::vector<std::string>{"Connection lost"}) << c.name;
        EXPECT_EQ(g_HookRecord.renders, 20) << c.name;
    }
}

TEST_F(ConnectionLost, NothingHappensWithoutTheAutoReconnectFlagOrDuringTeardown) {
    struct Case {
        const char* name;
        int32_t autoReconnect;
        bool teardown;
    };
    const Case cases[] = {{"flag clear", 0, false}, {"teardown", 1, true}};
    LoginServerAt(UnusedLoopbackPort());
    for (const Case& c : cases) {
        InstallRecordingHooks();
        g_HookRecord.characterPlayed = true;
        g_HookRecord.teardown = c.teardown;
        g_ConnectionSettings.autoReconnect = c.autoReconnect;
        MainLoopPasses(3);
        EXPECT_TRUE(g_HookRecord.messages.empty()) << c.name;
        EXPECT_TRUE(g_HookRecord.selectTicks.empty()) << c.name;
        EXPECT_EQ(g_HookRecord.renders, 0) << c.name;
        EXPECT_EQ(platform::TickCount(), 0u) << c.name;
    }
}

TEST_F(ConnectionLost, ReconnectEntersTheWorldAgainWithTheKeptCharacter) {
    ScriptedPeer peer;
    peer.Accept().Start();
    LoginServerAt(peer.Port());
    g_ConnectionSettings.seed = 0x5EED0001;  // the last relay key
    CConnection* lost = g_App->connection;
    MainLoopPasses(1);
    EXPECT_EQ(peer.Finish(), "");
    EXPECT_NE(g_App->connection, lost);
    EXPECT_TRUE(g_App->connection->HasSocket());
    EXPECT_EQ(peer.Seeds(), std::vector<uint32_t>{0x5EED0001});
    EXPECT_EQ(g_HookRecord.enterWorld, (std::vector<EnterWorldCall>{{"Tamsin", "tide", 3}}));
    // The connection whose poll made the new one is still alive.
    EXPECT_FALSE(lost->HasSocket());
}

}  // namespace
