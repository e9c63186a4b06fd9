/*
 * Feeds byte streams to a connection and compares the messages it dispatches with the list
 * expected. The streams are cut at odd places, carry ids without handlers, hold and release
 * messages, fill the buffer or cannot be framed at all. After each stream the tests also look at
 * the connection's fill and hold state, because bytes left over there would spoil the framing of
 * whatever comes next. The last tests let a handler replace or free the connection while it is
 * still being framed.
 */
#include "net/NetTestFixture.h"
#include "peer/PeerMessageTable.h"

namespace {

class Framing : public NetTest {};

TEST_F(Framing, EverySplitPointGivesTheSameDispatchList) {
    RecordedStream s;
    Bytes stream = s.Stream();
    // The cut runs from 0 to the full size inclusive, so an empty first piece and an empty second
    // piece are tried as well.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        // A new recording is begun for every cut, since the list is compared with the expected
        // messages of one pass only.
        RecordAllHandlers();
        Feed(Bytes(stream.begin(), stream.begin() + static_cast<long>(cut)));
        Feed(Bytes(stream.begin() + static_cast<long>(cut), stream.end()));
        EXPECT_EQ(Dispatched(), s.Expected()) << "cut at " << cut;
        EXPECT_EQ(Connection().receiveFill, 0);
    }
}

TEST_F(Framing, OneByteAtATimeGivesTheSameDispatchList) {
    RecordedStream s;
    for (uint8_t byte : s.Stream()) Feed({byte});
    EXPECT_EQ(Dispatched(), s.Expected());
    EXPECT_EQ(Connection().receiveFill, 0);
}

// The login's last message (0x55) is often the last byte the server sends for a while: it is
// handled at once, not when the next byte comes.
TEST_F(Framing, OneByteMessageAsTheLastByteIsHandledAtOnce) {
    for (uint8_t id : {0x29, 0x31, 0x55}) {
        RecordAllHandlers();
        Feed({id});
        EXPECT_EQ(Dispatched(), std::vector<Bytes>{{id}}) << int(id);
        EXPECT_EQ(Connection().receiveFill, 0) << int(id);
        Connection().Empty();
    }
}

TEST_F(Framing, VariableMessageWaitsForItsWholeLengthField) {
    Bytes msg = Variable(0x1C, 5);
    Feed({msg[0], msg[1]});  // two bytes: no length yet, never length 0
    EXPECT_TRUE(Dispatched().empty());
    EXPECT_EQ(Connection().receiveFill, 2);
    // Four of the five bytes are now there: the length can be read, but the message must still
    // wait for its last byte.
    Feed({msg[2], msg[3]});
    EXPECT_TRUE(Dispatched().empty());
    Feed({msg[4]});
    EXPECT_EQ(Dispatched(), std::vector<Bytes>{AsDispatched(msg)});
    EXPECT_EQ(Connection().receiveFill, 0);
}

TEST_F(Framing, IdsWithoutHandlersAreSkippedByTheirLength) {
    const uint8_t kUnhandled[] = {0x16, 0x17, 0x35, 0x8A};  // fixed and variable ids
    for (uint8_t id : kUnhandled) RegisterMsgHandler(id, nullptr);
    // This short message with a handler follows each skipped one. If a skip were too long or too
    // short, the marker would be lost or read from the wrong byte.
    Bytes marker = {0x22, 0x01};
    Bytes stream;
    std::vector<Bytes> expected;
    auto add = [&](uint8_t id) {
        int32_t length = PeerMsgLength(id);
        // A fixed message takes its length from the table; a variable one is given 7 bytes here,
        // which the framer has to read from the message itself.
        Bytes msg = length == kPeerVariable ? Variable(id, 7) : Fixed(id, length);
        stream.insert(stream.end(), msg.begin(), msg.end());
        stream.insert(stream.end(), marker.begin(), marker.end());
        expected.push_back(marker);
    };
    for (int id = 0x00; id <= 0x10; ++id) add(static_cast<uint8_t>(id));
    add(0xA4);
    for (uint8_t id : kUnhandled) add(id);
    Feed(stream);
    EXPECT_EQ(Dispatched(), expected);
    EXPECT_EQ(Connection().receiveFill, 0);
}

TEST_F(Framing, PingHasAnEmptyHandlerAndTheHoldMessageNone) {
    ResetMsgHandlers();
    EXPECT_EQ(FindMsgHandler(0x73), &OnMsgPing);
    for (uint8_t id : {0x10, 0x33, 0xA4, 0xB0}) {
        // Registration is refused for these ids, so no handler can be plugged in for the hold
        // message 0x33, which the connection deals with itself.
        EXPECT_FALSE(RegisterMsgHandler(id, OnMsgPing)) << int(id);
        EXPECT_EQ(FindMsgHandler(id), nullptr) << int(id);
    }
}

