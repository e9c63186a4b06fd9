/*
 * Checks the text of a book without its window: how keys change lines, pages and caret, which
 * pages count as changed, and how pages are filled and kept. The key tests run from one table;
 * each row fills the pages, turns to a spread, sets the caret, sends keys and compares the whole
 * outcome. The remaining tests cover page limits, read-only books and placing the caret by
 * pointer. Glyph widths come from FixedMeasure, so each break falls at a known character.
 */
#include "ingame/BookText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedMeasure.h"
#include "gump/CGump.h"

namespace {

using Lines = std::vector<std::string>;
// With a blank and four letters this makes 34 + 1 + 4 = 39 characters, exactly a full line. One
// more letter forces a break, and the blank at index 34 is the one place where the line can be
// divided between words.
const std::string k34a(34, 'a');

// Lines 60 pixels high: a page holds two of them. A line takes 39 characters of width 4.
constexpr int32_t kTallLines = 60;

// Records the calls made around a turn of the spread, in order. Each turn should add one "turning"
// and one "turned", so an odd number of calls means that a turn was told on one side alone.
struct Turns final : BookTurns {
    void SpreadTurning() override { calls.push_back("turning"); }
    void SpreadTurned() override { calls.push_back("turned"); }
    std::vector<std::string> calls;
};

// Writes a page the way the server's text arrives, through FillPage and not through keys, so the
// page does not count as changed. The list may hold at most kBookPageLines lines, the size of the
// buffer. A page outside the book, or off view in a read-only one, is refused; the assertion then
// leaves this helper but not the calling test.
void Fill(BookText& text, uint16_t page, const Lines& lines) {
    // Zeroed, so lines that the list does not give are empty strings.
    char buffers[kBookPageLines][kBookLineLength + 1] = {};
    for (size_t i = 0; i < lines.size(); ++i)
        std::snprintf(buffers[i], sizeof buffers[i], "%s", lines[i].c_str());
    ASSERT_TRUE(text.FillPage(page, static_cast<int32_t>(lines.size()), buffers));
}

// A page that was never made and a page with no lines both give an empty list. A test that must
// tell them apart asks Find instead, which returns null for the first.
Lines PageLines(const BookText& text, uint16_t page) {
    Lines lines;
    if (const BookPage* record = text.Find(page))
        for (int32_t i = 0; i < record->lineCount; ++i) lines.push_back(record->lines[i]);
    return lines;
}

// Keeps the pages in the order in which they are reported, so a comparison checks the order as
// well as the set: {1, 2} would not match a report of 2 before 1.
std::vector<uint16_t> Changed(BookText& text) {
    std::vector<uint16_t> pages;
    text.TakeChangedPages([&](uint16_t page) { pages.push_back(page); });
    return pages;
}

// One row of the key table: the book before the keys, the keys, and the book after them. Pages are
// counted from 1, while lines and columns are counted from 0. The caret is written as side, line,
// column, so {R, 1, 39} is the right page's second line after its 39th character.
struct KeyCase {
    const char* name;
    // The count decides which spreads exist. One page leaves just spread 0, with page 1 on the
    // right. Three pages add spread 2, with page 2 on the left and page 3 on the right.
    uint16_t pageCount;
    // An empty list leaves its page unfilled, which is how a row starts with a blank page before a
    // filled one: {{}, {"ab"}} fills page 2 and never touches page 1.
    std::vector<Lines> pages;  // pages 1, 2, ...
    uint16_t spread;
    // The line may equal the number of lines on the page: that is the place after the last line,
    // where typing adds one. On a page with the single line "ab", {R, 1, 0} and the key c give
    // "ab", "c".
    BookText::Caret caret;
    // Characters and cursor keys share this one range of codes. The row with 248, 249 and 255
    // makes sure that letters of the upper half are typed and not taken for cursor keys.
    std::vector<int32_t> keys;
    // Just the pages listed here are compared. A row that needs a page to have become empty must
    // name it with an empty list, as in {{"abcd", "ef"}, {}}, where page 2 gave its line to page
    // 1.
    std::vector<Lines> expected;
    // Differs from the starting spread when the caret moves to a page that is not on view. Enter
    // after the c of "cd", the last line of page 1, sends "d" to page 2, so the book turns from
    // spread 0 to 2 and the caret stands at {L, 0, 0}.
    uint16_t expectedSpread;
    BookText::Caret expectedCaret;
    // Empty when the keys just move the caret or do nothing. Both pages are listed when a line
    // crosses from one to the other, even though the key was typed on one of them.
    std::vector<uint16_t> changed;
};

// Short names for the two sides, used in the table's carets and in the tests below it.
constexpr int32_t L = BookText::kLeft, R = BookText::kRight;
// The character codes for backspace and carriage return, which arrive through OnKey like letters
// do.
constexpr int32_t kBackspace = 8, kEnter = 13;

class BookKeys : public ::testing::TestWithParam<KeyCase> {};

// Runs one row. Pages, spread and caret are put in place first, then the keys go in one after
// another without a look in between, so a row with several keys checks their joint result.
TEST_P(BookKeys, KeyGivesPagesCaretAndChangedPages) {
    const KeyCase& c = GetParam();
    FixedMeasure measure;
    // Lines of 60 pixels keep a page at two lines, so a row fills a page and spills over its end
    // with very little text. The book is writable, since keys change nothing in one that is not.
    BookText text(measure, kTallLines, c.pageCount, true);
    for (size_t i = 0; i < c.pages.size(); ++i)
        if (!c.pages[i].empty()) Fill(text, static_cast<uint16_t>(i + 1), c.pages[i]);
    text.TurnTo(c.spread);
    Turns turns;
    // Set after the book has been turned to its starting spread, so the record holds just the
    // turns that the keys cause.
    text.SetTurns(&turns);
    // Set after the turn as well, so the row's caret is the one the first key meets.
    text.caret = c.caret;
    for (int32_t key : c.keys) text.OnKey(key);
    for (size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(PageLines(text, static_cast<uint16_t>(i + 1)), c.expected[i]) << "page " << i + 1;
    EXPECT_EQ(text.Spread(), c.expectedSpread);
    EXPECT_EQ(text.caret.side, c.expectedCaret.side);
    EXPECT_EQ(text.caret.line, c.expectedCaret.line);
    EXPECT_EQ(text.caret.column, c.expectedCaret.column);
    // Pages filled during the preparation must not appear here, since text that comes through
    // FillPage is not the player's change.
    EXPECT_EQ(Changed(text), c.changed);
    // Every turn is told before and after.
    EXPECT_EQ(turns.calls.size() % 2, 0u);
}

// Three rows traced. Enter after the a of "ab" with "cd" below and "ef" on page 2 divides the line
// into "a", "b"; page 1 holds two lines, so "cd" moves on and page 2 becomes "cd", "ef". Without a
// page 2 the "cd" is lost. Backspace before "bbbb cc" joins its 7 characters to the 35 above; 42
// are too many, so "cc" goes down again while the caret stays at column 35, where the lines met.
// The last argument names each test after its row, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, BookKeys,
    ::testing::Values(KeyCase{"TypingPastTheWidthMovesTheLastWordDown",
                              1,
                              {{k34a + " bbbb"}},
                              0,
                              {R, 0, 39},
                              {'c'},
                              {{k34a + " ", "bbbbc"}},
                              0,
                              {R, 1, 5},
                              {1}},
                      KeyCase{"TheLastLineOfAPageWrapsOntoTheNextSpread",
                              2,
                              {{"x", k34a + " bbbb"}},
                              0,
                              {R, 1, 39},
                              {'c'},
                              {{"x", k34a + " "}, {"bbbbc"}},
                              2,
                              {L, 0, 5},
                              {1, 2}},
                      KeyCase{"OffTheBooksLastLineTheWordIsLost",
                              1,
                              {{"x", k34a + " bbbb"}},
                              0,
                              {R, 1, 39},
                              {'c'},
                              {{"x", k34a + " "}},
                              0,
                              {R, 1, 34},
                              {1}},
                      KeyCase{"NarrowGlyphsBreakAtTheSeventyNinthCharacter",
                              1,
                              {{std::string(79, 'i')}},
                              0,
                              {R, 0, 79},
                              {'i'},
                              {{std::string(79, 'i'), "i"}},
                              0,
                              {R, 1, 1},
                              {1}},
                      KeyCase{"NarrowGlyphsBreakAfterTheLastBlankWithinALine",
                              1,
                              {{std::string(70, 'i') + " " + std::string(8, 'i')}},
                              0,
                              {R, 0, 79},
                              {'i'},
                              {{std::string(70, 'i') + " ", std::string(9, 'i')}},
                              0,
                              {R, 1, 9},
                              {1}},
                      KeyCase{"TypingOnThePlaceAfterTheLastLineAddsALine",
                              1,
                              {{"ab"}},
                              0,
                              {R, 1, 0},
                              {'c'},
                              {{"ab", "c"}},
                              0,
                              {R, 1, 1},
                              {1}},
                      KeyCase{"CharactersOfTheUpperHalfTypeAsLetters",
                              1,
                              {{"ab"}},
                              0,
                              {R, 0, 2},
                              {248, 249, 255},
                              {{"ab\xF8\xF9\xFF"}},
                              0,
                              {R, 0, 5},
                              {1}},
                      KeyCase{"ACharacterWithoutAGlyphChangesNothing",
                              1,
                              {{"ab"}},
                              0,
                              {R, 0, 1},
                              {'#'},
                              {{"ab"}},
                              0,
                              {R, 0, 1},
                              {}},
                      KeyCase{"EnterInAFullPagePushesItsLastLineOn",
                              2,
                              {{"ab", "cd"}, {"ef"}},
                              0,
                              {R, 0, 1},
                              {kEnter},
                              {{"a", "b"}, {"cd", "ef"}},
                              0,
                              {R, 1, 0},
                              {1, 2}},
                      KeyCase{"EnterOnTheBooksLastPageLosesTheLastLine",
                              1,
                              {{"ab", "cd"}},
                              0,
                              {R, 0, 1},
                              {kEnter},
                              {{"a", "b"}},
                              0,
                              {R, 1, 0},
                              {1}},
                      KeyCase{"EnterOnAPagesLastLineTakesTheCaretToTheNextPage",
                              2,
                              {{"ab", "cd"}},
                              0,
                              {R, 1, 1},
                              {kEnter},
                              {{"ab", "c"}, {"d"}},
                              2,
                              {L, 0, 0},
                              {1, 2}},
                      KeyCase{"EnterOnAnEmptyPageMakesOneLine",
                              1,
                              {},
                              0,
                              {R, 0, 0},
                              {kEnter},
                              {{""}},
                              0,
                              {R, 1, 0},
                              {1}},
                      KeyCase{"BackspaceRemovesTheCharacterBefore",
                              1,
                              {{"abc"}},
                              0,
                              {R, 0, 2},
                              {kBackspace},
                              {{"ac"}},
                              0,
                              {R, 0, 1},
                              {1}},
                      KeyCase{"BackspaceAtALinesStartJoinsItToTheLineAbove",
                              1,
                              {{"ab", "cd"}},
                              0,
                              {R, 1, 0},
                              {kBackspace},
                              {{"abcd"}},
                              0,
                              {R, 0, 2},
                              {1}},
                      KeyCase{"AJoinedLineThatWrapsKeepsItsTail",
                              1,
                              {{k34a + " ", "bbbb cc"}},
                              0,
                              {R, 1, 0},
                              {kBackspace},
                              {{k34a + " bbbb ", "cc"}},
                              0,
                              {R, 0, 35},
                              {1}},
                      KeyCase{"ADeletedLineOfAFullPageTakesUpTheNextPagesFirst",
                              2,
                              {{"ab", "cd"}, {"ef"}},
                              0,
                              {R, 1, 0},
                              {kBackspace},
                              {{"abcd", "ef"}, {}},
                              0,
                              {R, 0, 2},
                              {1, 2}},
                      KeyCase{"BackspaceAtALeftPagesStartJoinsItToThePreviousSpread",
                              3,
                              {{"ab"}, {"cd", "ef"}},
                              2,
                              {L, 0, 0},
                              {kBackspace},
                              {{"abcd"}, {"ef"}},
                              0,
                              {R, 0, 2},
                              {1, 2}},
                      KeyCase{"BackspaceAtARightPagesStartJoinsItToTheLeftPage",
                              3,
                              {{}, {"ab"}, {"cd"}},
                              2,
                              {R, 0, 0},
                              {kBackspace},
                              {{}, {"abcd"}, {}},
                              2,
                              {L, 0, 2},
                              {2, 3}},
                      KeyCase{"BackspaceOnTheTitleSpreadsFirstLineDoesNothing",
                              1,
                              {{"ab"}},
                              0,
                              {R, 0, 0},
                              {kBackspace},
                              {{"ab"}},
                              0,
                              {R, 0, 0},
                              {}},
                      KeyCase{"ALineLeftEmptyLeavesThePageWithoutLines",
                              1,
                              {{"a"}},
                              0,
                              {R, 0, 1},
                              {kBackspace},
                              {{}},
                              0,
                              {R, 0, 0},
                              {1}},
                      KeyCase{"UpAndPageUpOnPageOnesFirstLineDoNothing",
                              2,
                              {{"ab"}},
                              0,
                              {R, 0, 1},
                              {kGumpKeyUp, kGumpKeyPageUp},
                              {{"ab"}},
                              0,
                              {R, 0, 1},
                              {}},
                      KeyCase{"UpFromTheRightPageGoesBelowTheLeftPagesText",
                              3,
                              {{}, {"ab"}, {"cd"}},
                              2,
                              {R, 0, 1},
                              {kGumpKeyUp},
                              {{}, {"ab"}, {"cd"}},
                              2,
                              {L, 1, 0},
                              {}},
                      KeyCase{"UpFromTheRightPageStaysOnAFullLeftPage",
                              3,
                              {{}, {"ab", "cd"}, {"ef"}},
                              2,
                              {R, 0, 1},
                              {kGumpKeyUp},
                              {{}, {"ab", "cd"}, {"ef"}},
                              2,
                              {L, 1, 1},
                              {}},
                      KeyCase{"PageUpFromALeftPageTurnsBack",
                              3,
                              {{"ab"}, {"cd"}},
                              2,
                              {L, 0, 1},
                              {kGumpKeyPageUp},
                              {{"ab"}, {"cd"}},
                              0,
                              {R, 0, 1},
                              {}},
                      KeyCase{"PageDownOnARightPagesLastLineTurnsOn",
                              3,
                              {{"ab"}, {"cd", "ef"}},
                              0,
                              {R, 0, 1},
                              {kGumpKeyPageDown},
                              {{"ab"}, {"cd", "ef"}},
                              2,
                              {L, 0, 1},
                              {}},
                      KeyCase{"DownFromALeftPagesLastPlaceGoesToTheRightPage",
                              3,
                              {{}, {"ab", "cd"}, {"ef"}},
                              2,
                              {L, 1, 2},
                              {kGumpKeyDown},
                              {{}, {"ab", "cd"}, {"ef"}},
                              2,
                              {R, 0, 2},
                              {}},
                      KeyCase{"LeftAtALinesStartGoesToTheEndOfTheLineAbove",
                              1,
                              {{"abc", "d"}},
                              0,
                              {R, 1, 0},
                              {kGumpKeyLeft},
                              {{"abc", "d"}},
                              0,
                              {R, 0, 3},
                              {}},
                      KeyCase{"RightAtALinesEndGoesToTheNextLine",
                              1,
                              {{"abc", "d"}},
                              0,
                              {R, 0, 3},
                              {kGumpKeyRight},
                              {{"abc", "d"}},
                              0,
                              {R, 1, 0},
                              {}},
                      KeyCase{"HomeAndEnd",
                              1,
                              {{"abc"}},
                              0,
                              {R, 0, 1},
                              {kGumpKeyEnd},
                              {{"abc"}},
                              0,
                              {R, 0, 3},
                              {}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A writable book of 100 pages starts with no page records; each is made when its page is first
// filled. Filling page 50 makes that page alone, and its neighbour 49 is still null.
TEST(BookText, WritablePagesAreMadeAsTheyAreFilled) {
    FixedMeasure measure;
    BookText text(measure, 9, 100, true);
    EXPECT_EQ(text.Find(50), nullptr);
    Fill(text, 50, {"fifty"});
    ASSERT_NE(text.Find(50), nullptr);
    EXPECT_EQ(text.Find(49), nullptr);
    EXPECT_EQ(PageLines(text, 50), Lines{"fifty"});
    char lines[1][kBookLineLength + 1] = {"x"};
    // The valid pages run from 1 to the page count. 0 is below them, 101 is one past the end, and
    // 0xFFFF is the largest number that a page argument can carry.
    for (uint16_t outside : {0, 101, 0xFFFF})
        EXPECT_FALSE(text.FillPage(outside, 1, lines)) << outside;
    // The server's text is not a change of the player's.
    EXPECT_TRUE(Changed(text).empty());
}

// The largest page count that 16 bits hold. The last spread is 0xFFFE, the even number below it,
// with page 0xFFFF on its right. A 16-bit counter that steps past 0xFFFF wraps to 0, so a walk
// over the pages must still reach this one and then stop.
TEST(BookText, TheLastPageOfTheLargestBookIsSentWhenItChanged) {
    FixedMeasure measure;
    BookText text(measure, 9, 0xFFFF, true);
    text.TurnTo(0xFFFE);
    text.caret = {R, 0, 0};
    text.OnKey('z');
    EXPECT_EQ(PageLines(text, 0xFFFF), Lines{"z"});
    EXPECT_EQ(Changed(text), std::vector<uint16_t>{0xFFFF});
}

TEST(BookText, APageKeepsTwentyLinesAndAPageOfTallLinesWhatFits) {
    FixedMeasure measure;
    EXPECT_EQ(BookText(measure, 8, 1, true).LinesPerPage(), 20);  // 22 would fit
    EXPECT_EQ(BookText(measure, 9, 1, true).LinesPerPage(), 19);
    BookText text(measure, 8, 1, true);
    char lines[25][kBookLineLength + 1] = {};
    for (int i = 0; i < 25; ++i) std::snprintf(lines[i], sizeof lines[i], "line %d", i);
    ASSERT_TRUE(text.FillPage(1, 25, lines));
    EXPECT_EQ(text.Find(1)->lineCount, 20);
    EXPECT_STREQ(text.Find(1)->lines[19], "line 19");
    EXPECT_STREQ(text.Find(1)->lines[20], "");
}

// On spread 2 the book takes text for pages 2 and 3 and refuses the others, although 1 and 5 exist
// in a book of six. Text for a page must therefore arrive while its spread is on view.
// EmptyBuffers then leaves page 3 without lines.
TEST(BookText, AReadOnlyBookKeepsThePagesOnView) {
    FixedMeasure measure;
    BookText text(measure, 9, 6, false);
    text.TurnTo(2);
    char lines[1][kBookLineLength + 1] = {"three"};
    EXPECT_TRUE(text.FillPage(3, 1, lines));
    EXPECT_FALSE(text.FillPage(5, 1, lines));
    EXPECT_FALSE(text.FillPage(1, 1, lines));
    EXPECT_EQ(PageLines(text, 3), Lines{"three"});
    EXPECT_EQ(text.PageOn(BookText::kLeft), 2);
    EXPECT_EQ(text.PageOn(BookText::kRight), 3);
    // Keys change nothing in a book that cannot be written.
    text.caret = {R, 0, 0};
    text.OnKey('x');
    EXPECT_EQ(PageLines(text, 3), Lines{"three"});
    text.EmptyBuffers();
    EXPECT_TRUE(PageLines(text, 3).empty());
}

TEST(BookText, TheCaretGoesToTheLineAndCharacterUnderThePointer) {
    FixedMeasure measure;
    BookText text(measure, 10, 2, true);
    Fill(text, 1, {"abcd", "efgh"});
    ASSERT_TRUE(text.PlaceCaret(R, 12, 9));  // line 1, the third character
    EXPECT_EQ(text.caret.line, 1);
    EXPECT_EQ(text.caret.column, 2);
    ASSERT_TRUE(text.PlaceCaret(R, 95, 9));  // below the text: the place after the last line
    EXPECT_EQ(text.caret.line, 2);
    EXPECT_EQ(text.caret.column, 0);
    EXPECT_FALSE(text.PlaceCaret(L, 0, 0));  // the title spread has no left page
}

}  // namespace
