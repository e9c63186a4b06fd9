#pragma once
// The game server's world messages, built byte by byte in their wire layout: objects on the
// ground, mobiles and what they wear, mobile and player updates, container contents, the walk
// answers and speech. Shared by the integration tests and the demo server.
#include <cstdint>
#include <string>
#include <vector>

#include "peer/LoginMessages.h"

// An object on the ground (MsgObjectInfo, 0x1A). The optional fields go on the wire only when
// they differ from what their absence means (frame offset 0, amount 1, direction 0, hue 0,
// status 0), or when every optional field is forced.
struct PeerObject {
    uint32_t serial;
    uint16_t graphic;
    uint16_t x, y;
    int8_t z = 0;
    uint8_t frameOffset = 0;
    uint16_t amount = 1;
    uint8_t direction = 0;
    uint16_t hue = 0;
    uint8_t status = 0;
    bool allFields = false;
};
PeerBytes ObjectInfoMsg(const PeerObject& object);

struct PeerWorn {
    uint32_t serial;
    uint16_t graphic;
    uint8_t layer;
    uint16_t hue = 0;  // sent only when not 0
};
struct PeerMobile {
    uint32_t serial;
    uint16_t body;
    uint16_t x, y;
    int8_t z = 0;
    uint8_t direction = 0;
    uint16_t hue = 0;
    uint8_t status = 0;
    std::vector<PeerWorn> worn;
};
// MsgMobileInfo (0x78): the mobile and the items it wears, ended by a zero serial.
PeerBytes MobileInfoMsg(const PeerMobile& mobile);
// MsgMobileUpdate (0x77): a mobile's new place, body, hue and status.
PeerBytes MobileUpdateMsg(const PeerMobile& mobile);
// MsgPlayerUpdate (0x20): the player's own place on the given map.
PeerBytes PlayerUpdateMsg(const PeerMobile& player, uint16_t map = 0);

struct PeerContained {
    uint32_t serial;
    uint16_t graphic;
    uint16_t amount;
    uint16_t x, y;  // inside the container's picture
    uint32_t container;
    uint16_t hue = 0;
    uint8_t frameOffset = 0;
};
// MsgContainerContents (0x3C): a count, then one 19-byte record per item.
PeerBytes ContainerContentsMsg(const std::vector<PeerContained>& items);
// MsgDeleteObject (0x1D).
PeerBytes DeleteObjectMsg(uint32_t serial);

// MsgMoveAck (0x22) for a walk request's sequence byte.
PeerBytes MoveAckMsg(uint8_t sequence);
// MsgMoveReject (0x21): the sequence refused and where the player stands instead.
PeerBytes MoveRejectMsg(uint8_t sequence, uint16_t x, uint16_t y, uint8_t direction, int8_t z);

struct PeerSpeech {
    uint32_t serial;  // 0xFFFFFFFF: the system
    uint16_t graphic = 0;
    uint8_t type = 0;
    uint16_t hue = 0;
    uint16_t font = 3;
    std::string name, text;
};
// MsgSpeech (0x1C): the speaker's name in 30 bytes, then the text and its zero.
PeerBytes SpeechMsg(const PeerSpeech& speech);
// MsgGlobalLight (0x4F).
PeerBytes GlobalLightMsg(uint8_t level);

// What the program's MsgSpeechRequest (0x03) carries.
struct PeerSpeechRequest {
    uint8_t mode = 0;
    uint16_t hue = 0, font = 0;
    std::string text;
};
// MsgSpeechRequest as the program builds it, for a script to expect.
PeerBytes SpeechRequestMsg(const PeerSpeechRequest& request);
// Reads a whole MsgSpeechRequest; false when it is not one or is cut short. The text runs to
// its zero or to the end of the message.
bool ReadSpeechRequest(const PeerBytes& message, PeerSpeechRequest& out);
