#include "ingame/CTextGump.h"

#include <string>

#include "gump/CButtonGump.h"
#include "gump/CResizeGump.h"
#include "gump/CThumbGump.h"
#include "gump/OwnWindowsKit.h"
#include "gump/SimpleGumpTestKit.h"
#include "ingame/CJournal.h"

namespace {

// Font 9 (and font 0, which the thumb measures with): 'a' 4 x 6, 'b' 4 x 10, 'c' 4 x 15 and
// blanks 4 wide, so that a one-line entry of b is 10 rows high.
FixtureFont JournalFont() {
    FixtureFont font;
    font['a'] = SolidGlyph(4, 6, 0, kInk);
    font['b'] = SolidGlyph(4, 10, 0, kInk);
    font['c'] = SolidGlyph(4, 15, 0, kInk);
    font[' '] = SolidGlyph(4, 6, 0, 0);
    return font;
}

class TextGumpTest : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        g_Journal.Clear();
        // The scroll's top is 270 wide (the window 272), h93 = 12, h94 = 10; the thumb is
        // 12 x 16. The text area is then 38..223 across and 68..222 down.
        std::map<uint32_t, PictureEntry> art;
        AddJournalArt(art);
        std::vector<std::optional<FixtureFont>> fonts(10);
        fonts[0] = fonts[9] = JournalFont();
        Open(art, fonts);
    }
    void TearDown() override {
        g_Journal.Clear();
        SimpleGumpFixture::TearDown();
    }

    // count entries "b0", "b1", ...: one line of 10 rows each ('0'-'9' have no glyph, so the
    // entries differ only in their text).
    static void AddBLines(int count, int first = 0) {
        for (int i = first; i < first + count; ++i)
            g_Journal.AddLine(("b" + std::to_string(i)).c_str(), 0, 0);
    }
    static JournalEntry* Entry(int index) {
        JournalEntry* e = g_Journal.head;
        while (e && index-- > 0) e = e->next;
        return e;
    }
    CTextGump* OpenWindow() {
        auto* window = new CTextGump(0, 0);
        window->AddToParent(nullptr);
        return window;
    }
    static void ExpectView(const CTextGump* window, const JournalEntry* top, int32_t offset) {
        EXPECT_EQ(window->topEntry, top);
        if (window->topEntry && top) {
            EXPECT_EQ(std::string(window->topEntry->text), top->text);
        }
        EXPECT_EQ(window->rowOffset, offset);
    }
};

TEST_F(TextGumpTest, TheWindowTakesTheScrollsWidthAndItsTextArea) {
    CTextGump* window = OpenWindow();
    EXPECT_EQ(window->width, 272);
    EXPECT_EQ(window->height, 300);
    EXPECT_EQ(window->textArea.left, 38);
    EXPECT_EQ(window->textArea.top, 68);
    EXPECT_EQ(window->textArea.right, 223);
    EXPECT_EQ(window->textArea.bottom, 222);
    EXPECT_EQ(window->minimisedWidth, 60);
    EXPECT_EQ(window->minimisedHeight, 20);
}

TEST_F(TextGumpTest, LinesAreDrawnFromTheTopEntryBelowEachOtherWithinTheTextArea) {
    AddBLines(3);
    CTextGump* window = OpenWindow();
    window->rowOffset = 3;
    window->Layout();
    const Bitmap16* face = window->frames[0].picture.get();
    // b0 from row 65 (its first three rows cut by the area's top), b1 from 75, b2 from 85 to 94.
    for (int32_t y : {68, 74, 75, 84, 85, 94}) EXPECT_EQ(PixelOf(face, 38, y), kInk) << y;
    for (int32_t y : {67, 95}) EXPECT_NE(PixelOf(face, 38, y), kInk) << y;
    EXPECT_NE(PixelOf(face, 42, 70), kInk);  // the "0" has no glyph
}

TEST_F(TextGumpTest, ScrollToEndPutsTheNewestRowFourPixelsAboveTheFoot) {
    // 150 rows to fill: the last row of b4 and the fifteen entries b5 to b19.
    AddBLines(20);
    ExpectView(OpenWindow(), Entry(4), 9);
}

TEST_F(TextGumpTest, AShortJournalIsShownFromItsHead) {
    AddBLines(3);
    ExpectView(OpenWindow(), Entry(0), 0);
}

