// Builders of the movement, action and state messages.
#include "net/BuildCheck.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "net/ProtocolConstants.h"

namespace {

// The many messages that carry one serial and nothing else.
void BuildSerialMsg(uint8_t* msg, uint8_t id, uint32_t serial) {
    // StartMsg has to come first: the Put calls append at the write position, and the closing
    // check takes the id from msg[0].
    StartMsg(msg, id);
    PutMsgU32(msg, serial);
    // This builder suits an id only if its table length is the head plus 4 bytes; any other length
    // calls the failure hook.
    CheckFixedMsgLength(msg);
}

void BuildByteMsg(uint8_t* msg, uint8_t id, uint8_t value) {
    StartMsg(msg, id);
    PutMsgU8(msg, value);
    CheckFixedMsgLength(msg);
}

}  // namespace

// Direction and sequence go out as given; the caller keeps the sequence going.
void CProtocol::BuildMsgWalkRequest(uint8_t* msg, uint8_t direction, uint8_t sequence) {
    StartMsg(msg, MsgWalkRequest);
    PutMsgU8(msg, direction);
    PutMsgU8(msg, sequence);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgMoveAck(uint8_t* msg) {
    // The one payload byte is fixed at 0.
    BuildByteMsg(msg, MsgMoveAck, 0);
}

void CProtocol::BuildMsgAttackRequest(uint8_t* msg, uint32_t serial) {
    BuildSerialMsg(msg, MsgAttackRequest, serial);
}

void CProtocol::BuildMsgUse(uint8_t* msg, uint32_t serial) {
    BuildSerialMsg(msg, MsgUse, serial);
}

// The amount is not limited here, so the caller has to keep it within what the item holds.
void CProtocol::BuildMsgPickUp(uint8_t* msg, uint32_t serial, uint16_t amount) {
    StartMsg(msg, MsgPickUp);
    PutMsgU32(msg, serial);
    PutMsgU16(msg, amount);
    CheckFixedMsgLength(msg);
}

// The payload is 4 + 2 + 2 + 1 + 4 = 13 bytes. A field added or widened here needs the table
// length changed with it.
void CProtocol::BuildMsgDrop(uint8_t* msg, uint32_t serial, uint16_t x, uint16_t y, int8_t z,
                             uint32_t container) {
    StartMsg(msg, MsgDrop);
    PutMsgU32(msg, serial);
    PutMsgU16(msg, x);
    PutMsgU16(msg, y);
    // The signed z travels as its two's-complement byte: -5 goes out as 0xFB.
    PutMsgU8(msg, static_cast<uint8_t>(z));
    PutMsgU32(msg, container);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgClick(uint8_t* msg, uint32_t serial) {
    BuildSerialMsg(msg, MsgClick, serial);
}

// The layer stands between two serials of equal width. The length check would not notice item and
// mobile swapped, so callers must mind the order.
void CProtocol::BuildMsgWearItem(uint8_t* msg, uint32_t item, uint8_t layer, uint32_t mobile) {
    StartMsg(msg, MsgWearItem);
    PutMsgU32(msg, item);
    PutMsgU8(msg, layer);
    PutMsgU32(msg, mobile);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgMobileQuery(uint8_t* msg, uint8_t type, uint32_t serial) {
    StartMsg(msg, MsgMobileQuery);
    // This word precedes the type on the wire, and its 4 bytes count towards the table length.
    PutMsgU32(msg, protocol::kHeadWord);
    PutMsgU8(msg, type);
    PutMsgU32(msg, serial);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgGroup(uint8_t* msg, uint32_t first, uint32_t second) {
    StartMsg(msg, MsgGroup);
    PutMsgU32(msg, first);
    PutMsgU32(msg, second);
    CheckFixedMsgLength(msg);
}

// Four single bytes in parameter order; the length check sees their number, not which is which.
void CProtocol::BuildMsgWarMode(uint8_t* msg, uint8_t warFlag, uint8_t style0, uint8_t style1,
                                uint8_t style2) {
    StartMsg(msg, MsgWarMode);
    PutMsgU8(msg, warFlag);
    PutMsgU8(msg, style0);
    PutMsgU8(msg, style1);
    PutMsgU8(msg, style2);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgDeathMenu(uint8_t* msg, uint8_t choice) {
    BuildByteMsg(msg, MsgDeathMenu, choice);
}

void CProtocol::BuildMsgPing(uint8_t* msg, uint8_t value) {
    BuildByteMsg(msg, MsgPing, value);
}
