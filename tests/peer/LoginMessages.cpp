/*
 * Builds messages by appending fields in wire order to a byte vector. The small Put helpers do the
 * encoding, and a variable-length message starts with two placeholder bytes after its id, which
 * PutLength fills once the rest is in place.
 */
#include "peer/LoginMessages.h"

void PutBE(PeerBytes& bytes, uint32_t value, int size) {
    // Starts at the highest byte: 1500 (0x05DC) with size 2 shifts by 8, then 0, and appends 05
    // DC.
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void PutField(PeerBytes& bytes, const std::string& text, size_t size) {
    // A text of size bytes or more fills the field and leaves no terminating zero; PutCutField is
    // for readers that need one.
    for (size_t i = 0; i < size; ++i) bytes.push_back(i < text.size() ? text[i] : 0);
}

void PutCutField(PeerBytes& bytes, const std::string& text, size_t size) {
    PutField(bytes, text.substr(0, size - 1), size);
}

// Must come last, since the total counts the id and the length bytes too: the 304 bytes of a
// character list update give 01 30.
void PutLength(PeerBytes& bytes) {
    bytes[1] = static_cast<uint8_t>(bytes.size() >> 8);
    bytes[2] = static_cast<uint8_t>(bytes.size());
}

namespace {

void PutCharacters(PeerBytes& bytes, const PeerCharacter (&characters)[5]) {
    for (const PeerCharacter& c : characters) {
        PutField(bytes, c.name, 30);
        PutField(bytes, c.password, 30);
    }
}

}  // namespace

PeerBytes CharacterListMsg(const PeerCharacterList& list) {
    PeerBytes bytes = {0x81, 0, 0, 0, list.loginKey};
    PutCharacters(bytes, list.characters);
    // The count travels in one byte, so a list can announce at most 255 entries.
    bytes.push_back(static_cast<uint8_t>(list.servers.size()));
    for (const PeerServer& s : list.servers) {
        bytes.push_back(s.id);
        PutField(bytes, s.name, 16);
    }
    bytes.push_back(static_cast<uint8_t>(list.cities.size()));
    for (const PeerCity& c : list.cities) {
        bytes.push_back(c.index);
        PutField(bytes, c.city, 31);
        PutField(bytes, c.place, 31);
    }
    PutLength(bytes);
    return bytes;
}

PeerBytes CharacterListUpdateMsg(const PeerCharacter (&characters)[5]) {
    PeerBytes bytes = {0x86, 0, 0, 0};
    PutCharacters(bytes, characters);
    PutLength(bytes);
    return bytes;
}

PeerBytes RelayMsg(uint32_t address, uint16_t port, uint32_t key) {
    PeerBytes bytes = {0x8C};
    PutBE(bytes, address, 4);
    PutBE(bytes, port, 2);
    PutBE(bytes, key, 4);
    return bytes;
}

PeerBytes EnterWorldMsg(const PeerPlace& p) {
    PeerBytes bytes = {0x1B};
    PutBE(bytes, p.serial, 4);
    PutBE(bytes, 0, 4);
    PutBE(bytes, p.body, 2);
    PutBE(bytes, p.x, 2);
    PutBE(bytes, p.y, 2);
    PutBE(bytes, p.z, 2);
    bytes.push_back(p.direction);
    bytes.push_back(p.map);
    PutBE(bytes, 0, 4);
    for (uint16_t b : p.bounds) PutBE(bytes, b, 2);
    // The fields above take 31 bytes; the zeros added here bring the message to its fixed 37.
    bytes.resize(37, 0);
    return bytes;
}
