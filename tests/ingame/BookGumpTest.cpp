/*
 * Drives a book's window with clicks, keys and focus changes, and checks the spread on view, the
 * caret and the page requests sent. A spread is named by its even left page: spread 4 shows pages
 * 4 and 5, and spread 0 shows the title with page 1 on the right. Each test opens a book through
 * OpenBook, acts on the window and then reads its text or the bytes waiting in the connection's
 * send buffer.
 */
#include "ingame/CBookGump.h"

#include <string>
#include <vector>

#include "gump/CInputControlGump.h"
#include "gump/SimpleGumpTestKit.h"
#include "net/CConnection.h"
#include "world/CItem.h"
#include "world/DesktopDoubleClick.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr uint32_t kBookSerial = 0x40000030;

// The open book 400 x 230 with corners of 30 x 20; fonts of 4 x 6 blocks.
class BookGumpTest : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        std::map<uint32_t, PictureEntry> art;
        art[510] = SolidArt(400, 230, 1);
        art[511] = SolidArt(30, 20, 2);
        art[512] = SolidArt(30, 20, 3);
        FixtureFont font = BlockFont();
        font['_'] = SolidGlyph(4, 6, 0, kInk);
        Open(art, std::vector<std::optional<FixtureFont>>(10, font));
        g_App->connection = new CConnection;
        book = CItem::Create(kBookSerial, 0x0FF0, 0);
    }
    void TearDown() override {
        // The connection is deleted and cleared before the base's teardown, so a window that is
        // still open then finds no connection.
        delete g_App->connection;
        g_App->connection = nullptr;
        SimpleGumpFixture::TearDown();
    }
    CBookGump* OpenBook(uint16_t pages, bool writable) {
        auto* window = new CBookGump(0, 0, kBookArt, book, "T", "A", pages, writable);
        window->AddToParent(nullptr);
        // Whatever opening the window sent is dropped, so Sent holds just what the test itself
        // causes.
        g_App->connection->sendFill = 0;
        return window;
    }
    static Bytes Sent() {
        const CConnection& c = *g_App->connection;
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
    // Builds one 13-byte message per page, in the order given. Bytes 1 and 2 hold the length
    // 0x000D, the next four are kBookSerial, and the page number goes high byte first: page 4
    // gives 00 04.
    static Bytes Requests(std::initializer_list<uint16_t> pages) {
        Bytes out;
        for (uint16_t page : pages)
            for (uint8_t b :
                 {0x66, 0x00, 0x0D, 0x40, 0x00, 0x00, 0x30, 0x00, 0x01, static_cast<int>(page >> 8),
                  static_cast<int>(page & 0xFF), 0xFF, 0xFF})
                out.push_back(b);
        return out;
    }

    CItem* book = nullptr;
};

// With five pages the last spread is 4 and shows pages 4 and 5, so both are requested. With four
// pages the same spread has no right page: PageOn gives 0 and page 4 alone is requested. Going
// back to spread 0 requests page 1.
TEST_F(BookGumpTest, DoubleClickingTheCornersJumpsToTheEnds) {
    struct Case {
        uint16_t pages;
        uint16_t lastSpread;
        uint16_t rightPage;
        Bytes requests;
    } cases[] = {
        {5, 4, 5, Requests({4, 5})},
        {4, 4, 0, Requests({4})},
    };
    for (const Case& c : cases) {
        CBookGump* window = OpenBook(c.pages, false);
        window->OnPageDoubleClick(390, 5);  // the top-right corner
        EXPECT_EQ(window->Text().Spread(), c.lastSpread) << c.pages;
        EXPECT_EQ(window->Text().PageOn(BookText::kRight), c.rightPage) << c.pages;
        EXPECT_EQ(window->titleField->visible, 0u);
        EXPECT_EQ(Sent(), c.requests) << c.pages;
        // Cleared between the two jumps, so the second comparison sees the requests of the way
        // back alone.
        g_App->connection->sendFill = 0;
        window->OnPageDoubleClick(5, 5);  // back to the title spread
        EXPECT_EQ(window->Text().Spread(), 0);
        EXPECT_EQ(window->titleField->visible, 1u);
        EXPECT_EQ(Sent(), Requests({1}));
        delete window;
    }
}

TEST_F(BookGumpTest, AClickOnACornerTurnsOnceTheDoubleClickTimeHasPassed) {
    CBookGump* window = OpenBook(6, true);
    window->OnLButtonDown(390, 5);
    window->OnLButtonUp(390, 5);
    // At this point the click could still be the first half of a double click, so the spread must
    // stay at 0. Once the clock has passed the limit, the next idle call turns to spread 2.
    window->OnIdle();
    EXPECT_EQ(window->Text().Spread(), 0);
    headless::AdvanceClock(kDefaultDoubleClickTime + 1);
    window->OnIdle();
    EXPECT_EQ(window->Text().Spread(), 2);
    // OnPageClick is the turn itself, without the wait: it takes effect with no idle call.
    window->OnPageClick(5, 5);
    EXPECT_EQ(window->Text().Spread(), 0);
}

TEST_F(BookGumpTest, APressOnAWritablePageTakesTheKeysAndPlacesTheCaret) {
    CBookGump* window = OpenBook(2, true);
    char lines[2][kBookLineLength + 1] = {"abcd", "efgh"};
    ASSERT_TRUE(window->FillPage(1, 2, lines));
    window->OnLButtonDown(230 + 9, 32 + 7);  // line 1, the third character
    window->OnLButtonUp(230 + 9, 32 + 7);
    EXPECT_EQ(Manager().focus, window);
    EXPECT_EQ(window->Text().caret.line, 1);
    EXPECT_EQ(window->Text().caret.column, 2);
    window->OnKey('x');
    EXPECT_STREQ(window->Text().Find(1)->lines[1], "efxgh");
    // The caret goes with the focus; a redraw then matches the spread without it.
    std::vector<uint16_t> focused(
        window->frames[0].picture->Pixels(),
        window->frames[0].picture->Pixels() + window->frames[0].picture->PixelCount());
    Manager().ReleaseFocus();
    std::vector<uint16_t> unfocused(
        window->frames[0].picture->Pixels(),
        window->frames[0].picture->Pixels() + window->frames[0].picture->PixelCount());
    EXPECT_NE(focused, unfocused);
    // A read-only book takes no keys from a press on its page.
    CBookGump* readOnly = OpenBook(2, false);
    readOnly->OnLButtonDown(240, 40);
    EXPECT_NE(Manager().focus, readOnly);
}

TEST_F(BookGumpTest, ABookWithoutItsObjectSendsNothing) {
    CBookGump* window = OpenBook(2, true);
    // The caret is set directly, and the typed x leaves page 1 changed. The book therefore has
    // text to send when it closes, yet without an owner the buffer must stay empty.
    window->Text().caret = {BookText::kRight, 0, 0};
    Manager().SetFocus(window);
    window->OnKey('x');
    window->owner = nullptr;
    delete window;
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
