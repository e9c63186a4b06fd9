/*
 * Checks that builders of fixed-length messages write exactly the length MsgTable gives for their
 * id, and that CheckFixedMsgLength reports a message of another length. Both tests lean on global
 * state: MsgWriteCursor, which counts the bytes of the message being built, and
 * g_BuildCheckFailure, the hook that receives a mismatch. The second test swaps that hook for one
 * that records, and must put the old one back.
 */
#include <string>
#include <vector>

#include "net/BuildCheck.h"
#include "net/BuildTestSupport.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"

namespace {

// The id serves twice: it finds the length in MsgTable, and it must be the first byte the builder
// writes.
struct FixedCase {
    uint8_t id;
    Build build;
};

// Texts longer than every fixed field, so that no field can stretch its message.
const std::string kLong(300, 'x');

class BuildFixedLength : public BuildTest {};

TEST_F(BuildFixedLength, EveryFixedBuilderWritesExactlyItsTableLength) {
    // The lambdas copy this pointer, which stays valid because kLong lives as long as the program.
    const char* t = kLong.c_str();
    // The numbers passed are only filler, since no argument may change the length of these
    // messages.
    const FixedCase cases[] = {
        {MsgAccountLogin, [=](uint8_t* m) { CProtocol::BuildMsgAccountLogin(m, t, t, 1); }},
        {MsgSelectServer, [](uint8_t* m) { CProtocol::BuildMsgSelectServer(m, 1); }},
        {MsgMachineInfo, [](uint8_t* m) { CProtocol::BuildMsgMachineInfo(m); }},
        {MsgPlayCharacter, [=](uint8_t* m) { CProtocol::BuildMsgPlayCharacter(m, t, t, 1); }},
        {MsgCreateCharacter, [](uint8_t* m) { CProtocol::BuildMsgCreateCharacter(m); }},
        {MsgDeleteCharacter, [=](uint8_t* m) { CProtocol::BuildMsgDeleteCharacter(m, 1, t); }},
        {MsgChangePassword, [=](uint8_t* m) { CProtocol::BuildMsgChangePassword(m, 1, t, t); }},
        {MsgLogout, [](uint8_t* m) { CProtocol::BuildMsgLogout(m); }},
        {MsgWalkRequest, [](uint8_t* m) { CProtocol::BuildMsgWalkRequest(m, 1, 2); }},
        {MsgMoveAck, [](uint8_t* m) { CProtocol::BuildMsgMoveAck(m); }},
        {MsgAttackRequest, [](uint8_t* m) { CProtocol::BuildMsgAttackRequest(m, 1); }},
        {MsgUse, [](uint8_t* m) { CProtocol::BuildMsgUse(m, 1); }},
        {MsgPickUp, [](uint8_t* m) { CProtocol::BuildMsgPickUp(m, 1, 2); }},
        {MsgDrop, [](uint8_t* m) { CProtocol::BuildMsgDrop(m, 1, 2, 3, 4, 5); }},
        {MsgClick, [](uint8_t* m) { CProtocol::BuildMsgClick(m, 1); }},
        {MsgWearItem, [](uint8_t* m) { CProtocol::BuildMsgWearItem(m, 1, 2, 3); }},
        {MsgMobileQuery, [](uint8_t* m) { CProtocol::BuildMsgMobileQuery(m, 4, 1); }},
        {MsgGroup, [](uint8_t* m) { CProtocol::BuildMsgGroup(m, 1, 2); }},
        {MsgWarMode, [](uint8_t* m) { CProtocol::BuildMsgWarMode(m, 1, 2, 3, 4); }},
        {MsgDeathMenu, [](uint8_t* m) { CProtocol::BuildMsgDeathMenu(m, 1); }},
        {MsgPing, [](uint8_t* m) { CProtocol::BuildMsgPing(m, 0); }},
        {MsgHelpRequest, [=](uint8_t* m) { CProtocol::BuildMsgHelpRequest(m, 1, t); }},
        {MsgMapPlot, [](uint8_t* m) { CProtocol::BuildMsgMapPlot(m, 1, 2, 3, 4, 5); }},
        {MsgBookHeader, [=](uint8_t* m) { CProtocol::BuildMsgBookHeader(m, 1, t, t); }},
        {MsgRename, [=](uint8_t* m) { CProtocol::BuildMsgRename(m, 1, t); }},
        {MsgItemMenuChoice,
         [](uint8_t* m) { CProtocol::BuildMsgItemMenuChoice(m, 1, 2, 3, 4, 5); }},
        {MsgHuePicker, [](uint8_t* m) { CProtocol::BuildMsgHuePicker(m, 1, 2, 3); }},
    };
    for (const FixedCase& c : cases) {
        const int32_t length = MsgTable[c.id].length;
        // A variable-length message has no fixed length to compare with, so the test stops before
        // sizing a buffer by it.
        ASSERT_FALSE(MsgIsVariable(c.id)) << int(c.id);
        // The 16 bytes behind the message keep the fill 0xCC unless a builder overruns; a pick-up
        // of 7 bytes gets a buffer of 23.
        std::vector<uint8_t> buffer(static_cast<size_t>(length) + 16, 0xCC);
        // Cleared so that a count left by the previous builder cannot pass for this one's.
        MsgWriteCursor = 0;
        c.build(buffer.data());
        EXPECT_EQ(buffer[0], c.id);
        EXPECT_EQ(MsgWriteCursor, length) << std::hex << int(c.id);
        // The cursor shows how many bytes were counted; this loop finds bytes written past the end
        // without being counted.
        for (size_t i = static_cast<size_t>(length); i < buffer.size(); ++i) {
            ASSERT_EQ(buffer[i], 0xCC) << "message 0x" << std::hex << int(c.id)
                                       << " wrote past its length at " << std::dec << i;
        }
    }
}

struct Mismatch {
    uint8_t id;
    uint16_t written, expected;
};
// Filled by the recording hook, which captures nothing and so needs a list outside the test. It
// outlives a run and is cleared at the start of each.
std::vector<Mismatch> g_Mismatches;

TEST_F(BuildFixedLength, CheckReportsAMessageThatIsShortOrLong) {
    // The hook in place during the tests fails the running test, which must not happen for the
    // mismatches made on purpose here.
    BuildCheckFailure kept = g_BuildCheckFailure;
    g_Mismatches.clear();
    g_BuildCheckFailure = [](uint8_t id, uint16_t written, uint16_t expected) {
        g_Mismatches.push_back({id, written, expected});
    };
    uint8_t msg[16] = {};
    // Pick-up is 7 bytes long. The id and a u32 make 5, which is reported; the u16 brings it to 7,
    // which passes in silence; one more byte makes 8, which is reported again.
    StartMsg(msg, MsgPickUp);
    PutMsgU32(msg, 1);
    CheckFixedMsgLength(msg);
    PutMsgU16(msg, 2);
    CheckFixedMsgLength(msg);
    PutMsgU8(msg, 3);
    CheckFixedMsgLength(msg);
    // Put back before the assertions, because a failing ASSERT leaves the test at once and later
    // tests would lose their check.
    g_BuildCheckFailure = kept;

    ASSERT_EQ(g_Mismatches.size(), 2u);
    EXPECT_EQ(g_Mismatches[0].id, MsgPickUp);
    EXPECT_EQ(g_Mismatches[0].written, 5);
    EXPECT_EQ(g_Mismatches[0].expected, 7);
    EXPECT_EQ(g_Mismatches[1].written, 8);
}

}  // namespace
