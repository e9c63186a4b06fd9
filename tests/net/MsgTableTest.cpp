/*
 * Compares every row of the message table with the peer's separate copy, then tests what is built
 * on the table: the offset of a message's body and the builders. Fixed messages are written at one
 * shared cursor, MsgWriteCursor, so two of them cannot be built interleaved, while a variable
 * message carries its cursor in its own length field. StartMsg comes first, the PutMsg calls
 * append, and SendMsg queues the bytes, which the tests read back from the unscrambled sendBuffer.
 */
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "net/NetTestFixture.h"
#include "peer/PeerMessageTable.h"

namespace {

TEST(MsgTable, AgreesWithTheHandCopy) {
    for (int id = 0; id < 256; ++id) {
        int32_t expected = PeerMsgLength(static_cast<uint8_t>(id));
        // An id the peer has no row for must be unknown here too. The continue also keeps it from
        // indexing MsgTable, which may end before 255.
        if (expected == kPeerNoRow) {
            EXPECT_FALSE(MsgIdKnown(static_cast<uint8_t>(id))) << id;
            continue;
        }
        ASSERT_LT(id, kMsgTableRows);
        EXPECT_EQ(MsgTable[id].id, static_cast<uint32_t>(id));
        // A variable row holds 0x8000 in place of a byte count.
        uint16_t length = expected == kPeerVariable ? 0x8000 : static_cast<uint16_t>(expected);
        EXPECT_EQ(MsgTable[id].length, length) << std::hex << id;
    }
}

TEST(MsgTable, BodyStartsBehindTheHead) {
    struct Case {
        uint8_t id;
        int32_t offset;
    };
    // The body follows the id in a fixed message (1) and the id plus the two length bytes in a
    // variable one (3).
    const Case cases[] = {{0x00, 1}, {0x03, 3}, {0x1B, 1}, {0x1C, 3}, {0x9F, 3}, {0xA4, 1}};
    for (const Case& c : cases) {
        uint8_t msg[3] = {c.id, 0, 0};
        EXPECT_EQ(MsgBodyOffset(msg), c.offset) << int(c.id);
    }
}

class MsgWriting : public NetTest {};

TEST_F(MsgWriting, FixedMessageIsBuiltAtTheSharedCursorAndSentAtItsLength) {
    uint8_t msg[5] = {};
    StartMsg(msg, MsgAttackRequest);
    EXPECT_EQ(MsgWriteCursor, 1);
    PutMsgU32(msg, 0x11223344);
    EXPECT_EQ(GetMsgWriteCursor(msg), 5);
    Connection().SendMsg(msg);
    EXPECT_EQ(Bytes(Connection().sendBuffer, Connection().sendBuffer + Connection().sendFill),
              (Bytes{0x05, 0x11, 0x22, 0x33, 0x44}));
}

TEST_F(MsgWriting, FixedBuilderThatWritesLessSendsOnlyWhatItWrote) {
    uint8_t msg[3] = {};
    StartMsg(msg, MsgWalkRequest);
    PutMsgU8(msg, 0x84);
    Connection().SendMsg(msg);
    EXPECT_EQ(Bytes(Connection().sendBuffer, Connection().sendBuffer + Connection().sendFill),
              (Bytes{0x02, 0x84}));
}

TEST_F(MsgWriting, VariableMessageKeepsItsCursorInItsLengthField) {
    uint8_t msg[16] = {};
    StartMsg(msg, MsgSpeechRequest);
    EXPECT_EQ(GetMsgWriteCursor(msg), 3);
    MsgWriteCursor = 77;  // the shared cursor is not touched
    PutMsgU8(msg, 0x01);
    PutMsgU16(msg, 0xABCD);
    std::memcpy(msg + GetMsgWriteCursor(msg), "hi", 2);
    // The memcpy does not move the cursor, so it is advanced by hand; otherwise the next PutMsgU32
    // would overwrite "hi".
    SetMsgWriteCursor(msg, static_cast<uint16_t>(GetMsgWriteCursor(msg) + 2));
    PutMsgU32(msg, 0x01020304);
    EXPECT_EQ(GetMsgWriteCursor(msg), 12);
    EXPECT_EQ(MsgWriteCursor, 77);
    Connection().SendMsg(msg);
    EXPECT_EQ(Bytes(Connection().sendBuffer, Connection().sendBuffer + Connection().sendFill),
              (Bytes{0x03, 0x00, 0x0C, 0x01, 0xAB, 0xCD, 'h', 'i', 0x01, 0x02, 0x03, 0x04}));
}

}  // namespace
