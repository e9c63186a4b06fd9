/*
 * Checks that a target request arms the shared cursor, that a pick goes back under the id of that
 * request, and that a request with a multi also fills the preview. The fixture writes its data
 * files into the install folder and opens them before it constructs the preview, which needs the
 * multi entries. The cursor is a global, so it is reset both before and after each test.
 */
#include "net/TargetHandlers.h"

#include "fixtures/DataFileSet.h"
#include "fixtures/IndexedFile.h"
#include "fixtures/MultiFile.h"
#include "net/HandlerTestSupport.h"
#include "shell/CDataFiles.h"
#include "world/CMultiPreview.h"
#include "world/TargetCursor.h"

namespace {

constexpr uint32_t kMobile = 0x00000055;

class TargetHandlersTest : public HandlerTest {
public:
    void SetUp() override {
        HandlerTest::SetUp();
        g_TargetCursor = {};
        const std::string program = g_App->installFolder;
        fixtures::WriteMinimalDataFiles(program);
        // Entry 0 is absent and entry 1 holds two components: graphic 0x64 at offset (0, 0) and
        // graphic 0x65 at offset (3, -2). The multi test below counts on both.
        fixtures::WriteIndexedPair(
            program, "multi.idx", "multi.mul",
            {fixtures::IndexEntry::Absent(), fixtures::IndexEntry::Of(fixtures::MultiEntry(
                                                 {{0x0064, 0, 0, 0, 0}, {0x0065, 3, -2, 0, 1}}))});
        g_DataFiles.Construct();
        g_DataFiles->Open();
        g_MultiPreview.Construct();
    }
    // Takes things down in the reverse order of SetUp, so the preview goes before the data files.
    void TearDown() override {
        g_TargetCursor = {};
        g_MultiPreview.Destroy();
        g_DataFiles.Destroy();
        HandlerTest::TearDown();
    }
    static Bytes Sent() {
        CConnection& c = *g_App->connection;
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
};

Bytes TargetMsg(uint8_t type, uint32_t id) {
    MsgBytes m(0x6C);
    m.U8(type).U32(id);
    // Bytes 0 to 5 hold the message id, the type and the target id; the filler brings the message
    // to 18 bytes. It is not zero, so that it would show if it leaked into an answer.
    for (int i = 6; i < 18; ++i) m.U8(0xEE);
    return m.Done();
}

Bytes MultiTargetMsg(uint32_t id, uint16_t multi, uint16_t x, uint16_t y) {
    MsgBytes m(0x99);
    m.U8(1).U32(id).U32(0xEEEEEEEE).U16(1).U16(2).U16(3).U16(4);
    return m.U16(multi).U16(x).U16(y).U16(0).Done();
}

TEST_F(TargetHandlersTest, ATargetRequestArmsTheCursorAndThePickGoesBackWithItsId) {
    Describe(kMobile, 400, 101, 100, 5);
    for (uint8_t type : {0, 1}) {
        // The answer of the previous pass is still in the buffer and would fail the check that
        // nothing has been sent yet.
        g_App->connection->sendFill = 0;
        Feed(TargetMsg(type, 0xAABBCCDD));
        ASSERT_TRUE(IsTargetArmed());
        EXPECT_EQ(g_TargetCursor.targetType, type);
        EXPECT_EQ(g_App->targetId, 0xAABBCCDDu);
        EXPECT_TRUE(Sent().empty());  // nothing goes out before the pick

        // The world view hands the picked mobile to the callback.
        ASSERT_NE(g_TargetCursor.targetCallback, nullptr);
        g_TargetCursor.targetCallback(Mobile(kMobile));
        // The second byte is 0 in both passes, because it tells the kind of the pick and not the
        // requested type. After the id come the serial 0x55, x 101 (0x65), y 100 (0x64), z 5 and
        // body 400 (0x0190).
        const Bytes answer = {0x6C, 0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0x00, 0x00, 0x00,
                              0x55, 0x00, 0x65, 0x00, 0x64, 0x00, 0x05, 0x01, 0x90};
        EXPECT_EQ(Sent(), answer) << int{type};
        EXPECT_FALSE(IsTargetArmed());
    }
}

TEST_F(TargetHandlersTest, AMultiTargetArmsTheCursorWithOrWithoutItsMulti) {
    // Multi 0 has no entry: the cursor is armed and the preview stays empty.
    Feed(MultiTargetMsg(7, 0, 0, 0));
    EXPECT_TRUE(IsTargetArmed());
    EXPECT_EQ(g_TargetCursor.targetType, 1u);
    EXPECT_EQ(g_App->targetId, 7u);
    EXPECT_FALSE(g_MultiPreview->HasComponents());
    EXPECT_EQ(g_MultiPreview->active, 0u);

    // Multi 1 with a reference point of (1, 0xFFFE): each component at its offset less it.
    Feed(MultiTargetMsg(8, 1, 1, 0xFFFE));
    EXPECT_EQ(g_App->targetId, 8u);
    ASSERT_TRUE(g_MultiPreview->HasComponents());
    EXPECT_EQ(g_MultiPreview->active, 1u);
    g_MultiPreview->PlaceAt(110, 110);
    std::vector<std::tuple<int, int, int>> parts;
    // Placed objects with other graphics are left out, and the sort below makes the check
    // independent of the list's order.
    for (CObject* o = g_ObjectLists.placedHead; o; o = o->listNext)
        if (o->graphic == 0x64 || o->graphic == 0x65) parts.emplace_back(o->x, o->y, o->graphic);
    std::sort(parts.begin(), parts.end());
    // 0xFFFE counts as -2. Placed at (110, 110), the first part lands at x 110 + 0 - 1 = 109 and y
    // 110 + 0 + 2 = 112, the second at x 110 + 3 - 1 = 112 and y 110 - 2 + 2 = 110.
    const std::vector<std::tuple<int, int, int>> expected = {{109, 112, 0x64}, {112, 110, 0x65}};
    EXPECT_EQ(parts, expected);
    g_MultiPreview->RemoveParts();
}

}  // namespace