TEST_F(Framing, HoldKeepsMessagesUntilTheReleaseAndThenEmptiesTheBuffer) {
    Bytes a = Fixed(0x1D, 5), b = Variable(0x1C, 8);
    Feed(Join({{0x33, 0x01}, a, b}));
    EXPECT_TRUE(Dispatched().empty());
    EXPECT_EQ(Connection().holding, 1);
    // 5 + 8 bytes: the hold message itself is taken out of the buffer and not counted.
    EXPECT_EQ(Connection().heldBytes, 13);
    Feed({0x33, 0x00});
    EXPECT_EQ(Dispatched(), (std::vector<Bytes>{a, AsDispatched(b)}));
    EXPECT_EQ(Connection().receiveFill, 0);
    EXPECT_EQ(Connection().holding, 0);
    EXPECT_EQ(Connection().heldBytes, 0);
    EXPECT_EQ(Connection().heldCount, 0);
}

TEST_F(Framing, HoldCases) {
    // The different fill bytes tell the two messages apart, so a wrong order of release would
    // show.
    Bytes a = Fixed(0x1D, 5, 0x10), b = Fixed(0x1D, 5, 0x20);
    struct Case {
        const char* name;
        Bytes stream;
        std::vector<Bytes> dispatched;
        int32_t fillAfter, holdingAfter;
    };
    // A second hold changes nothing, and 0x33 with the value 2 does not release: both messages
    // stay, 5 + 5 = 10 bytes, without the hold messages between them.
    const Case cases[] = {
        {"hold, A, B, release", Join({{0x33, 0x01}, a, b, {0x33, 0x00}}), {a, b}, 0, 0},
        {"release while not holding", Join({{0x33, 0x00}, a}), {a}, 0, 0},
        {"repeated hold", Join({{0x33, 0x01}, a, {0x33, 0x01}, b, {0x33, 0x02}}), {}, 10, 1},
        {"repeated hold, release",
         Join({{0x33, 0x01}, a, {0x33, 0x01}, b, {0x33, 0x00}}),
         {a, b},
         0,
         0},
        {"message after the release", Join({{0x33, 0x01}, a, {0x33, 0x00}, b}), {a, b}, 0, 0},
    };
    for (const Case& c : cases) {
        RecordAllHandlers();
        // The repeated hold leaves 10 held bytes and the hold in force, which would otherwise run
        // into the next case.
        Connection().Empty();
        Feed(c.stream);
        EXPECT_EQ(Dispatched(), c.dispatched) << c.name;
        EXPECT_EQ(Connection().receiveFill, c.fillAfter) << c.name;
        EXPECT_EQ(Connection().holding, c.holdingAfter) << c.name;
    }
}

// n messages 0x44 (713 bytes each), each marked with its number.
Bytes MapBlocks(int n, std::vector<Bytes>& expected) {
    Bytes all;
    for (int i = 0; i < n; ++i) {
        // The number is cut to a byte, so the blocks differ from one another only up to 256 of
        // them; the tests use 91.
        Bytes msg = Fixed(0x44, 713, static_cast<uint8_t>(i));
        expected.push_back(msg);
        all.insert(all.end(), msg.begin(), msg.end());
    }
    return all;
}

TEST_F(Framing, HoldEndsByItselfWhenTheNextMessageCannotFitBehindTheHeldOnes) {
    std::vector<Bytes> expected;
    Feed({0x33, 0x01});
    Feed(MapBlocks(91, expected));  // 64,883 held bytes
    EXPECT_TRUE(Dispatched().empty());
    EXPECT_EQ(Connection().heldBytes, 91 * 713);
    Bytes next = Fixed(0x44, 713, 0xEE);  // 64,883 + 713 passes 65,536
    // Two bytes are enough: the id alone gives the fixed length of 713, and only 65,536 - 64,883 =
    // 653 bytes are left. The held messages go out before the rest arrives, and these two bytes
    // stay in the buffer.
    Feed({next[0], next[1]});
    EXPECT_EQ(Dispatched(), expected);
    EXPECT_EQ(Connection().holding, 0);
    EXPECT_EQ(Connection().heldBytes, 0);
    EXPECT_EQ(Connection().receiveFill, 2);
    Feed(Bytes(next.begin() + 2, next.end()));
    expected.push_back(next);
    EXPECT_EQ(Dispatched(), expected);
    EXPECT_EQ(Connection().receiveFill, 0);
}

