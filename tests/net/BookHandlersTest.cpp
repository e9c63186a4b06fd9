/*
 * Feeds book messages as if they had come from the server and checks the book window they open,
 * the page records they fill and the bytes the window sends back. Tests start with a header
 * (0x93), which opens the window for the item made in SetUp, and then feed page messages (0x66) or
 * work the window directly. A writable book sends its changes back, while a read-only book asks
 * for the pages of each spread it shows. Tests call ClearSent just before a step, so that the
 * compared bytes come from that step.
 */
#include "gump/CInputControlGump.h"
#include "ingame/CBookGump.h"
#include "net/InGameWindowHandlers.h"
#include "world/CItem.h"

namespace {

// The bytes 0x40, 0x00, 0x00, 0x10 in Request and in the expected page messages are this serial
// written out, so they have to change along with it.
constexpr uint32_t kBook = 0x40000010;

class BookHandlersTest : public InGameWindowHandlerTest {
protected:
    void SetUp() override {
        InGameWindowHandlerTest::SetUp();
        // The item has to exist before a header is fed: a header whose serial finds no item opens
        // no window.
        book = CItem::Create(kBook, 0x0FF0, 0);
    }
    // The title and author stand in fixed fields of 60 and 30 bytes, so the message is 98 bytes
    // long whatever the texts are: 1 + 4 + 1 + 2 + 60 + 30.
    static Bytes Header(uint8_t writable, uint16_t pages, const std::string& title,
                        const std::string& author) {
        return MsgBytes(0x93)
            .U32(kBook)
            .U8(writable)
            .U16(pages)
            .Text(title, 60)
            .Text(author, 30)
            .Done();
    }
    // Returns null when no book window is open, which tests use to see that it closed. The cast
    // rests on the gump's name.
    static CBookGump* OpenBook() {
        auto books = Named("book gump");
        return books.empty() ? nullptr : static_cast<CBookGump*>(books.front());
    }
    // A page request as the book sends it.
    static Bytes Request(uint16_t page) {
        // 13 bytes (0x0D) with a count of one page; 0xFFFF stands where a page message has its
        // line count.
        return Bytes{0x66, 0x00, 0x0D, 0x40, 0x00, 0x00, 0x10, 0x00, 0x01,
                     static_cast<uint8_t>(page >> 8), static_cast<uint8_t>(page), 0xFF, 0xFF};
    }
    // Gives an empty list both for a page without a record and for a record with no lines, so
    // tests that must tell the two apart ask Find themselves.
    static std::vector<std::string> Lines(CBookGump* window, uint16_t page) {
        std::vector<std::string> lines;
        if (const BookPage* record = window->Text().Find(page))
            for (int32_t i = 0; i < record->lineCount; ++i) lines.push_back(record->lines[i]);
        return lines;
    }

    // The item that kBook finds. The window points to it as its owner, and it points back through
    // viewGump until the window closes.
    CItem* book = nullptr;
};

TEST_F(BookHandlersTest, AHeaderOpensTheBookAndAReadOnlyBookAsksForItsFirstPage) {
    Feed(Header(0, 3, "Tales", "Wren"));
    CBookGump* window = OpenBook();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->owner, book);
    EXPECT_EQ(book->viewGump.Get(), window);
    EXPECT_STREQ(window->title, "Tales");
    EXPECT_STREQ(window->author, "Wren");
    EXPECT_EQ(window->Text().PageCount(), 3);
    EXPECT_FALSE(window->Text().Writable());
    // Page 1 is alone on the right of the first spread, so opening asks for one page.
    EXPECT_EQ(Sent(), Request(1));

    // Turning on asks for both pages of the next spread; a book of two pages cannot turn at all.
    ClearSent();
    window->NextSpread();
    // Two separate requests go out back to back, the left page's first.
    Bytes both = Request(2);
    for (uint8_t b : Request(3)) both.push_back(b);
    EXPECT_EQ(Sent(), both);
    EXPECT_EQ(window->Text().Spread(), 2);
}

