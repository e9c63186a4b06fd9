#pragma once
// The game server's messages that only the demo server sends, built byte by byte in their wire
// layout: worn items, container and paperdoll windows, an item put into a container, the
// status record and the answers to a pick-up.
#include <cstdint>
#include <string>
#include <vector>

#include "demoworld/DemoWorld.h"
#include "peer/WorldMessages.h"

// The big-endian number of size bytes at the offset; bytes past the end read as 0.
uint32_t BE(const PeerBytes& m, size_t at, int size);

// MsgSpeech (0x1C) of a system line: no speaker, hue 0, font 3.
PeerBytes SystemLineMsg(const std::string& text);
// MsgEquipItem (0x2E): the item worn by the mobile on the layer.
PeerBytes EquipItemMsg(uint32_t item, uint16_t graphic, uint8_t layer, uint32_t mobile,
                       uint16_t hue);
// MsgOpenGump (0x24): the window of gump art id for the object.
PeerBytes OpenGumpMsg(uint32_t serial, uint16_t gump);
// MsgOpenPaperdoll (0x88): the title in 60 bytes (cut to 59 and a zero), war flag 0.
PeerBytes OpenPaperdollMsg(uint32_t serial, const std::string& title);
// MsgContainerAddItem (0x25): one item put into a container.
PeerBytes ContainerAddItemMsg(const PeerContained& item);
// A carried item as a container's contents tell it, and as the ground shows it.
PeerContained Contained(const demoworld::Item& item);
PeerObject OnGround(const demoworld::Item& item);

struct PeerStatus {
    uint32_t serial;
    std::string name;  // cut to 29 characters and a zero
    uint16_t hits, hitsMax;
    uint16_t strength, dexterity, intelligence;
    uint16_t stamina, staminaMax, mana, manaMax;
    uint32_t money;
    uint16_t armour, weight;
};
// MsgStatusRecord (0x11), with the extended fields; renaming not allowed.
PeerBytes StatusRecordMsg(const PeerStatus& status);
// MsgPickUpReject (0x27) with the reason, and MsgPickUpDone (0x29).
PeerBytes PickUpRejectMsg(uint8_t reason);
PeerBytes PickUpDoneMsg();

struct PeerPrice {
    uint32_t price;
    std::string name;
};
// MsgBuyPriceList (0x74): the names and prices of a vendor container's contents, in order.
PeerBytes BuyPriceListMsg(uint32_t container, const std::vector<PeerPrice>& prices);
// MsgBuyItems (0x3B) from the server: 0 closes the shop, 1 lets the player go on.
PeerBytes BuyResultMsg(uint32_t vendor, uint8_t result);
