// Every handler meets its message cut at every length, in a heap buffer of exactly that size, so
// that the address sanitizer sees any read past the end.
#include "net/HandlerTestSupport.h"
#include "net/MsgTable.h"
#include "world/CCorpse.h"

namespace {

constexpr uint32_t kCorpse = 0x40000060;

// One whole message of each variable id, with every optional field present.
// clang-format off
MsgBytes ObjectInfoWithEveryFlag() {
    return MsgBytes(0x1A, true).U32(0xC0000011).U16(0x8E10).U8(2).U16(7).U16(0x8064)
        .U16(0xC06A).U8(3).U8(0xFB).U16(0x452).U8(0x20);
}
MsgBytes ContentsOfOne() {
    return MsgBytes(0x3C, true).U16(1).U32(0x40000051).U16(0x0F00).U8(0).U16(2).U16(10).U16(20)
        .U32(kCorpse).U16(0);
}
// Ends with the worn item's record: no zero serial.
MsgBytes MobileWearingOne() {
    return MsgBytes(0x78, true).U32(0x201).U16(0x0190).U16(101).U16(103).U8(0).U8(2).U16(0)
        .U8(0).U32(0x40000021).U16(0x8E10).U8(5).U16(0x21);
}
// Ends with the record: no zero layer.
MsgBytes CorpseRecordOfOne() {
    return MsgBytes(0x89, true).U32(kCorpse).U8(3).U32(0x40000061);
}
MsgBytes SpeechOfBob() {
    return MsgBytes(0x1C, true).U32(0x200).U16(0).U8(0).U16(0x35).U16(3).Text("Bob", 30)
        .Text("Hail");
}
// Ends with the flag that says the extended fields follow.
MsgBytes StatusHead() {
    return MsgBytes(0x11, true).U32(0x200).Text("Bob", 30).U16(1).U16(2).U8(1).U8(1);
}
MsgBytes StatusExtended() {
    return StatusHead().U8(0).U16(1).U16(2).U16(3).U16(4).U16(5).U16(6).U16(7).U32(8).U16(9)
        .U16(10);
}
// A titled menu of an entry without text and one with.
MsgBytes ItemMenuOfTwo() {
    return MsgBytes(0x7C, true).U32(0x401).U16(7).U8(2).U8('O').U8('k').U8(2).U16(0x5000).U16(0)
        .U8(0).U16(1).U16(2).U8(2).U8('x').U8('y');
}
MsgBytes SkillTableOfOne() {
    return MsgBytes(0x3A, true).U8(254).U16(1).U8(1).U8(6).Text("Magic", 6);
}
// clang-format on

std::vector<Bytes> Samples() {
    return {
        ObjectInfoWithEveryFlag().Done(),
        ContentsOfOne().Done(),
        MobileWearingOne().U32(0).Done(),
        CorpseRecordOfOne().U8(0).Done(),
        SpeechOfBob().Done(),
        StatusExtended().Done(),
        SkillTableOfOne().Done(),
        ItemMenuOfTwo().Done(),
        MsgBytes(0x3A, true).U8(0).U16(1).U16(100).U16(0).Done(),
        MsgBytes(0x3A, true).U8(255).U16(1).U16(100).Done(),
    };
}

class CutShortMessagesTest : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        Describe(0x200, 0x0190, 101, 101);
        Describe(kCorpse, kCorpseGraphic, 101, 102);
    }

    // Calls the handler of msg[0] with the first length bytes of msg.
    static void HandleCut(const Bytes& msg, size_t length) {
        std::vector<uint8_t> exact(msg.begin(), msg.begin() + static_cast<std::ptrdiff_t>(length));
        MsgReader reader(exact.data(), static_cast<uint32_t>(exact.size()));
        FindMsgHandler(msg[0])(reader);
    }
};

TEST_F(CutShortMessagesTest, EveryCutOfAVariableMessageIsReadWithinItsLength) {
    for (const Bytes& msg : Samples()) {
        SCOPED_TRACE(msg[0]);
        ASSERT_TRUE(MsgIsVariable(msg[0]));
        for (size_t length = 3; length <= msg.size(); ++length) HandleCut(msg, length);
    }
}

TEST_F(CutShortMessagesTest, ACutMessageChangesNothingThatItCannotRead) {
    // Object info with every flag, one byte short of its 21: no object.
    Feed(ObjectInfoWithEveryFlag().Done(1));
    EXPECT_EQ(g_World->FindObject(0x40000011), nullptr);

    // A worn item cut inside its record: the mobile comes, the item not.
    Feed(MobileWearingOne().Done(1));
    EXPECT_NE(Mobile(0x201), nullptr);
    EXPECT_EQ(g_World->FindObject(0x40000021), nullptr);

    // A corpse record without its whole serial stores nothing.
    Feed(CorpseRecordOfOne().Done(2));
    EXPECT_EQ(static_cast<CCorpse*>(g_World->FindObject(kCorpse))->layerSerials[3], 0u);

    // A status record that says extended fields follow but lacks them is dropped.
    Feed(StatusHead().U8(0).Done());
    EXPECT_EQ(g_GumpManager->statusBlock.pair1Maximum, 0);

    // A skill name that runs past the end ends the table at the entries before it.
    Feed(SkillTableOfOne().U8(1).U8(9).Text("Ab", 3).Done());
    EXPECT_EQ(SkillCount, 1);
    EXPECT_STREQ(SkillNames[0], "Magic");
}

}  // namespace

namespace {

// Before the world is made (at the login) nothing that needs it is touched.
TEST_F(CutShortMessagesTest, WorldMessagesBeforeTheWorldExistsAreDropped) {
    g_World.Destroy();
    for (const Bytes& msg : Samples()) Feed(msg);
    Feed(Bytes{0x27, 0x01, 0x28, 0, 0, 0, 0, 0x29, 0x73, 0x00});
    Feed(MsgBytes(0x77).U32(0x205).U16(0x190).U16(1).U16(1).U8(0).U8(0).U16(0).U8(0).Done());
    g_World.Construct();
    EXPECT_EQ(g_World->FindObject(0x40000011), nullptr);
    EXPECT_EQ(g_World->FindObject(0x205), nullptr);
}

}  // namespace
