/*
 * Compares the bytes that the builders of action messages put on the wire with bytes spelled out
 * by hand. Each row of the table goes through ExpectLayouts, which builds the message in a fresh
 * buffer, sends it on the test connection and reads the send buffer. Numbers wider than a byte go
 * out high byte first, whatever the byte order of the machine.
 */
#include "net/BuildTestSupport.h"
#include "net/CProtocol.h"

namespace {

// Adds nothing to BuildTest except a suite name of its own.
class BuildActionMsgs : public BuildTest {};

TEST_F(BuildActionMsgs, LayoutsAreExact) {
    // Arguments are chosen so that each byte's place shows: serial 0x11223344 must come out as 11
    // 22 33 44. The height -5 goes out as one byte, 0xFB (256 - 5), and a drop on the ground has
    // 0xFFFFFFFF in place of a container. In the drop into a container, 60 and 70 become 00 3C and
    // 00 46.
    const LayoutCase cases[] = {
        {"running walk request", [](uint8_t* m) { CProtocol::BuildMsgWalkRequest(m, 0x83, 7); },
         Bytes{0x02, 0x83, 0x07}},
        {"move acknowledgement", [](uint8_t* m) { CProtocol::BuildMsgMoveAck(m); },
         Bytes{0x22, 0x00}},
        {"attack", [](uint8_t* m) { CProtocol::BuildMsgAttackRequest(m, 0x00001234); },
         Bytes{0x05, 0x00, 0x00, 0x12, 0x34}},
        {"use with bit 31 set", [](uint8_t* m) { CProtocol::BuildMsgUse(m, 0x80000005); },
         Bytes{0x06, 0x80, 0x00, 0x00, 0x05}},
        {"pick up", [](uint8_t* m) { CProtocol::BuildMsgPickUp(m, 0x40000001, 5); },
         Bytes{0x07, 0x40, 0x00, 0x00, 0x01, 0x00, 0x05}},
        {"drop on the ground below zero",
         [](uint8_t* m) { CProtocol::BuildMsgDrop(m, 0x40000001, 0x0102, 0x0304, -5, 0xFFFFFFFF); },
         Bytes{0x08, 0x40, 0x00, 0x00, 0x01, 0x01, 0x02, 0x03, 0x04, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"drop into a container",
         [](uint8_t* m) { CProtocol::BuildMsgDrop(m, 7, 60, 70, 0, 0x40000009); },
         Bytes{0x08, 0x00, 0x00, 0x00, 0x07, 0x00, 0x3C, 0x00, 0x46, 0x00, 0x40, 0x00, 0x00, 0x09}},
        {"click", [](uint8_t* m) { CProtocol::BuildMsgClick(m, 0x11223344); },
         Bytes{0x09, 0x11, 0x22, 0x33, 0x44}},
        {"wear item", [](uint8_t* m) { CProtocol::BuildMsgWearItem(m, 0x40000002, 0x15, 7); },
         Bytes{0x13, 0x40, 0x00, 0x00, 0x02, 0x15, 0x00, 0x00, 0x00, 0x07}},
        {"status query behind the head word",
         [](uint8_t* m) { CProtocol::BuildMsgMobileQuery(m, 4, 0x99); },
         Bytes{0x34, 0x56, 0x45, 0x4C, 0x44, 0x04, 0x00, 0x00, 0x00, 0x99}},
        {"group", [](uint8_t* m) { CProtocol::BuildMsgGroup(m, 1, 2); },
         Bytes{0x39, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}},
        {"war mode with the fighting style",
         [](uint8_t* m) { CProtocol::BuildMsgWarMode(m, 1, 4, 0, 2); },
         Bytes{0x72, 0x01, 0x04, 0x00, 0x02}},
        {"death menu", [](uint8_t* m) { CProtocol::BuildMsgDeathMenu(m, 2); }, Bytes{0x2C, 0x02}},
        {"keep-alive", [](uint8_t* m) { CProtocol::BuildMsgPing(m, 0); }, Bytes{0x73, 0x00}},
    };
    // A mismatch is reported under the row's name and the remaining rows still run.
    ExpectLayouts(cases);
}

}  // namespace
