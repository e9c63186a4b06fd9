#pragma once
// The login road as the front-end screens walk it: the login server's list carries starting
// cities beside its servers, and the game server, after its character list, waits for the one
// request the screens end with (a play or a creation) and answers it with the entry into the
// world and the login's end.
#include <vector>

#include "peer/LoginRoad.h"

struct FrontEndRoad : LoginRoad {
    std::vector<PeerCity> cities;
    PeerCharacter characters[5];  // the account's characters on the game server
};

// The login server's part: the account login, the list with servers and cities, the machine
// description, the server choice, the relay and the program closing the connection.
void ScriptFrontEndLoginServer(ScriptedPeer& peer, const FrontEndRoad& road);
// The game server's part on a new connection: the game login, the character list, then
// exactly request, answered by the world entry and the end of the login.
void ScriptFrontEndGameServer(ScriptedPeer& peer, const FrontEndRoad& road, PeerBytes request);
