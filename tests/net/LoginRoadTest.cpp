// The whole login road over loopback with the scrambler on, against a scripted login server
// and game server.
#include "net/LoginRoadDriver.h"

namespace {

using LoginRoadTest = LoginRoadDriver;

// Runs the road with a separate peer for each server. The game peer is made first because its port
// has to be in road before the login server is scripted with it, and both peers are started before
// the client makes its first connection.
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
    // The address is copied now because the login connection is deleted once the world is entered;
    // after that loginConnection is only compared, never followed.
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
    EXPECT_EQ(g_GumpManager->acctLoginGump, nullptr) << "the login completed: the front end closed";
}

// One peer plays both servers here, so the road's game port is the port the client is already
// connected to. Setting the machine address to the peer's address makes the relay point at the
// machine itself; TearDown sets it back to 0.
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
