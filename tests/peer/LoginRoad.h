#pragma once
// The login road as a login server and a game server play it: account login, the character
// list with the servers, the server choice, the relay with a key, then on the game server (a
// new connection seeded with the key, or the same one) the game login, the character list, the
// play request, the entry into the world and the login's end.
#include <cstdint>
#include <string>

#include "peer/LoginMessages.h"
#include "peer/ScriptedPeer.h"

struct LoginRoad {
    std::string account = "wren", password = "sesame";
    uint8_t accountKey = 0x17;  // the key byte the account login carries
    uint8_t nextKey = 0x2A;     // the login server's next login key
    PeerServer server = {5, "Ashford"};
    uint32_t relayAddress = ScriptedPeer::Address();
    uint16_t gamePort = 0;
    uint32_t relayKey = 0x5EED1234;
    PeerCharacter character = {"Ash", "one"};  // in slot 0
    PeerPlace place = {0x00000ABC, 0x190, 1500, 1620, 5, 2, 0, {0, 0, 6144, 4096}};
};

// The exact MsgAccountLogin and MsgGameLogin of the road.
PeerBytes AccountLoginMsg(const LoginRoad& road);
PeerBytes GameLoginMsg(const LoginRoad& road);

// The login server's part, up to the relay and the program closing the connection. With
// sameConnection the game server's part follows on this connection.
void ScriptLoginServer(ScriptedPeer& peer, const LoginRoad& road, bool sameConnection = false);
// The game server's part; accept takes a new connection first.
void ScriptGameServer(ScriptedPeer& peer, const LoginRoad& road, bool accept = true);
