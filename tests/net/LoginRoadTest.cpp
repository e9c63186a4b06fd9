// The whole login road over loopback with the scrambler on, against a scripted login server
// and game server.
#include "fixtures/FixtureBytes.h"
#include "fixtures/FontsFile.h"
#include "gump/CScrollChoiceGump.h"
#include "net/LoginFlowFixture.h"
#include "net/LoginServer.h"
#include "peer/LoginRoad.h"
#include "world/CFontTable.h"

namespace {

class LoginRoadTest : public LoginFlowTest {
protected:
    void SetUp() override {
        LoginFlowTest::SetUp();
        // Font 5 measures the server list's lines: "Aq" is 10 pixels high.
        FixtureFont font5;
        font5['A'] = SolidGlyph(6, 10, 0, 0x7FFF);
        font5['q'] = SolidGlyph(6, 10, 0, 0x7FFF);
        std::vector<std::optional<FixtureFont>> fonts(6);
        fonts[5] = font5;
        fixtures::WriteFixtureFile(g_App->installFolder, "fonts.mul", FontsFile(fonts));
        g_FontTable.Construct();
    }
    void TearDown() override {
        g_FontTable.Destroy();
        LoginFlowTest::TearDown();
    }

    static void LoginServerAt(uint16_t port) {
        g_Config.loginServers.entries[0] = {ScriptedPeer::Address(), port};
        g_Config.loginServers.count = 1;
        g_Config.loginServers.current = 0;
    }

    // The account screen's OK with the configured key, then the player's pick of the first
    // server in the list. The message boxes are looked at after every step of the player and
    // every poll.
    static void LogInAndPickTheServer(const LoginRoad& road) {
        g_App->nextLoginKey = road.accountKey;
        ASSERT_EQ(ConnectToLoginServer(), 1);
        RequestAccountLogin(road.account.c_str(), road.password.c_str(), g_App->nextLoginKey);
        NoteMessageBoxes();
        auto serverList = [] {
            NoteMessageBoxes();
            return dynamic_cast<CScrollChoiceGump*>(g_GumpManager->modal.Get());
        };
        ASSERT_TRUE(PollClientUntil([&] { return serverList() != nullptr; }));
        CScrollChoiceGump* list = serverList();
        list->OnLButtonDown(40, 36);
        list->OnIdle();
        NoteMessageBoxes();
    }
    // The game server's list, the play request and the world.
    static void PlayTheCharacter(const LoginRoad& road) {
        ASSERT_TRUE(PollClientUntil([] {
            NoteMessageBoxes();
            return g_GumpManager->loginGump != nullptr;
        }));
        EXPECT_EQ(static_cast<FakeLoginGump*>(g_GumpManager->loginGump.Get())->rows[0],
                  road.character.name);
        RequestEnterWorld(road.character.name.c_str(), road.character.password.c_str(), 0);
        NoteMessageBoxes();
        ASSERT_TRUE(PollClientUntil([] {
            NoteMessageBoxes();
            return g_LoginFlow.inGame != 0;
        }));
    }
};

TEST_F(LoginRoadTest, RelayToAGameServerOnANewConnectionSeededWithTheKey) {
    ScriptedPeer game;
    LoginRoad road;
    road.gamePort = game.Port();
    ScriptedPeer login;
    ScriptLoginServer(login, road);
    ScriptGameServer(game, road);
    login.Start();
    game.Start();
    LoginServerAt(login.Port());
    CConnection* loginConnection = g_App->connection;
    const uint32_t ownAddress = loginConnection->localAddress;

    LogInAndPickTheServer(road);
    PlayTheCharacter(road);

    EXPECT_EQ(login.Finish(), "");
    EXPECT_EQ(game.Finish(), "");
    EXPECT_EQ(login.Seeds(), std::vector<uint32_t>{ownAddress})
        << "a run's first seed is the machine's own address";
    EXPECT_EQ(game.Seeds(), std::vector<uint32_t>{road.relayKey});
    EXPECT_NE(g_App->connection, loginConnection);
    EXPECT_EQ(g_LoginFlow.keptLoginConnection, nullptr) << "deleted on entering the world";
    EXPECT_EQ(g_App->playerSerial, road.place.serial);
    EXPECT_EQ(g_WorldEnteredFlag, 1u);
    EXPECT_EQ(g_GameServerFlag, 1u);
    EXPECT_EQ(g_App->nextLoginKey, road.nextKey);
    EXPECT_EQ(ShownMessages().messages,
              (std::vector<std::string>{"Verifying Account... ", "Connecting... ",
                                        "Entering Eldmere... "}));
    EXPECT_EQ(g_WorldRecord.calls.back(), "restoreDesktop 0");
}

TEST_F(LoginRoadTest, RelayToTheMachinesOwnAddressGoesOnOnTheSameConnection) {
    SetMachineAddress(ScriptedPeer::Address());
    LoginRoad road;
    ScriptedPeer server;
    road.gamePort = server.Port();
    ScriptLoginServer(server, road, true);
    server.Start();
    LoginServerAt(server.Port());
    CConnection* only = g_App->connection;

    LogInAndPickTheServer(road);
    PlayTheCharacter(road);

    EXPECT_EQ(server.Finish(), "");
    EXPECT_EQ(server.Seeds().size(), 1u) << "no new seed";
    EXPECT_EQ(g_App->connection, only);
    EXPECT_EQ(g_WorldEnteredFlag, 1u);
    EXPECT_EQ(g_LoginFlow.relayed, 1);
}

}  // namespace
