/*
 * Feeds movement and pick-up messages to the client as raw bytes and checks what they change in
 * the world. Feed carries each message to its handler, and the results are read from the shared
 * globals: the player, the walker, the terrain map, the path finder and the world's drag record.
 * Tests first put those globals into a state that the message must change, so that a handler doing
 * nothing would fail. Where a test feeds several messages, later ones build on the state left by
 * earlier ones.
 */
#include "net/HandlerTestSupport.h"
#include "world/CPathFinder.h"

namespace {

using MovementHandlersTest = HandlerTest;

// The pick-up tests use this as the serial of the dragged item, or as the base to which a reason
// is added.
constexpr uint32_t kItem = 0x40000040;

// Some fields change on their way in: graphic 0x4191 is stored as 0x0191, without its 0x4000 bit,
// and the last byte 0xFE is a signed height, -2. The hue 0x83EA keeps its high bit.
TEST_F(MovementHandlersTest, PlayerUpdateMovesThePlayerAndForgetsPendingSteps) {
    g_WorldMap.Construct();
    g_Walker->resync = 1;
    g_Walker->pending = 2;
    Feed(MsgBytes(0x20)
             .U32(kPlayerSerial)
             .U16(0x4191)
             .U8(0)
             .U16(0x83EA)
             .U8(0x04)
             .U16(104)
             .U16(103)
             .U16(1)
             .U8(6)
             .U8(0xFE)
             .Done());
    // The terrain map is centred there and the walker forgets its steps and its resync.
    EXPECT_EQ(g_WorldMap->centreX, 104);
    EXPECT_EQ(g_WorldMap->centreY, 103);
    EXPECT_EQ(g_WorldMap->centreZ, -2);
    EXPECT_EQ(g_Walker->resync, 0u);
    EXPECT_EQ(g_Walker->pending, 0);
    EXPECT_EQ(g_Player->x, 104);
    EXPECT_EQ(g_Player->y, 103);
    EXPECT_EQ(g_Player->graphic, 0x0191);
    EXPECT_EQ(g_Player->direction, 6);
    EXPECT_EQ(g_Player->hue, 0x83EA);
    EXPECT_EQ(g_Player->statusFlags, 0x04);
    EXPECT_TRUE(InCellAt(g_Player, 104, 103));
}

// The message carries position 90, 90, so a player still at x 100 shows that it was not applied to
// the wrong object.
TEST_F(MovementHandlersTest, PlayerUpdateForAnotherSerialOnlyTellsSo) {
    Feed(MsgBytes(0x20)
             .U32(0x300)
             .U16(0x0190)
             .U8(0)
             .U16(0)
             .U8(0)
             .U16(90)
             .U16(90)
             .U16(0)
             .U8(0)
             .U8(0)
             .Done());
    EXPECT_EQ(g_Player->x, 100);
    EXPECT_EQ(hookCalls, std::vector<std::string>{});
    EXPECT_EQ(SystemLines(), std::vector<std::string>{"Z change received for non-player object"});
}

TEST_F(MovementHandlersTest, WalkerMessagesReachTheWalker) {
    // A refused step puts the player where the server says and forgets the pending steps.
    g_Walker->pending = 1;
    Feed(MsgBytes(0x21).U8(7).U16(99).U16(98).U8(3).U8(0xF6).Done());
    EXPECT_EQ(g_Player->x, 99);
    EXPECT_EQ(g_Player->y, 98);
    // The height byte 0xF6 is signed: 246 - 256 = -10.
    EXPECT_EQ(g_Player->z, -10);
    EXPECT_EQ(g_Player->direction, 3);
    EXPECT_EQ(g_Walker->pending, 0);
    // An acknowledgement of no pending step asks for a resynchronisation.
    Feed(MsgBytes(0x22).U8(9).Done());
    // This relies on the refusal above having emptied the pending steps; with one still pending,
    // the acknowledgement would have had a step to match.
    EXPECT_EQ(Sent(), (Bytes{0x22, 0x00}));
    EXPECT_EQ(g_Walker->resync, 1u);
    // The path request searches towards its goal (the throttle lets this one through).
    g_PathFinder.Construct();
    g_PathFinder->pathfindCountdown = 2;
    Feed(MsgBytes(0x38).U16(120).U16(121).U16(0xFFFB).Done());
    EXPECT_EQ(g_PathFinder->goalX, 120);
    EXPECT_EQ(g_PathFinder->goalY, 121);
    // The goal's height is a signed 16-bit value here, unlike the single byte of the refusal:
    // 0xFFFB is -5.
    EXPECT_EQ(g_PathFinder->goalZ, -5);
    g_PathFinder.Destroy();
}

// The flag is the only effect checked; the bounds sent, 6144 by 4096, are not compared with
// anything.
TEST_F(MovementHandlersTest, WorldBoundsEntersTheWorld) {
    Feed(MsgBytes(0x76).U16(1).U16(2).U16(3).U8(0).U16(0).U16(0).U16(6144).U16(4096).Done());
    EXPECT_EQ(g_WorldEnteredFlag, 1u);
}

// The text depends on the reason, but the item goes back in each case, even for reason 7, which
// shows no line.
TEST_F(MovementHandlersTest, PickUpRefusalTellsWhyAndPutsARecordedItemBack) {
    struct Case {
        uint8_t reason;
        const char* line;  // null: nothing is shown
    };
    const Case cases[] = {
        {0, "You can not pick that up."},
        {1, "That is too far away."},
        {2, "That is out of sight."},
        {3, "That item does not belong to you.  You'll have to steal it."},
        {4, "You are already holding an item."},
        {7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        while (g_GumpManager->ownerlessBarks) delete g_GumpManager->ownerlessBarks.Get();
        g_World->pickUpPending = 1;
        DragRecord& drag = g_World->drag;
        // The record is cleared first so that nothing from the previous round, such as a wearer,
        // decides where this item goes.
        drag = DragRecord{};
        // Each reason gets its own serial, 0x40000042 for reason 2, so the lookup below cannot
        // find an item put back in an earlier round.
        drag.serial = kItem + c.reason;
        drag.graphic = 0x0E10;
        drag.hue = 0x22;
        drag.amount = 3;
        drag.x = 101;
        drag.y = 102;
        drag.z = 4;
        Feed(MsgBytes(0x27).U8(c.reason).Done());
        EXPECT_EQ(g_World->pickUpPending, 0u);
        EXPECT_EQ(SystemLines(),
                  c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        CItem* back = g_World->FindObject(kItem + c.reason);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->x, 101);
        EXPECT_EQ(back->y, 102);
        EXPECT_EQ(back->z, 4);
        EXPECT_EQ(back->amount, 3);
        EXPECT_EQ(back->hue, 0x22);
    }
}

// With a wearer in the record the item returns to that wearer's layer instead of to a place on the
// ground.
TEST_F(MovementHandlersTest, PickUpRefusalPutsBackOnTheWearerAndOnlyOnce) {
    DragRecord& drag = g_World->drag;
    drag.serial = kItem;
    drag.graphic = 0x1515;
    drag.wearerSerial = kPlayerSerial;
    drag.layer = 5;
    Feed(MsgBytes(0x27).U8(5).Done());
    ASSERT_NE(g_Player->layers[5], nullptr);
    EXPECT_EQ(g_Player->layers[5]->serial, kItem);

    // Without a recorded drag a refusal makes nothing.
    CObject* newest = g_ObjectLists.newestObject;
    // The first refusal used up the record, so this one has nothing to put back. Comparing the
    // newest object catches a second item wherever it might have been made, not just on layer 5.
    Feed(MsgBytes(0x27).U8(5).Done());
    EXPECT_EQ(g_ObjectLists.newestObject, newest);
}

TEST_F(MovementHandlersTest, PickUpAnswersClearThePendingFlag) {
    // The one-byte answer is followed by a ping: the framer waits for three bytes of a head.
    for (const Bytes& msg : {Bytes{0x28, 0, 0, 0, 0}, Bytes{0x29, 0x73, 0x00}}) {
        SCOPED_TRACE(msg[0]);
        // The flag is raised again for each answer, since the one before has cleared it.
        g_World->pickUpPending = 1;
        Feed(msg);
        EXPECT_EQ(g_World->pickUpPending, 0u);
    }
}

}  // namespace