TEST_F(TextGumpTest, ScrollToEndMeasuresWrappedEntries) {
    // Five entries of 10 rows, one that wraps to two lines of 6 rows (45 a's fill the 186 pixels
    // of a line, the rest goes on a second line behind two blanks), two of 15 rows. At the
    // smallest height, 220, the text area is 74 rows high: 70 to fill from the newest: 15, 15,
    // 12, 10, 10, and 8 of the 10 rows of b2 (offset 1).
    AddBLines(5);
    g_Journal.AddLine((std::string(45, 'a') + " aaaa").c_str(), 0, 0);
    g_Journal.AddLine("c", 0, 0);
    g_Journal.AddLine("c", 0, 0);
    CTextGump* window = OpenWindow();
    EXPECT_EQ(window->EntryHeight(Entry(5)), 12);
    window->Resize(272, 220);
    EXPECT_EQ(window->textArea.bottom, 142);
    ExpectView(window, Entry(2), 1);
}

TEST_F(TextGumpTest, TheArrowsScrollSixRowsAcrossEntriesAndPinTheView) {
    AddBLines(20);
    CTextGump* window = OpenWindow();  // b4, offset 9
    CTextGump::ScrollDown(window);
    ExpectView(window, Entry(5), 5);
    EXPECT_EQ(window->followToggle->currentFrame, 1);
    CTextGump::ScrollUp(window);
    ExpectView(window, Entry(4), 9);
    CTextGump::ScrollUp(window);
    ExpectView(window, Entry(4), 3);

    window->topEntry = Entry(0);
    window->rowOffset = 2;
    CTextGump::ScrollUp(window);
    ExpectView(window, Entry(0), 0);
    window->topEntry = Entry(19);
    window->rowOffset = 8;
    CTextGump::ScrollDown(window);
    ExpectView(window, Entry(19), 9);
}

TEST_F(TextGumpTest, AFollowingWindowKeepsUpWithNewLinesAndAPinnedOneStays) {
    AddBLines(20);
    CTextGump* window = OpenWindow();
    AddBLines(1, 20);
    ExpectView(window, Entry(5), 9);

    CTextGump::ScrollUp(window);  // pinned at b5, offset 3
    AddBLines(2, 21);
    ExpectView(window, Entry(5), 3);

    // Releasing the toggle back to frame 0 jumps to the end.
    window->followToggle->OnLButtonDown(0, 0);
    window->followToggle->OnLButtonUp(0, 0);
    EXPECT_EQ(window->followToggle->currentFrame, 0);
    ExpectView(window, Entry(7), 9);
}

TEST_F(TextGumpTest, TheHundredAndFirstLineMovesAWindowShowingTheOldestToTheNext) {
    AddBLines(100);
    CTextGump* window = OpenWindow();
    window->OnThumbMove(0, 100, window->thumb);  // pins at the head
    window->rowOffset = 3;
    const JournalEntry* second = Entry(1);
    AddBLines(1, 100);
    EXPECT_EQ(g_Journal.count, 100);
    EXPECT_EQ(window->topEntry, second);
    EXPECT_EQ(window->rowOffset, 3);
}

TEST_F(TextGumpTest, TheThumbPositionPicksTheRowOfTheWholeJournal) {
    AddBLines(20);  // 200 rows
    CTextGump* window = OpenWindow();
    struct Case {
        int32_t position, range;
        int entry;
        int32_t offset;
    };
    const Case cases[] = {
        {0, 100, 0, 0},  {1, 100, 0, 0},   {50, 100, 10, 0},
        {37, 100, 7, 4}, {99, 100, 19, 8}, {100, 100, 19, 9},
    };
    for (const Case& c : cases) {
        window->OnThumbMove(c.position, c.range, window->thumb);
        SCOPED_TRACE(c.position);
        ExpectView(window, Entry(c.entry), c.offset);
        EXPECT_EQ(window->followToggle->currentFrame, 1);
    }
}

TEST_F(TextGumpTest, TheThumbStandsByTheRowsAboveTheView) {
    // In font 0, wrapped at the text area's 186 pixels: b 10 rows, the long entry two lines of 6,
    // c 15 and b 10, 47 rows in all. The thumb's track has the 147 places from 72 to 218.
    g_Journal.AddLine("b", 0, 0);
    g_Journal.AddLine((std::string(45, 'a') + " aaaa").c_str(), 0, 0);
    g_Journal.AddLine("c", 0, 0);
    g_Journal.AddLine("b", 0, 0);
    CTextGump* window = OpenWindow();
    ExpectView(window, Entry(0), 0);
    EXPECT_EQ(window->thumb->y, 72);
    struct Case {
        int entry;
        int32_t offset, y;
    };
    // Each a step of the down arrow; y = 147 x (rows above the view) / 47 + 72. From entry 2 on
    // the long entry counts both its lines; the last step is held on the last row.
    const Case cases[] = {
        {0, 6, 90},  {1, 2, 109},  {1, 8, 128}, {2, 2, 147},
        {2, 8, 165}, {2, 14, 184}, {3, 5, 203}, {3, 9, 215},
    };
    for (const Case& c : cases) {
        CTextGump::ScrollDown(window);
        SCOPED_TRACE(c.y);
        ExpectView(window, Entry(c.entry), c.offset);
        EXPECT_EQ(window->thumb->y, c.y);
    }
}

