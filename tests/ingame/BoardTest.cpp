/*
 * Checks the bulletin board window and its list of header lines, from the server messages that
 * fill it to the requests its lines send back. Most tests open the board, post messages by serial
 * and then read the lines' order, places and visibility. A reply hangs under its thread's first
 * line and takes a row only while the thread is shown. Double clicks ask for a body, and the
 * pending request is global state that ends when the body arrives, when its time runs out or when
 * the window closes.
 */
#include <string>
#include <vector>

#include "BoardTestKit.h"
#include "gump/CInputControlGump.h"
#include "gump/CThumbGump.h"
#include "world/DesktopDoubleClick.h"

namespace {

using BoardTest = BoardFixture;

// A hidden line is given as -1 whatever its y, so one vector checks order, place and visibility
// together.
std::vector<int32_t> Ys(CBBGump* window) {
    std::vector<int32_t> ys;
    for (const CBBLineGump* line : window->Lines()) ys.push_back(line->visible ? line->y : -1);
    return ys;
}

uint16_t BoxPixel(const CBBLineGump* line) {
    return line->frames[0].picture->Pixels()[0];
}

TEST_F(BoardTest, TheBoardOpensOnceCentredAndLinkedToItsObject) {
    CBBGump* window = OpenBoard();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->x, 120);
    EXPECT_EQ(window->y, 65);
    EXPECT_EQ(window->owner, board);
    Receive(Board(0).U32(kBoardSerial).Text("Town board").Done());
    EXPECT_EQ(Named("bulletinboard gump").size(), 1u);
    EXPECT_EQ(Manager().head, window);
    // A name without its zero byte ends with the message; an unknown board opens nothing.
    delete window;
    Receive(Board(0).U32(kBoardSerial).U8('N').Done());
    ASSERT_NE(Window(), nullptr);
    Receive(Board(0).U32(0x40000999).Text("Elsewhere").Done());
    EXPECT_EQ(Named("bulletinboard gump").size(), 1u);
    Receive(Board(0).U16(0x4000).Done());  // cut inside the serial
    EXPECT_EQ(Named("bulletinboard gump").size(), 1u);
}

TEST_F(BoardTest, AHeaderLineNeedsAKnownContainerBoardWithItsWindowAndAKnownMessage) {
    CItem* plain = CItem::Create(0x40000060, 0x0EB0, 0);
    NewMessage(0x40000001);
    // The cases share one world and run in this order: the window is closed for the first and
    // stays open from the second on. Lines would add up from case to case, so the last must be the
    // only one that lists anything.
    struct Case {
        const char* what;
        uint32_t boardSerial, message;
        bool open;
        size_t lines;
    } cases[] = {
        {"the board's window is closed", kBoardSerial, 0x40000001, false, 0},
        {"an unknown board", 0x40000999, 0x40000001, true, 0},
        {"a board that holds nothing", plain->serial, 0x40000001, true, 0},
        {"an unknown message", kBoardSerial, 0x40000777, true, 0},
        {"all there", kBoardSerial, 0x40000001, true, 1},
    };
    for (const Case& c : cases) {
        if (c.open && !Window()) OpenBoard();
        MsgBytes msg = Board(1);
        msg.U32(c.boardSerial).U32(c.message).U32(0);
        BText(BText(BText(msg, "Ana"), "Hello"), "Day 1");
        Receive(msg.Done());
        EXPECT_EQ(Window() ? Window()->Lines().size() : 0u, c.lines) << c.what;
    }
}

TEST_F(BoardTest, MalformedBoardMessagesAreReadWithinTheirBytes) {
    OpenBoard();
    NewMessage(0x40000001);
    // A poster whose length runs past the message, and a message cut inside its serials.
    MsgBytes longPoster = Board(1);
    // The length byte claims 200 while only "Ana" follows. The header is dropped whole, although
    // both of its serials are known.
    longPoster.U32(kBoardSerial).U32(0x40000001).U32(0).U8(200).Text("Ana");
    Receive(longPoster.Done());
    Receive(Board(1).U32(kBoardSerial).U16(0x4000).Done());
    Receive(Board(9).U32(kBoardSerial).Done());  // a sub-type of no meaning
    Receive(MsgBytes(0x71, true).Done());        // no sub-type at all
    EXPECT_TRUE(Window()->Lines().empty());
    // A body whose line count promises more lines than it holds shows the ones it holds.
    MsgBytes body = Board(2);
    body.U32(kBoardSerial).U32(0x40000001);
    BText(BText(BText(body, "Ana"), "Hello"), "Day 1");
    // Two figure entries of four bytes each have to be skipped before the line count of 200 is
    // reached.
    body.U16(0x190).U16(0).U8(2).U32(0).U32(0).U8(200);
    BText(BText(body, "one"), "two");
    Receive(body.Done());
    auto views = Named("bbmsg gump");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(static_cast<CBBMsgGump*>(views[0])->Body().LineCount(), 2);
    EXPECT_EQ(static_cast<CBBMsgGump*>(views[0])->Body().Line(1), "two");
}

