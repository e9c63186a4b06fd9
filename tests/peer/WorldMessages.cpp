/*
 * Each function builds one message by appending to a byte vector, so the order of the statements
 * is the wire layout and moving one changes the format. Numbers go in high byte first with their
 * width given to PutBE. Messages of variable size leave two bytes after the id for the length and
 * call PutLength last, when the size is final; the others have neither. The functions share no
 * state, and only ReadSpeechRequest works the other way, from bytes to fields.
 */
#include "peer/WorldMessages.h"

PeerBytes ObjectInfoMsg(const PeerObject& o) {
    // These five flags are settled first because each is used twice: as a marker in a high bit of
    // an earlier field and to decide whether its own field follows. For example, x 0x0064 with
    // direction 2 goes out as 0x8064, and the byte 2 follows y.
    const bool frame = o.allFields || o.frameOffset != 0;
    const bool amount = o.allFields || o.amount != 1;
    const bool direction = o.allFields || o.direction != 0;
    const bool hue = o.allFields || o.hue != 0;
    const bool status = o.allFields || o.status != 0;
    PeerBytes bytes = {0x1A, 0, 0};
    PutBE(bytes, o.serial | (amount ? 0x80000000u : 0), 4);
    PutBE(bytes, o.graphic | (frame ? 0x8000u : 0), 2);
    if (frame) bytes.push_back(o.frameOffset);
    if (amount) PutBE(bytes, o.amount, 2);
    PutBE(bytes, o.x | (direction ? 0x8000u : 0), 2);
    // Two markers share y, so only its low 14 bits can hold the coordinate; serial, graphic and x
    // each give up one bit.
    PutBE(bytes, o.y | (hue ? 0x8000u : 0) | (status ? 0x4000u : 0), 2);
    if (direction) bytes.push_back(o.direction);
    bytes.push_back(static_cast<uint8_t>(o.z));
    if (hue) PutBE(bytes, o.hue, 2);
    if (status) bytes.push_back(o.status);
    PutLength(bytes);
    return bytes;
}

namespace {

// The fields that the mobile's description and its update share, in their order.
void PutMobile(PeerBytes& bytes, const PeerMobile& m) {
    PutBE(bytes, m.serial, 4);
    PutBE(bytes, m.body, 2);
    PutBE(bytes, m.x, 2);
    PutBE(bytes, m.y, 2);
    bytes.push_back(static_cast<uint8_t>(m.z));
    bytes.push_back(m.direction);
    PutBE(bytes, m.hue, 2);
    bytes.push_back(m.status);
}

}  // namespace

PeerBytes MobileInfoMsg(const PeerMobile& m) {
    PeerBytes bytes = {0x78, 0, 0};
    PutMobile(bytes, m);
    for (const PeerWorn& w : m.worn) {
        PutBE(bytes, w.serial, 4);
        // The top bit of the graphic announces the hue, so an item takes 7 bytes without one and 9
        // with one.
        PutBE(bytes, w.graphic | (w.hue ? 0x8000u : 0), 2);
        bytes.push_back(w.layer);
        if (w.hue) PutBE(bytes, w.hue, 2);
    }
    // No count is sent, so this zero serial is the only end mark, and a worn item must not have
    // serial 0.
    PutBE(bytes, 0, 4);
    PutLength(bytes);
    return bytes;
}

PeerBytes MobileUpdateMsg(const PeerMobile& m) {
    PeerBytes bytes = {0x77};
    PutMobile(bytes, m);
    return bytes;
}

// Hue and status come before the place here, and direction before z, so PutMobile can't be used.
PeerBytes PlayerUpdateMsg(const PeerMobile& p, uint16_t map) {
    PeerBytes bytes = {0x20};
    PutBE(bytes, p.serial, 4);
    PutBE(bytes, p.body, 2);
    bytes.push_back(0);
    PutBE(bytes, p.hue, 2);
    bytes.push_back(p.status);
    PutBE(bytes, p.x, 2);
    PutBE(bytes, p.y, 2);
    PutBE(bytes, map, 2);
    bytes.push_back(p.direction);
    bytes.push_back(static_cast<uint8_t>(p.z));
    return bytes;
}

PeerBytes ContainerContentsMsg(const std::vector<PeerContained>& items) {
    PeerBytes bytes = {0x3C, 0, 0};
    // The count has 16 bits, so at most 65535 items fit; an empty list sends 0 and no records.
    PutBE(bytes, static_cast<uint32_t>(items.size()), 2);
    for (const PeerContained& i : items) {
        PutBE(bytes, i.serial, 4);
        PutBE(bytes, i.graphic, 2);
        bytes.push_back(i.frameOffset);
        PutBE(bytes, i.amount, 2);
        PutBE(bytes, i.x, 2);
        PutBE(bytes, i.y, 2);
        PutBE(bytes, i.container, 4);
        PutBE(bytes, i.hue, 2);
    }
    PutLength(bytes);
    return bytes;
}

PeerBytes DeleteObjectMsg(uint32_t serial) {
    PeerBytes bytes = {0x1D};
    PutBE(bytes, serial, 4);
    return bytes;
}

PeerBytes MoveAckMsg(uint8_t sequence) {
    return {0x22, sequence};
}

PeerBytes MoveRejectMsg(uint8_t sequence, uint16_t x, uint16_t y, uint8_t direction, int8_t z) {
    PeerBytes bytes = {0x21, sequence};
    PutBE(bytes, x, 2);
    PutBE(bytes, y, 2);
    bytes.push_back(direction);
    bytes.push_back(static_cast<uint8_t>(z));
    return bytes;
}

PeerBytes SpeechMsg(const PeerSpeech& s) {
    PeerBytes bytes = {0x1C, 0, 0};
    PutBE(bytes, s.serial, 4);
    PutBE(bytes, s.graphic, 2);
    bytes.push_back(s.type);
    PutBE(bytes, s.hue, 2);
    PutBE(bytes, s.font, 2);
    PutField(bytes, s.name, 30);
    // The extra byte is room for the closing zero: "hi" takes 3 bytes.
    PutField(bytes, s.text, s.text.size() + 1);
    PutLength(bytes);
    return bytes;
}

PeerBytes GlobalLightMsg(uint8_t level) {
    return {0x4F, level};
}

PeerBytes SpeechRequestMsg(const PeerSpeechRequest& r) {
    PeerBytes bytes = {0x03, 0, 0, r.mode};
    PutBE(bytes, r.hue, 2);
    PutBE(bytes, r.font, 2);
    PutField(bytes, r.text, r.text.size() + 1);
    PutLength(bytes);
    return bytes;
}

bool ReadSpeechRequest(const PeerBytes& m, PeerSpeechRequest& out) {
    constexpr size_t kTextAt = 8;
    // The size is tested first so that every fixed index up to 7 exists; on false, out is left
    // untouched.
    if (m.size() < kTextAt || m[0] != 0x03) return false;
    out.mode = m[3];
    out.hue = static_cast<uint16_t>((m[4] << 8) | m[5]);
    out.font = static_cast<uint16_t>((m[6] << 8) | m[7]);
    out.text.clear();
    for (size_t i = kTextAt; i < m.size() && m[i] != 0; ++i)
        out.text.push_back(static_cast<char>(m[i]));
    return true;
}