TEST_F(Framing, HeldMessagesThatFillTheBufferAreReleased) {
    struct Case {
        const char* name;
        std::vector<Bytes> filler;  // after 91 map blocks
        Bytes next;                 // arrives behind the held messages
    };
    // The fillers bring the 64,883 bytes of map blocks to the wanted sum: 3 * 201 + 49 = 652 gives
    // 65,535, and 553 + 98 = 651 gives 65,534.
    const Case cases[] = {
        // 65,535 held bytes: not even two bytes of anything fit behind them.
        {"one byte left",
         {Fixed(0x40, 201), Fixed(0x40, 201), Fixed(0x40, 201), Fixed(0x5F, 49)},
         {}},
        // 65,534 held bytes: a variable message's head needs three.
        {"two bytes left", {Fixed(0x43, 553), Fixed(0x93, 98)}, Variable(0x1C, 6)},
    };
    for (const Case& c : cases) {
        RecordAllHandlers();
        Connection().Empty();
        std::vector<Bytes> expected;
        Feed({0x33, 0x01});
        Bytes stream = MapBlocks(91, expected);
        for (const Bytes& msg : c.filler) {
            stream.insert(stream.end(), msg.begin(), msg.end());
            expected.push_back(msg);
        }
        // Only the id and the first length byte are sent. The length is still unknown, and its
        // second byte would be the 65,537th, so the hold has to end here.
        if (!c.next.empty()) stream.insert(stream.end(), c.next.begin(), c.next.begin() + 2);
        Feed(stream);
        EXPECT_EQ(Dispatched(), expected) << c.name;
        EXPECT_EQ(Connection().holding, 0) << c.name;
        if (c.next.empty()) continue;
        Feed(Bytes(c.next.begin() + 2, c.next.end()));
        expected.push_back(AsDispatched(c.next));
        EXPECT_EQ(Dispatched(), expected) << c.name;
        EXPECT_EQ(Connection().receiveFill, 0) << c.name;
    }
}

TEST_F(Framing, UnframeableStreamEmptiesTheBufferAndStops) {
    Bytes a = Fixed(0x1D, 5), j = {0x22, 0x05};
    struct Case {
        const char* name;
        Bytes stream;
        std::vector<Bytes> dispatched;
    };
    // Lengths 0 and 2 are smaller than the three-byte head of a variable message, so no next
    // message could be found from them. A message dispatched before the bad one stands, but one
    // still held is dropped with the buffer.
    const Case cases[] = {
        {"id 0xB0", Join({a, {0xB0, 0x00, 0x00}, j}), {a}},
        {"id 0xA5", Join({a, {0xA5, 0x01}, j}), {a}},
        {"variable length 0", Join({a, {0x1C, 0x00, 0x00}, j}), {a}},
        {"variable length 2", Join({a, {0x1C, 0x00, 0x02}, j}), {a}},
        {"bad id while holding", Join({{0x33, 0x01}, a, {0xFF, 0xFF}}), {}},
    };
    for (const Case& c : cases) {
        RecordAllHandlers();
        Connection().Empty();
        Feed(c.stream);
        EXPECT_EQ(Dispatched(), c.dispatched) << c.name;
        EXPECT_EQ(Connection().receiveFill, 0) << c.name;
        EXPECT_EQ(Connection().holding, 0) << c.name;
        EXPECT_EQ(Connection().heldBytes, 0) << c.name;
    }
}

// A handler is a plain function that gets only the reader, so the test hands it the new connection
// through this global.
CConnection* g_Replacement = nullptr;

void ReplaceConnection(MsgReader&) {
    g_App->connection = g_Replacement;
}

TEST_F(Framing, ConnectionReplacedByAHandlerIsNotFramedFurther) {
    CConnection* original = g_App->connection;
    CConnection replacement;
    g_Replacement = &replacement;
    RegisterMsgHandler(0x8C, ReplaceConnection);
    Feed(Join({Fixed(0x8C, 11), {0x22, 0x05}}));
    // The message behind 0x8C sits in the old connection's buffer and would be recorded if framing
    // went on after the switch.
    EXPECT_TRUE(Dispatched().empty());
    // The replacement lives on this function's stack, so the global must stop pointing to it
    // before the test returns.
    g_App->connection = original;
}

void DeleteAndReplaceConnection(MsgReader&) {
    // This frees the connection whose release loop is still running further up the call stack; the
    // loop can go on only after checking that the connection is still the current one.
    delete g_App->connection;
    g_App->connection = new CConnection;
}

// A relay may free the connection it leaves; the release must not touch it afterwards (the
// sanitized build catches a read of the freed hold state).
TEST_F(Framing, ConnectionFreedByAHeldMessageIsNotTouchedAfterwards) {
    RegisterMsgHandler(0x8C, DeleteAndReplaceConnection);
    // The 0x22 message is held behind the one that frees the connection, so it goes with the old
    // buffer and is not dispatched. The fill checked below is that of the new connection.
    Feed(Join({{0x33, 0x01}, Fixed(0x8C, 11), {0x22, 0x05}, {0x33, 0x00}}));
    EXPECT_TRUE(Dispatched().empty());
    EXPECT_EQ(Connection().receiveFill, 0);
}

}  // namespace
