/*
 * Compares the write position of a finished fixed-length message with its table length and reports
 * a difference through a replaceable function pointer.
 */
#include "net/BuildCheck.h"

#include <cassert>

#include "net/MsgTable.h"
#include "net/MsgWriter.h"

namespace {

// With NDEBUG the assert vanishes and leaves the parameters unused, hence the attributes.
void AssertSameLength([[maybe_unused]] uint8_t id, [[maybe_unused]] uint16_t written,
                      [[maybe_unused]] uint16_t expected) {
    assert(written == expected && "a fixed-length builder wrote other than its table length");
}

}  // namespace

BuildCheckFailure g_BuildCheckFailure = AssertSameLength;

void ResetBuildCheckFailure() {
    g_BuildCheckFailure = AssertSameLength;
}

void CheckFixedMsgLength(const uint8_t* msg) {
    uint16_t expected = MsgTable[msg[0]].length;
    uint16_t written = GetMsgWriteCursor(msg);
    if (written != expected) g_BuildCheckFailure(msg[0], written, expected);
}
