/*
 * Builds five outgoing messages as byte vectors. Each function starts from the id byte and appends
 * the fields in wire order, PutBE taking the width in bytes, so the order of the calls is the
 * layout and moving one shifts every field after it.
 */
#include "demo-server/MagicMessages.h"

#include "peer/LoginMessages.h"

PeerBytes GraphicEffectMsg(const PeerEffect& e) {
    PeerBytes m{0x70, e.type};
    PutBE(m, e.source, 4);
    PutBE(m, e.target, 4);
    PutBE(m, e.art, 2);
    PutBE(m, e.sourceX, 2);
    PutBE(m, e.sourceY, 2);
    m.push_back(static_cast<uint8_t>(e.sourceZ));
    PutBE(m, e.targetX, 2);
    PutBE(m, e.targetY, 2);
    m.push_back(static_cast<uint8_t>(e.targetZ));
    m.insert(m.end(), {e.speed, e.duration, 0, 0, 0, static_cast<uint8_t>(e.explode ? 1 : 0)});
    return m;
}

PeerBytes PlaySoundMsg(uint16_t sound, uint16_t x, uint16_t y, int8_t z) {
    PeerBytes m{0x54, 1};
    PutBE(m, sound, 2);
    PutBE(m, 0, 2);
    PutBE(m, x, 2);
    PutBE(m, y, 2);
    // The cast sign-extends the height into two bytes: -5 goes out as FF FB.
    PutBE(m, static_cast<uint16_t>(z), 2);
    return m;
}

PeerBytes TargetRequestMsg(uint8_t type, uint32_t targetId) {
    PeerBytes m{0x6C, type};
    PutBE(m, targetId, 4);
    // Zeros fill the rest of the fixed 18 bytes.
    m.resize(18, 0);
    return m;
}

PeerBytes OpenCourseMapMsg(const PeerCourseMap& map) {
    PeerBytes m{0x90};
    PutBE(m, map.serial, 4);
    for (uint16_t v : {map.art, map.x1, map.y1, map.x2, map.y2, map.width, map.height})
        PutBE(m, v, 2);
    return m;
}

PeerBytes MapPlotMsg(uint32_t map, uint8_t command, uint8_t pin, uint16_t x, uint16_t y) {
    PeerBytes m{0x56};
    PutBE(m, map, 4);
    m.insert(m.end(), {command, pin});
    PutBE(m, x, 2);
    PutBE(m, y, 2);
    return m;
}
