/*
 * Finds a message's body start and total length from its id, with length 0 for an unknown id.
 */
#include "net/MsgTable.h"

#include <cstring>

int32_t MsgBodyOffset(const uint8_t* msg) {
    return MsgIsVariable(msg[0]) ? 3 : 1;
}

int32_t MsgLength(const uint8_t* msg) {
    if (!MsgIdKnown(msg[0])) return 0;
    if (!MsgIsVariable(msg[0])) return MsgTable[msg[0]].length;
    uint16_t length;
    std::memcpy(&length, msg + 1, sizeof length);
    return length;
}
