/*
 * Checks the view of one bulletin board message, both when it shows a body from the server and
 * when the player writes a post or a reply. Body feeds a server message through Receive and hands
 * back the view it opens, while Compose opens a blank one through CBBGump::NewPost. The tests then
 * drive the view by its static handlers, keys and mouse, and compare its fields, its pictures and
 * the bytes sent. The board is opened first, and a message is posted before its body arrives.
 */
#include <string>
#include <vector>

#include "BoardTestKit.h"
#include "gump/CButtonGump.h"
#include "gump/CInputControlGump.h"

namespace {

class BBMsgGumpTest : public BoardFixture {
protected:
    // The server's body of a message, with lines; the view it opens.
    CBBMsgGump* Body(uint32_t serial, const std::string& poster, const std::string& subject,
                     int lines = 0) {
        MsgBytes msg = Board(2);
        msg.U32(kBoardSerial).U32(serial);
        BText(BText(BText(msg, poster), subject), "Day 3");
        // After the one-byte figure count comes a single four-byte entry, 0x203B and 5, then the
        // line count. That count is one byte too, so lines must stay within 255.
        msg.U16(0x190).U16(0x21).U8(1).U16(0x203B).U16(5).U8(static_cast<uint32_t>(lines));
        for (int i = 0; i < lines; ++i) BText(msg, "line " + std::to_string(i + 1));
        Receive(msg.Done());
        // The newest view comes first in the list, so the front is the one just opened. The list
        // must not be empty here.
        return static_cast<CBBMsgGump*>(Named("bbmsg gump").front());
    }
    CBBMsgGump* Compose() {
        CBBGump::NewPost(Window());
        auto views = Named("bbmsg gump");
        return views.empty() ? nullptr : static_cast<CBBMsgGump*>(views.front());
    }
    static void Type(CGump* gump, const std::string& text) {
        for (char c : text) gump->OnKey(static_cast<uint8_t>(c));
    }
};

TEST_F(BBMsgGumpTest, ABodyShowsItsFirstEightyLinesAndSkipsTheFigure) {
    OpenBoard();
    Post(1, 0, "Bo");
    CBBMsgGump* view = Body(1, "Bo", "News", 100);
    EXPECT_EQ(view->Body().LineCount(), 80);
    EXPECT_EQ(view->Body().Line(79), "line 80");
    EXPECT_STREQ(view->poster, "Bo");
    EXPECT_STREQ(view->subject, "News");
    EXPECT_STREQ(view->time, "Day 3");
    EXPECT_EQ(view->compose, 0u);
    EXPECT_EQ(g_World->FindObject(1)->messageGump.Get(), view);
    // A second body opens a second view.
    Body(1, "Bo", "News");
    EXPECT_EQ(Named("bbmsg gump").size(), 2u);
}

TEST_F(BBMsgGumpTest, RemoveShowsForThePlayersOwnMessageUntilItHasAReply) {
    OpenBoard();
    Post(1, 0, "Ana");
    Post(2, 0, "Bo");
    CBBMsgGump* other = Body(2, "Bo", "Theirs");
    EXPECT_EQ(other->removeButton, nullptr);
    CBBMsgGump* own = Body(1, "Ana", "Mine");
    ASSERT_NE(own->removeButton, nullptr);
    ClearSent();
    CBBMsgGump::Remove(own);
    EXPECT_EQ(Sent(), Request(6, kBoardSerial, 1));
    EXPECT_EQ(Named("bbmsg gump").size(), 2u);  // the view waits for the item to go
    Post(10, 1, "Bo");
    // A reply takes the button off a view that is already open, so the pointer has to be read
    // again.
    EXPECT_EQ(own->removeButton, nullptr);
    // Its message leaving the board takes the view with it.
    g_World->FindObject(1)->Release();
    EXPECT_EQ(Named("bbmsg gump").size(), 1u);
}

TEST_F(BBMsgGumpTest, RepliesAnswerTheThreadsFirstMessageWithRE) {
    OpenBoard();
    Post(1, 0, "Bo");
    Post(10, 1, "Cy");
    // A subject holds at most 79 characters: for 79 letters, the four of "RE: " leave room for 75.
    // An existing prefix is not recognised, so answering a reply adds a second one.
    struct Case {
        uint32_t message, replyTo;
        std::string subject, expected;
    } cases[] = {
        {1, 1, "Hello", "RE: Hello"},
        {10, 1, "RE: Hello", "RE: RE: Hello"},
        {1, 1, std::string(79, 's'), "RE: " + std::string(75, 's')},
    };
    for (const Case& c : cases) {
        // The view takes its thread from this global when the body arrives, so it is set first.
        // Zero marks a message that is itself the first of its thread, and the reply then goes to
        // that message's own serial.
        BBPendingReplyTo = c.message == 10 ? 1 : 0;
        CBBMsgGump* view = Body(c.message, "Bo", c.subject);
        CBBMsgGump::Reply(view);
        CBBMsgGump* compose = static_cast<CBBMsgGump*>(Named("bbmsg gump").front());
        ASSERT_NE(compose, view);
        EXPECT_EQ(compose->compose, 1u);
        EXPECT_EQ(compose->replyTo, c.replyTo) << c.subject;
        EXPECT_STREQ(compose->subject, c.expected.c_str());
        EXPECT_STREQ(compose->subjectInput->text, c.expected.c_str());
        EXPECT_STREQ(compose->poster, "Ana");
        EXPECT_STREQ(compose->time, "Date/Time");
        delete compose;
        delete view;
    }
}

TEST_F(BBMsgGumpTest, AReplyNeedsTheBoardWindowOpen) {
    OpenBoard();
    Post(1, 0, "Bo");
    CBBMsgGump* view = Body(1, "Bo", "Hello");
    board->openGump = nullptr;
    CBBMsgGump::Reply(view);
    EXPECT_EQ(Named("bbmsg gump").size(), 1u);
}

TEST_F(BBMsgGumpTest, APostSendsTheSubjectAndTheComposedLines) {
    OpenBoard();
    CBBMsgGump* view = Compose();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Manager().focus, view->subjectInput);
    Type(view->subjectInput, "Hi");
    view->OnLButtonDown(40, 125);  // into the body: the view takes the keys
    view->OnLButtonUp(40, 125);
    EXPECT_EQ(Manager().focus, view);
    // The carriage return breaks the line, which gives the two lines "ab" and "c" expected below.
    Type(view, "ab\rc");
    ClearSent();
    CBBMsgGump::Post(view);
    MsgBytes expected = Board(5);
    expected.U32(kBoardSerial).U32(0);
    BText(expected, "Hi");
    expected.U8(2);
    BText(BText(expected, "ab"), "c");
    EXPECT_EQ(Sent(), expected.Done());
    EXPECT_TRUE(Named("bbmsg gump").empty());
    EXPECT_EQ(board->messageGump.Get(), nullptr);
}