TEST_F(TextGumpTest, WithoutLinesTheThumbGoesBackToTheTopOfItsTrack) {
    CTextGump* window = OpenWindow();
    CThumbGump* thumb = window->thumb;
    thumb->OnLButtonDown(0, 0);
    thumb->OnMouseMove(0, 40);
    thumb->OnLButtonUp(0, 40);
    EXPECT_EQ(thumb->y, 112);
    CTextGump::ScrollDown(window);
    EXPECT_EQ(thumb->y, 72);
}

TEST_F(TextGumpTest, ResizingKeepsTheWidthAndHoldsTheHeightToItsLimits) {
    struct Case {
        int32_t y, askedWidth, askedHeight, height;
    };
    const Case cases[] = {
        {0, 500, 100, 220},
        {0, 272, 600, 460},
        {100, 272, 460, 360},
        {300, 272, 500, 220},  // no room above row 460: the smallest height
    };
    for (const Case& c : cases) {
        CTextGump* window = OpenWindow();
        window->y = c.y;
        window->Resize(c.askedWidth, c.askedHeight);
        EXPECT_EQ(window->width, 272) << c.askedHeight;
        EXPECT_EQ(window->height, c.height) << c.askedHeight;
        EXPECT_EQ(window->frames[0].picture->height, c.height);
        delete window;
    }
}

TEST_F(TextGumpTest, ResizingMovesTheLowerChildrenAndTheTrack) {
    CTextGump* window = OpenWindow();
    // The follow toggle at (233, 300 - 10 - 52); the thumb's track ends at 234 (maxY 218).
    EXPECT_EQ(window->followToggle->y, 238);
    EXPECT_EQ(window->thumb->maxY, 218);
    window->Resize(272, 400);
    EXPECT_EQ(window->followToggle->y, 338);
    EXPECT_EQ(window->thumb->maxY, 318);
    EXPECT_EQ(window->thumb->x, 256);
    EXPECT_EQ(window->textArea.bottom, 322);
}

TEST_F(TextGumpTest, TheResizeFrameKeepsTheWidthAndNeverInvertsTheHeightLimits) {
    for (int32_t y : {0, 300}) {
        CTextGump* window = OpenWindow();
        window->y = y;
        CTextGump::BeginResize(window);
        auto* frame = static_cast<CResizeGump*>(Manager().head);
        EXPECT_EQ(frame->minWidth, 272);
        EXPECT_EQ(frame->maxWidth, 272);
        EXPECT_EQ(frame->minHeight, 220);
        EXPECT_EQ(frame->maxHeight, y == 0 ? 460 : 220);
        EXPECT_EQ(frame->target, window);
        delete frame;
        delete window;
    }
}

TEST_F(TextGumpTest, HoldingTheTrackAboveTheThumbPagesBackAndPins) {
    AddBLines(30);
    CTextGump* window = OpenWindow();  // b14, offset 9
    EXPECT_GT(window->thumb->y, 100);
    // A press in the track (x 224 to 247) above the thumb: ten entries back on the second idle.
    window->OnLButtonDown(230, 70);
    ExpectView(window, Entry(14), 9);
    window->OnIdle();
    ExpectView(window, Entry(4), 9);
    EXPECT_EQ(window->followToggle->currentFrame, 1);
    window->OnIdle();
    ExpectView(window, Entry(4), 9);
    window->OnIdle();  // fewer than ten remain: the head
    ExpectView(window, Entry(0), 0);
    window->OnLButtonUp(230, 70);
    window->OnIdle();
    window->OnIdle();
    ExpectView(window, Entry(0), 0);
}

TEST_F(TextGumpTest, ADoubleClickRestoresTheMinimisedWindowAndARightClickCloses) {
    CTextGump* window = OpenWindow();
    CGump::Minimize(window);
    EXPECT_TRUE(window->HitTest(59, 19));
    EXPECT_FALSE(window->HitTest(60, 5));
    window->OnLButtonDown(5, 5);
    window->OnLButtonUp(5, 5);
    EXPECT_EQ(window->minimised, 1u);
    window->OnLButtonDown(5, 5);
    window->OnLButtonUp(5, 5);
    EXPECT_EQ(window->minimised, 0u);

    GumpRef<> ref(window);
    window->OnRButtonUp(5, 5);
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
