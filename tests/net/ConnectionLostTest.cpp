#include <cstring>

#include "net/MessageLog.h"
#include "net/NetTestFixture.h"
#include "peer/ScriptedPeer.h"
#include "platform/Clock.h"

namespace {

class ConnectionLost : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        StartMessageLog();
        g_ConnectionSettings.autoReconnect = 1;
        g_LoginFlow.characterPlayed = true;
        std::strcpy(g_App->playerName, "Tamsin");
        std::strcpy(g_App->password, "tide");
        g_App->currentSlot = 3;
    }

    static void LoginServerAt(uint16_t port) {
        g_Config.loginServers.entries[0] = {ScriptedPeer::Address(), port};
        g_Config.loginServers.count = 1;
        g_Config.loginServers.current = 0;
    }

    // Passes of the main loop: each polls whatever connection is current then. Returns the tick
    // count at the start of each pass that made a new connection (a reconnect try).
    static std::vector<uint32_t> MainLoopPasses(int passes) {
        std::vector<uint32_t> tries;
        for (int i = 0; i < passes; ++i) {
            CConnection* before = g_App->connection;
            uint32_t now = platform::TickCount();
            before->Poll();
            // The connection that was polled stays alive until the next try, so a new one never
            // has its address.
            if (g_App->connection != before) tries.push_back(now);
        }
        return tries;
    }
};

TEST_F(ConnectionLost, RetriesAtOnceThenEveryThirteenPassesOf76Ms) {
    LoginServerAt(UnusedLoopbackPort());
    g_WorldEnteredFlag = g_GameServerFlag = 1;
    EXPECT_EQ(MainLoopPasses(27), (std::vector<uint32_t>{0, 13 * 76, 26 * 76}));
    EXPECT_EQ(g_WorldEnteredFlag | g_GameServerFlag, 0u) << "a login server was chosen";
    EXPECT_EQ(headless::PresentCount(), 27);
    EXPECT_EQ(platform::TickCount(), 27u * 76u);
    EXPECT_EQ(ShownMessages().details,
              (std::vector<MessageRecord>{{"Connection lost", nullptr, false, true}}));
    // The message is the manager's message gump, modal, in front.
    ASSERT_EQ(ShownMessages().messageGumps.size(), 1u);
    EXPECT_EQ(g_GumpManager->messageGump, ShownMessages().messageGumps[0]);
    EXPECT_EQ(g_GumpManager->modal, ShownMessages().messageGumps[0]);
    EXPECT_EQ(g_GumpManager->head, ShownMessages().messageGumps[0]);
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
        StartMessageLog();
        g_LoginFlow.inGame = c.inGame;
        g_LoginFlow.characterPlayed = c.characterPlayed;
        g_ConnectionSettings.retryCountdown = 0;
        delete g_GumpManager->messageGump;
        int presents = headless::PresentCount();
        CConnection* before = g_App->connection;
        EXPECT_TRUE(MainLoopPasses(20).empty()) << c.name;
        EXPECT_EQ(g_App->connection, before) << c.name;
        EXPECT_EQ(ShownMessages().messages, std::vector<std::string>{"Connection lost"}) << c.name;
        EXPECT_EQ(headless::PresentCount() - presents, 20) << c.name;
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
        StartMessageLog();
        g_LoginFlow.characterPlayed = true;
        g_GumpManager->teardown = c.teardown;
        g_ConnectionSettings.autoReconnect = c.autoReconnect;
        EXPECT_TRUE(MainLoopPasses(3).empty()) << c.name;
        EXPECT_TRUE(ShownMessages().messages.empty()) << c.name;
        EXPECT_EQ(g_GumpManager->messageGump, nullptr) << c.name;
        EXPECT_EQ(headless::PresentCount(), 0) << c.name;
        EXPECT_EQ(platform::TickCount(), 0u) << c.name;
    }
}

TEST_F(ConnectionLost, ReconnectEntersTheWorldAgainWithTheKeptCharacter) {
    ScriptedPeer peer;
    peer.Accept().Expect(0x5D).Start();
    LoginServerAt(peer.Port());
    g_ConnectionSettings.seed = 0x5EED0001;  // the last relay key
    // The first pass only reports the loss, with its frame; the second tries again.
    g_ConnectionSettings.retryCountdown = 2;
    CConnection* lost = g_App->connection;
    EXPECT_EQ(MainLoopPasses(2), std::vector<uint32_t>{76});
    // The play request goes out on the next pass.
    EXPECT_TRUE(PollClientUntil([&] { return g_App->connection->sendFill == 0; }));
    EXPECT_EQ(peer.Finish(), "");
    EXPECT_NE(g_App->connection, lost);
    EXPECT_TRUE(g_App->connection->HasSocket());
    EXPECT_EQ(peer.Seeds(), std::vector<uint32_t>{0x5EED0001});
    EXPECT_EQ(ShownMessages().messages,
              (std::vector<std::string>{"Connection lost", "Entering Eldmere... "}));
    // The connection whose poll made the new one is still alive.
    EXPECT_FALSE(lost->HasSocket());
}

}  // namespace