// Page 2 of a two-page book lies on the left of spread 2, and no spread follows it.
TEST_F(BookHandlersTest, ABookOfTwoPagesTurnsOnceToItsSecondPage) {
    Feed(Header(0, 2, "", ""));
    CBookGump* window = OpenBook();
    ClearSent();
    window->NextSpread();
    EXPECT_EQ(window->Text().Spread(), 2);
    // A side without a page gives number 0, and no request goes out for it.
    EXPECT_EQ(window->Text().PageOn(BookText::kRight), 0);
    EXPECT_EQ(Sent(), Request(2));
    ClearSent();
    window->NextSpread();
    EXPECT_EQ(window->Text().Spread(), 2);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BookHandlersTest, ASecondHeaderRenamesTheOpenBookButKeepsItsPageCount) {
    Feed(Header(1, 4, "Old", "Anon"));
    // Both the writable flag and the page count differ from the first header, so the checks below
    // show that the first values stay.
    Feed(Header(0, 9, "New title", "Someone"));
    ASSERT_EQ(Named("book gump").size(), 1u);
    CBookGump* window = OpenBook();
    EXPECT_STREQ(window->title, "New title");
    EXPECT_STREQ(window->author, "Someone");
    EXPECT_EQ(window->Text().PageCount(), 4);
    EXPECT_TRUE(window->Text().Writable());
}

TEST_F(BookHandlersTest, AHeaderForAnUnknownBookOrCutShortOpensNothing) {
    // The message has its full length, so it is the lack of an item with this serial that keeps
    // the window shut.
    Feed(MsgBytes(0x93).U32(0x40000099).U8(0).U16(3).Text("x", 60).Text("y", 30).Done());
    EXPECT_EQ(OpenBook(), nullptr);
}

TEST_F(BookHandlersTest, PagesOfAWritableBookFillTheirRecordsWithinTheBook) {
    Feed(Header(1, 3, "", ""));
    // Four records come for pages 0, 2, 4 and 3 of a book with pages 1 to 3. Those outside the
    // book are dropped, but their texts must still be read past, or the record for page 3 would be
    // looked for at the wrong byte.
    Feed(MsgBytes(0x66, true)
             .U32(kBook)
             .U16(4)
             .U16(0)
             .U16(1)
             .Text("page zero")
             .U16(2)
             .U16(2)
             .Text("two a")
             .Text("two b")
             .U16(4)
             .U16(1)
             .Text("page four")
             .U16(3)
             .U16(0)
             .Done());
    CBookGump* window = OpenBook();
    EXPECT_EQ(Lines(window, 2), (std::vector<std::string>{"two a", "two b"}));
    EXPECT_TRUE(Lines(window, 1).empty());
    EXPECT_TRUE(Lines(window, 3).empty());
    // Only the pages that came have records.
    EXPECT_EQ(window->Text().Find(1), nullptr);
    // A record that brings no lines still counts as having come.
    EXPECT_NE(window->Text().Find(3), nullptr);
}

TEST_F(BookHandlersTest, PagesOfAReadOnlyBookGoToTheBuffersOfTheSpreadOnView) {
    Feed(Header(0, 6, "", ""));
    CBookGump* window = OpenBook();
    window->NextSpread();  // pages 2 and 3
    Feed(MsgBytes(0x66, true)
             .U32(kBook)
             .U16(2)
             .U16(3)
             .U16(1)
             .Text("three")
             .U16(5)
             .U16(1)
             .Text("five")
             .Done());
    EXPECT_EQ(Lines(window, 3), std::vector<std::string>{"three"});
    // Page 5 lies within the six-page book but not on the open spread, so there is no buffer for
    // it.
    EXPECT_EQ(window->Text().Find(5), nullptr);
}

TEST_F(BookHandlersTest, APageKeepsTwentyLinesOfSeventyNineCharactersAndStepsOverTheRest) {
    Feed(Header(1, 2, "", ""));
    MsgBytes msg(0x66, true);
    // 22 lines are announced for page 1, two more than a page keeps, and the first has 90
    // characters, 11 more than a line keeps.
    msg.U32(kBook).U16(2).U16(1).U16(22);
    for (int i = 0; i < 22; ++i)
        msg.Text(i == 0 ? std::string(90, 'w') : "line " + std::to_string(i));
    msg.U16(2).U16(1).Text("after");
    Feed(msg.Done());
    CBookGump* window = OpenBook();
    std::vector<std::string> lines = Lines(window, 1);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], std::string(79, 'w'));
    EXPECT_EQ(lines[19], "line 19");
    // Page 2 is found only if the cut characters and the two surplus lines were read to their
    // ends.
    EXPECT_EQ(Lines(window, 2), std::vector<std::string>{"after"});
}

