/*
 * Builds messages as byte vectors and hands them back by value, leaving it to the caller to queue
 * them. A builder starts with the message number and appends the fields in wire order, so
 * reordering the calls changes the layout. BE goes the other way and reads numbers out of received
 * bytes, while Contained and OnGround turn a world item into the records that messages carry.
 */
#include "demo-server/DemoMessages.h"

uint32_t BE(const PeerBytes& m, size_t at, int size) {
    // Bytes 0x12 0x34 read with size 2 give 0x1234; if the second is missing, the result is
    // 0x1200. A size above 4 would shift the leading bytes out.
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | (at + i < m.size() ? m[at + i] : 0);
    return value;
}

PeerBytes SystemLineMsg(const std::string& text) {
    return SpeechMsg({0xFFFFFFFF, 0, 0, 0, 3, "System", text});
}

PeerBytes EquipItemMsg(uint32_t item, uint16_t graphic, uint8_t layer, uint32_t mobile,
                       uint16_t hue) {
    PeerBytes m{0x2E};
    PutBE(m, item, 4);
    PutBE(m, graphic, 2);
    m.push_back(0);
    m.push_back(layer);
    PutBE(m, mobile, 4);
    PutBE(m, hue, 2);
    return m;
}

PeerBytes OpenGumpMsg(uint32_t serial, uint16_t gump) {
    PeerBytes m{0x24};
    PutBE(m, serial, 4);
    PutBE(m, gump, 2);
    return m;
}

PeerBytes OpenPaperdollMsg(uint32_t serial, const std::string& title) {
    PeerBytes m{0x88};
    PutBE(m, serial, 4);
    PutCutField(m, title, 60);
    m.push_back(0);
    return m;
}

PeerBytes ContainerAddItemMsg(const PeerContained& item) {
    // The same record as one of a contents message, after its five-byte head.
    PeerBytes m = ContainerContentsMsg({item});
    // Drops the four bytes between the message number and the record; the number's own byte stays
    // and is overwritten next.
    m.erase(m.begin() + 1, m.begin() + 5);
    m[0] = 0x25;
    return m;
}

PeerBytes StatusRecordMsg(const PeerStatus& s) {
    // The two zeros hold the place of the total length, filled in once all fields are appended.
    PeerBytes m{0x11, 0, 0};
    PutBE(m, s.serial, 4);
    PutCutField(m, s.name, 30);
    PutBE(m, s.hits, 2);
    PutBE(m, s.hitsMax, 2);
    m.push_back(0);  // no renaming
    m.push_back(1);  // extended
    m.push_back(0);  // gender
    for (uint16_t v :
         {s.strength, s.dexterity, s.intelligence, s.mana, s.manaMax, s.stamina, s.staminaMax})
        PutBE(m, v, 2);
    PutBE(m, s.money, 4);
    PutBE(m, s.armour, 2);
    PutBE(m, s.weight, 2);
    m[1] = static_cast<uint8_t>(m.size() >> 8);
    m[2] = static_cast<uint8_t>(m.size());
    return m;
}

PeerBytes PickUpRejectMsg(uint8_t reason) {
    return {0x27, reason};
}

PeerBytes PickUpDoneMsg() {
    return {0x29};
}

PeerBytes BuyPriceListMsg(uint32_t container, const std::vector<PeerPrice>& prices) {
    PeerBytes m{0x74, 0, 0};
    PutBE(m, container, 4);
    // The count is a single byte, so callers must pass at most 255 prices for it to match the
    // records that follow.
    m.push_back(static_cast<uint8_t>(prices.size()));
    for (const PeerPrice& p : prices) {
        PutBE(m, p.price, 4);
        // The text's last byte is its zero.
        const size_t n = std::min<size_t>(p.name.size(), 254);
        // The length includes the closing zero: "lamp" is sent as 5. A name of 300 characters is
        // cut to 254, giving 255, the most this byte can hold.
        m.push_back(static_cast<uint8_t>(n + 1));
        PutCutField(m, p.name, n + 1);
    }
    m[1] = static_cast<uint8_t>(m.size() >> 8);
    m[2] = static_cast<uint8_t>(m.size());
    return m;
}

PeerBytes BuyResultMsg(uint32_t vendor, uint8_t result) {
    // The length is known beforehand: one byte of number, two of length, four of serial and one of
    // result make 8.
    PeerBytes m{0x3B, 0, 8};
    PutBE(m, vendor, 4);
    m.push_back(result);
    return m;
}

// A carried item as a container's contents tell it, and as the ground shows it.
PeerContained Contained(const demoworld::Item& item) {
    // These values are matched by position, so their order must follow the fields of
    // PeerContained.
    return {item.serial,
            item.graphic,
            item.amount,
            static_cast<uint16_t>(item.x),
            static_cast<uint16_t>(item.y),
            item.container,
            item.hue};
}
PeerObject OnGround(const demoworld::Item& item) {
    PeerObject object{item.serial, item.graphic, static_cast<uint16_t>(item.x),
                      static_cast<uint16_t>(item.y), item.z};
    // Amount and hue are set by name, after the positional values end at z. The container is not
    // passed on.
    object.amount = item.amount;
    object.hue = item.hue;
    return object;
}
