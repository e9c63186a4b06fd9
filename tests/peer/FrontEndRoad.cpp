/*
 * Queues the two servers' halves of the front-end login as steps on scripted peers; nothing runs
 * until each peer is started. Both halves must get the same road, because the relay key the first
 * sends is the one the second expects back.
 */
#include "peer/FrontEndRoad.h"

void ScriptFrontEndLoginServer(ScriptedPeer& peer, const FrontEndRoad& road) {
    PeerCharacterList list;
    list.loginKey = road.nextKey;
    list.servers = {road.server};
    list.cities = road.cities;
    peer.Accept()
        .ExpectBytes(AccountLoginMsg(road))
        .Send(CharacterListMsg(list))
        .Expect(0xA4)
        .ExpectBytes({0xA0, 0x00, road.server.id})
        .Send(RelayMsg(road.relayAddress, road.gamePort, road.relayKey))
        .ExpectClose();
}

void ScriptFrontEndGameServer(ScriptedPeer& peer, const FrontEndRoad& road, PeerBytes request) {
    PeerCharacterList list;
    // Servers, cities and the login key keep their empty defaults, so this list carries only the
    // characters.
    for (int slot = 0; slot < 5; ++slot) list.characters[slot] = road.characters[slot];
    peer.Accept()
        .ExpectBytes(GameLoginMsg(road))
        .Send(CharacterListMsg(list))
        .ExpectBytes(std::move(request))
        .Send(EnterWorldMsg(road.place))
        .Send({0x55});
}