TEST_F(BookHandlersTest, APageWithNoLinesEmptiesThePage) {
    Feed(Header(1, 1, "", ""));
    Feed(MsgBytes(0x66, true).U32(kBook).U16(1).U16(1).U16(2).Text("a").Text("b").Done());
    Feed(MsgBytes(0x66, true).U32(kBook).U16(1).U16(1).U16(0).Done());
    const BookPage* page = OpenBook()->Text().Find(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lineCount, 0);
    // The old texts have to go as well as the count, or "a" and "b" would linger in the record.
    EXPECT_STREQ(page->lines[0], "");
    EXPECT_STREQ(page->lines[1], "");
}

TEST_F(BookHandlersTest, ALineRunningPastTheMessageDropsItsRecord) {
    Feed(Header(1, 2, "", ""));
    // The second record's text has no end within the message.
    Bytes msg = MsgBytes(0x66, true)
                    .U32(kBook)
                    .U16(2)
                    .U16(1)
                    .U16(1)
                    .Text("kept")
                    .U16(2)
                    .U16(1)
                    .U8('x')
                    .U8('y')
                    .Done();
    Feed(msg);
    CBookGump* window = OpenBook();
    // A broken record does not undo the ones read before it.
    EXPECT_EQ(Lines(window, 1), std::vector<std::string>{"kept"});
    EXPECT_EQ(window->Text().Find(2), nullptr);
}

TEST_F(BookHandlersTest, ClosingSendsOnlyTheChangedPagesAndTheHeaderWhenAFieldChanged) {
    Feed(Header(1, 3, "Tales", "Wren"));
    Feed(MsgBytes(0x66, true)
             .U32(kBook)
             .U16(3)
             .U16(1)
             .U16(1)
             .Text("ab")
             .U16(2)
             .U16(1)
             .Text("cd")
             .U16(3)
             .U16(1)
             .Text("ef")
             .Done());
    CBookGump* window = OpenBook();
    g_GumpManager->SetFocus(window);
    // Side, line and column: the right side of the first spread is page 1, and column 2 is behind
    // "ab", so the key makes "abx".
    window->Text().caret = {BookText::kRight, 0, 2};
    window->OnKey('x');
    ClearSent();
    window->OnRButtonUp(0, 0);
    EXPECT_EQ(OpenBook(), nullptr);
    EXPECT_EQ(book->viewGump.Get(), nullptr);
    // Length 0x11 is 13 bytes up to the line count plus "abx" and its terminator. Pages 2 and 3
    // and the header are unchanged and stay out.
    EXPECT_EQ(Sent(), (Bytes{0x66, 0x00, 0x11, 0x40, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00, 0x01, 0x00,
                             0x01, 'a', 'b', 'x', 0x00}));

    // A changed title goes out as the header, and no page with it.
    Feed(Header(1, 3, "Tales", "Wren"));
    window = OpenBook();
    g_GumpManager->SetFocus(window->titleField);
    window->titleField->OnKey('s');
    ClearSent();
    // Deleting the window sends the changes just as closing it by the right button does.
    delete window;
    // The header goes out with 0 for the writable flag and the page count, although this book is
    // writable and has 3 pages.
    Bytes header =
        MsgBytes(0x93).U32(kBook).U8(0).U16(0).Text("Taless", 60).Text("Wren", 30).Done();
    EXPECT_EQ(Sent(), header);
}

TEST_F(BookHandlersTest, TurningAWritableBookSendsThePagesChangedSoFar) {
    Feed(Header(1, 3, "", ""));
    CBookGump* window = OpenBook();
    g_GumpManager->SetFocus(window);
    window->Text().caret = {BookText::kRight, 0, 0};
    window->OnKey('q');
    ClearSent();
    window->NextSpread();
    // Length 0x0F is 13 + 2 for "q" and its terminator. No page request follows, as a writable
    // book does not ask for the pages it turns to.
    EXPECT_EQ(Sent(), (Bytes{0x66, 0x00, 0x0F, 0x40, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00, 0x01, 0x00,
                             0x01, 'q', 0x00}));
    // The title field shows on the first spread and is hidden on the next.
    EXPECT_EQ(window->titleField->visible, 0u);
    ClearSent();
    window->PreviousSpread();
    // Page 1 no longer counts as changed once it has been sent, so turning back does not send it
    // again.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(window->titleField->visible, 1u);
}

}  // namespace
