#pragma once
// The login and game servers' messages of the login road, built byte by byte in their wire
// layout, for the scripted peer, the handlers' tests and the demo server.
#include <cstdint>
#include <string>
#include <vector>

using PeerBytes = std::vector<uint8_t>;

struct PeerCharacter {
    std::string name, password;
};

struct PeerServer {
    uint8_t id;
    std::string name;
};

struct PeerCity {
    uint8_t index;
    std::string city, place;
};

struct PeerCharacterList {
    uint8_t loginKey = 0;
    PeerCharacter characters[5];
    std::vector<PeerServer> servers;
    std::vector<PeerCity> cities;
};

// MsgCharacterList (0x81), its length field set.
PeerBytes CharacterListMsg(const PeerCharacterList& list);
// MsgCharacterListUpdate (0x86).
PeerBytes CharacterListUpdateMsg(const PeerCharacter (&characters)[5]);
// MsgRelayToGameServer (0x8C): address in host order.
PeerBytes RelayMsg(uint32_t address, uint16_t port, uint32_t key);
struct PeerPlace {
    uint32_t serial;
    uint16_t body, x, y, z;
    uint8_t direction, map;
    uint16_t bounds[4];
};
// MsgEnterWorld (0x1B).
PeerBytes EnterWorldMsg(const PeerPlace& place);

// Appends a big-endian number, or a text in a zero-padded field of size bytes.
void PutBE(PeerBytes& bytes, uint32_t value, int size);
void PutField(PeerBytes& bytes, const std::string& text, size_t size);
// The text in a field of size bytes, cut to size - 1 so that a zero always ends it.
void PutCutField(PeerBytes& bytes, const std::string& text, size_t size);
// Writes a variable-length message's total length into bytes 1-2.
void PutLength(PeerBytes& bytes);
