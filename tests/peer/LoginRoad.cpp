/*
 * Turns one LoginRoad into both the exact bytes a server expects and the replies it sends, so a
 * test changes a value in one place. The script functions only queue steps, and their order is the
 * order the program must follow.
 */
#include "peer/LoginRoad.h"

PeerBytes AccountLoginMsg(const LoginRoad& road) {
    PeerBytes bytes = {0x80};
    PutField(bytes, road.account, 30);
    PutField(bytes, road.password, 30);
    bytes.push_back(road.accountKey);
    return bytes;
}

PeerBytes GameLoginMsg(const LoginRoad& road) {
    PeerBytes bytes = {0x91};
    PutBE(bytes, road.relayKey, 4);
    PutField(bytes, road.account, 30);
    PutField(bytes, road.password, 30);
    return bytes;
}

void ScriptLoginServer(ScriptedPeer& peer, const LoginRoad& road, bool sameConnection) {
    PeerCharacterList list;
    list.loginKey = road.nextKey;
    list.servers = {road.server};
    peer.Accept()
        .ExpectBytes(AccountLoginMsg(road))
        .Send(CharacterListMsg(list))
        .Expect(0xA4)
        .ExpectBytes({0xA0, 0x00, road.server.id})
        .Send(RelayMsg(road.relayAddress, road.gamePort, road.relayKey));
    // No close is expected on a shared connection, and accept is false because an Accept step
    // would drop the connection in use and wait for another.
    if (sameConnection) return ScriptGameServer(peer, road, false);
    peer.ExpectClose();
}

void ScriptGameServer(ScriptedPeer& peer, const LoginRoad& road, bool accept) {
    PeerCharacterList list;
    list.characters[0] = road.character;
    if (accept) peer.Accept();
    peer.ExpectBytes(GameLoginMsg(road))
        .Send(CharacterListMsg(list))
        .Expect(0x5D)
        .Send(EnterWorldMsg(road.place))
        .Send({0x55})
        .Send({0x73, 0x00});  // the world's traffic follows; a keep-alive stands for it
}