TEST_F(BBMsgGumpTest, TheCaretShowsOnlyWhileTheViewHoldsTheKeys) {
    OpenBoard();
    CBBMsgGump* view = Compose();
    view->OnLButtonDown(40, 125);
    const Bitmap16& face = *view->frames[0].picture;
    const Bitmap16& still = *view->frames[1].picture;
    // Frame 0 carries the caret and frame 1 is the still picture without it, so a difference
    // inside the text area means the caret is drawn. Both references are used again after the
    // focus goes, so redrawing has to reuse the same bitmaps.
    auto bodyDiffers = [&] {
        for (int32_t y = 120; y < view->Body().Bottom(); ++y)
            for (int32_t x = 30; x < 245; ++x)
                if (face.Pixels()[y * face.width + x] != still.Pixels()[y * still.width + x])
                    return true;
        return false;
    };
    EXPECT_TRUE(bodyDiffers());
    Manager().ReleaseFocus();
    EXPECT_FALSE(bodyDiffers());
}

TEST_F(BBMsgGumpTest, AResizedViewRefreshesFromAStillPictureOfItsNewSize) {
    OpenBoard();
    Post(1, 0, "Bo");
    CBBMsgGump* view = Body(1, "Bo", "Hello", 3);
    view->Resize(270, 400);
    EXPECT_EQ(view->width, 272);
    EXPECT_EQ(view->height, 400);
    EXPECT_EQ(view->frames[0].picture->height, 400);
    EXPECT_EQ(view->frames[1].picture->height, 400);
    EXPECT_EQ(view->frames[1].picture->width, 272);
    EXPECT_EQ(view->Body().Bottom(), 374);
    EXPECT_EQ(view->Body().Right(), 223);
    // The Reply button stays centred and low; the thumb's track grows.
    EXPECT_EQ(view->actionButton->x, 272 / 2 - 40 / 2);
    // The height grew from 300 to 400, and the button moves down by all of it, from 266 to 366.
    EXPECT_EQ(view->actionButton->y, 300 - 10 - 24 + 100);
}

}  // namespace