TEST_F(BoardTest, FirstMessagesLieEighteenApartAndTheTenthIsBelowTheList) {
    CBBGump* window = OpenBoard();
    for (uint32_t i = 1; i <= 10; ++i) Post(0x40000000 + i);
    EXPECT_EQ(Ys(window), (std::vector<int32_t>{159, 177, 195, 213, 231, 249, 267, 285, 303, -1}));
    // The tenth line still gets its place, 159 + 9 * 18 = 321, but it is hidden because the list
    // shows nine.
    EXPECT_EQ(window->Lines().back()->y, 321);
    EXPECT_EQ(window->lineCount, 10);
    EXPECT_EQ(window->Lines().front()->x, 109);
    EXPECT_EQ(window->Lines().front()->width, 246);
}

TEST_F(BoardTest, RepliesHangHiddenUnderTheirThreadUntilItsBoxShowsThem) {
    CBBGump* window = OpenBoard();
    Post(1);
    Post(2);
    Post(10, 1);
    CBBLineGump* first = LineOf(1);
    CBBLineGump* reply = LineOf(10);
    // Message 2 was posted earlier, yet the reply is placed ahead of it, directly behind its
    // thread's first line.
    EXPECT_EQ(window->Lines()[1], reply);
    EXPECT_EQ(first->state, CBBLineGump::kRepliesHidden);
    EXPECT_EQ(BoxPixel(first), kBoxHidden);
    EXPECT_EQ(reply->x, 129);
    // A reply is indented by 20 and narrowed by 20, so both kinds of line end at 355.
    EXPECT_EQ(reply->width, 226);
    // The hidden reply takes no row, so message 2 lies at 177, straight under message 1.
    EXPECT_EQ(Ys(window), (std::vector<int32_t>{159, -1, 177}));

    Click(first, 5, 5);  // on the box
    EXPECT_EQ(first->state, CBBLineGump::kRepliesShown);
    EXPECT_EQ(BoxPixel(first), kBoxShown);
    EXPECT_EQ(Ys(window), (std::vector<int32_t>{159, 177, 195}));
    // A second reply goes under the first one, shown as the thread is.
    Post(11, 1);
    EXPECT_EQ(Ys(window), (std::vector<int32_t>{159, 177, 195, 213}));
    // Clearing the recorded clicks keeps this click from pairing with the previous one as a double
    // click.
    first->clicks = WindowClicks{};
    Click(first, 5, 5);
    EXPECT_EQ(Ys(window), (std::vector<int32_t>{159, -1, -1, 177}));
    // A click right of the box toggles nothing.
    first->clicks = WindowClicks{};
    Click(first, 30, 5);
    EXPECT_EQ(first->state, CBBLineGump::kRepliesHidden);
}

TEST_F(BoardTest, AReplyWhoseFirstMessageIsNotListedIsListedAtTheTopLevel) {
    CBBGump* window = OpenBoard();
    NewMessage(5);  // its header line never came
    Post(6, 5);
    CBBLineGump* orphan = LineOf(6);
    EXPECT_EQ(orphan->x, 109);
    EXPECT_TRUE(window->IsListable(orphan));
    EXPECT_EQ(Ys(window), std::vector<int32_t>{159});
}

TEST_F(BoardTest, ASecondHeaderForAListedMessageUpdatesItsLine) {
    CBBGump* window = OpenBoard();
    Post(1);
    CBBLineGump* line = LineOf(1);
    Header(1, 0, "Bo", "Changed", "Day 2");
    EXPECT_EQ(window->Lines().size(), 1u);
    EXPECT_EQ(window->lineCount, 1);
    EXPECT_EQ(LineOf(1), line);
}

TEST_F(BoardTest, RemovingRepliesKeepsTheLayoutOfTheLinesListed) {
    CBBGump* window = OpenBoard();
    Post(1);
    Post(10, 1);
    Post(2);
    // The hidden reply took no place: the lines after it stay where they are.
    g_World->FindObject(10)->Release();
    EXPECT_EQ(LineOf(10), nullptr);
    // With its last reply gone the thread loses its box, so the corner pixel falls back to 0.
    EXPECT_EQ(LineOf(1)->state, CBBLineGump::kNoReplies);
    EXPECT_EQ(BoxPixel(LineOf(1)), 0);
    EXPECT_EQ(Ys(window), (std::vector<int32_t>{159, 177}));
    EXPECT_EQ(window->lineCount, 2);
    // The top line leaving gives its place to the next.
    g_World->FindObject(1)->Release();
    EXPECT_EQ(window->topLine, LineOf(2));
    EXPECT_EQ(Ys(window), std::vector<int32_t>{159});
}

TEST_F(BoardTest, TheThumbGoesToTheTopWhenTheLastLineLeaves) {
    CBBGump* window = OpenBoard();
    Post(1);
    Post(2);
    // This makes message 2 the top line, so the first release below removes the line on top while
    // another is still listed.
    CBBGump::ScrollDown(window);
    EXPECT_GT(window->thumb->y, 162);
    g_World->FindObject(2)->Release();
    g_World->FindObject(1)->Release();
    EXPECT_EQ(window->topLine, nullptr);
    EXPECT_EQ(window->lineCount, 0);
    EXPECT_EQ(window->thumb->y, 162);
}

TEST_F(BoardTest, ScrollingStopsAtBothEnds) {
    CBBGump* window = OpenBoard();
    for (uint32_t i = 1; i <= 12; ++i) Post(i);
    CBBGump::ScrollUp(window);
    EXPECT_EQ(window->topLine, LineOf(1));
    EXPECT_EQ(LineOf(1)->y, 159);
    CBBGump::ScrollDown(window);
    EXPECT_EQ(window->topLine, LineOf(2));
    EXPECT_EQ(LineOf(1)->visible, 0u);
    EXPECT_EQ(LineOf(2)->y, 159);
    // Message 10 is now ninth from the top, 159 + 8 * 18 = 303, and takes the last visible row.
    EXPECT_EQ(LineOf(10)->y, 303);
    EXPECT_EQ(LineOf(10)->visible, 1u);
    EXPECT_EQ(LineOf(11)->visible, 0u);
    // Ten steps lead from message 2 to message 12; the two left over must change nothing.
    for (int i = 0; i < 12; ++i) CBBGump::ScrollDown(window);
    EXPECT_EQ(window->topLine, LineOf(12));
    EXPECT_EQ(LineOf(12)->y, 159);
    // The thumb at the end of its track shows the last line at the top.
    window->OnThumbMove(0, 10, window->thumb);
    EXPECT_EQ(window->topLine, LineOf(1));
    window->OnThumbMove(10, 10, window->thumb);
    EXPECT_EQ(window->topLine, LineOf(12));
}

TEST_F(BoardTest, ADoubleClickAsksForTheBodyOnceUntilItComes) {
    OpenBoard();
    Post(1);
    Post(10, 1);
    // Opens the thread, so the reply is visible before it is double clicked.
    Click(LineOf(1), 5, 5);
    ClearSent();
    DoubleClick(LineOf(10), 50, 5);
    EXPECT_EQ(Sent(), Request(3, kBoardSerial, 10));
    // The thread's first message is remembered with the request, and the view opened by the body
    // picks it up as its replyTo.
    EXPECT_EQ(BBPendingReplyTo, 1u);
    DoubleClick(LineOf(10), 50, 5);
    // The record still holds just the one request: while it is pending, a second double click
    // sends nothing.
    EXPECT_EQ(Sent(), Request(3, kBoardSerial, 10));

    // The body opens a view that answers the thread's first message.
    MsgBytes body = Board(2);
    body.U32(kBoardSerial).U32(10);
    BText(BText(BText(body, "Bo"), "Re"), "Day 2");
    body.U16(0x190).U16(0).U8(0).U8(0);
    Receive(body.Done());
    auto views = Named("bbmsg gump");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(static_cast<CBBMsgGump*>(views[0])->replyTo, 1u);
    EXPECT_FALSE(IsBBRequestPending());
    ClearSent();
    DoubleClick(LineOf(1), 50, 5);
    EXPECT_EQ(Sent(), Request(3, kBoardSerial, 1));
}

TEST_F(BoardTest, AnUnansweredRequestEndsAfterItsTimeOrWithTheBoard) {
    OpenBoard();
    Post(1);
    DoubleClick(LineOf(1), 50, 5);
    // A body for an unknown message leaves the request waiting.
    MsgBytes body = Board(2);
    body.U32(kBoardSerial).U32(0x40000999);
    BText(BText(BText(body, "Bo"), "Re"), "Day 2");
    Receive(body.U16(0).U16(0).U8(0).U8(0).Done());
    EXPECT_TRUE(IsBBRequestPending());
    // An unanswered request lapses with the clock, so a body that never comes does not block later
    // double clicks.
    headless::AdvanceClock(10001);
    EXPECT_FALSE(IsBBRequestPending());
    ClearSent();
    DoubleClick(LineOf(1), 50, 5);
    EXPECT_EQ(Sent(), Request(3, kBoardSerial, 1));
    EXPECT_TRUE(IsBBRequestPending());
    // A right click closes the window, and closing ends the request made just above.
    Window()->OnRButtonUp(0, 0);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(IsBBRequestPending());
    // The messages left the world with the window.
    EXPECT_EQ(g_World->FindObject(1), nullptr);
}

TEST_F(BoardTest, HoldingALineMovesTheBoardAndTogglesNothing) {
    CBBGump* window = OpenBoard();
    Post(1);
    Post(10, 1);
    CBBLineGump* line = LineOf(1);
    ClearSent();
    line->OnLButtonDown(5, 5);
    // Holding past the double click time and then idling turns the press into a drag. The move
    // from (5, 5) to (15, 25) shifts the window by 10 and 20, from 120, 65 to 130, 85.
    headless::AdvanceClock(kDefaultDoubleClickTime + 1);
    line->OnIdle();
    line->OnMouseMove(15, 25);
    line->OnLButtonUp(15, 25);
    EXPECT_EQ(window->x, 130);
    EXPECT_EQ(window->y, 85);
    // The press began on the box, yet a release after a drag is no click, so the replies stay
    // hidden.
    EXPECT_EQ(line->state, CBBLineGump::kRepliesHidden);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
