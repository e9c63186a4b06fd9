/*
 * Checks the editor of a message body: lines of text, a caret and a scrolled view, driven by key
 * codes, clicks and the scroll thumb. A table gives each key test a starting body, caret and view,
 * then the keys and the state they must lead to; separate tests cover the line limits, scrolling
 * and clicks. The caret may stand one place after the last line, where caretLine equals LineCount,
 * and several cases turn on that place. Text is measured by FixedMeasure, so that the points where
 * lines wrap can be worked out by hand.
 */
#include "ingame/BBCompose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedMeasure.h"
#include "gump/CGump.h"

namespace {

using Lines = std::vector<std::string>;
// With a blank and a word of four this makes 53 characters, 212 of the 213 pixels: the line is
// full, and one more letter, at 216, must wrap.
const std::string k48a(48, 'a');
constexpr int32_t kBackspace = 8, kEnter = 13;

// The body of a new view: 30..245 across, 120..240 down, lines 6 high (twenty on view). Typed
// lines wrap at 213 pixels: 53 characters of 4.
void SetUpBody(BBCompose& body) {
    body.SetArea(30, 120, 245, 240, 120, 6);
}

// A composed body with these lines: each typed, then Enter between them.
void Compose(BBCompose& body, const Lines& lines) {
    // No Enter follows the last line, so the caret ends on it and no empty line is added. An empty
    // list types nothing and leaves a body without lines.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) body.OnKey(kEnter);
        // The cast keeps codes past 127 positive where char is signed.
        for (char c : lines[i]) body.OnKey(static_cast<uint8_t>(c));
    }
}

Lines LinesOf(const BBCompose& body) {
    Lines lines;
    for (int32_t i = 0; i < body.LineCount(); ++i) lines.push_back(body.Line(i));
    return lines;
}

struct ComposeCase {
    // The name becomes the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* name;
    Lines lines;
    // Where caret and view stand before the keys; caretLine may equal the number of lines.
    int32_t caretLine, caretColumn, topLine;
    std::vector<int32_t> keys;
    Lines expected;
    int32_t expectedLine, expectedColumn, expectedTop;
};

class ComposeKeys : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeKeys, KeysGiveLinesCaretAndView) {
    const ComposeCase& c = GetParam();
    FixedMeasure measure;
    BBCompose body(measure);
    SetUpBody(body);
    Compose(body, c.lines);
    body.caretLine = c.caretLine;
    body.caretColumn = c.caretColumn;
    body.topLine = c.topLine;
    for (int32_t key : c.keys) body.OnKey(key);
    EXPECT_EQ(LinesOf(body), c.expected);
    EXPECT_EQ(body.caretLine, c.expectedLine);
    EXPECT_EQ(body.caretColumn, c.expectedColumn);
    EXPECT_EQ(body.topLine, c.expectedTop);
    EXPECT_EQ(body.Line(body.LineCount()), "");  // the place after the last line stays empty
}

Lines Numbered(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back("l" + std::to_string(i));
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComposeKeys,
    ::testing::Values(
        ComposeCase{"TypingPastTheWidthMovesTheLastWordDown",
                    {k48a + " bbbb"},
                    0,
                    53,
                    0,
                    {'c'},
                    {k48a + " ", "bbbbc"},
                    1,
                    5,
                    0},
        ComposeCase{"NarrowGlyphsBreakAtEightyCharacters",
                    {std::string(80, 'i')},
                    0,
                    80,
                    0,
                    {'i'},
                    {std::string(80, 'i'), "i"},
                    1,
                    1,
                    0},
        ComposeCase{"UpperHalfCharactersTypeAsLetters",
                    {"ab"},
                    0,
                    2,
                    0,
                    {0xF8, 0xFF},
                    {"ab\xF8\xFF"},
                    0,
                    4,
                    0},
        ComposeCase{"ACharacterWithoutAGlyphTypesNothing", {"ab"}, 0, 2, 0, {'#'}, {"ab"}, 0, 2, 0},
        ComposeCase{"EnterOnAnEmptyBodyMakesOneEmptyLine", {}, 0, 0, 0, {kEnter}, {""}, 1, 0, 0},
        ComposeCase{"EnterSplitsTheLineAtTheCaret",
                    {"abcd", "ef"},
                    0,
                    2,
                    0,
                    {kEnter},
                    {"ab", "cd", "ef"},
                    1,
                    0,
                    0},
        ComposeCase{"BackspaceAtALinesStartJoinsItToTheLineAbove",
                    {"ab", "cd", "ef"},
                    1,
                    0,
                    0,
                    {kBackspace},
                    {"abcd", "ef"},
                    0,
                    2,
                    0},
        ComposeCase{"AJoinThatDoesNotFitKeepsItsTail",
                    {k48a + " ", "bbbb cc"},
                    1,
                    0,
                    0,
                    {kBackspace},
                    {k48a + " bbbb ", "cc"},
                    0,
                    49,
                    0},
        ComposeCase{"BackspaceOnTheFirstLinesStartDoesNothing",
                    {"ab"},
                    0,
                    0,
                    0,
                    {kBackspace},
                    {"ab"},
                    0,
                    0,
                    0},
        ComposeCase{"BackspaceAfterTheLastLineOnlyMovesTheCaret",
                    {"ab", ""},
                    2,
                    0,
                    0,
                    {kBackspace},
                    {"ab", ""},
                    1,
                    0,
                    0},
        ComposeCase{"ABodyLeftWithOneEmptyLineHasNone", {"a"}, 0, 1, 0, {kBackspace}, {}, 0, 0, 0},
        ComposeCase{"BackspaceDoesNotPullTheNextLineUp",
                    {"abc", "de"},
                    0,
                    3,
                    0,
                    {kBackspace},
                    {"ab", "de"},
                    0,
                    2,
                    0},
        ComposeCase{"LeftAtALinesStartGoesToTheLineAbovesEnd",
                    {"abc", "de"},
                    1,
                    0,
                    0,
                    {kGumpKeyLeft},
                    {"abc", "de"},
                    0,
                    3,
                    0},
        ComposeCase{"RightAtALinesEndGoesToTheNextLine",
                    {"abc", "de"},
                    0,
                    3,
                    0,
                    {kGumpKeyRight},
                    {"abc", "de"},
                    1,
                    0,
                    0},
        ComposeCase{"UpOnTheFirstLineAndDownAfterTheLastDoNothing",
                    {"abc"},
                    1,
                    0,
                    0,
                    {kGumpKeyDown, kGumpKeyPageUp, kGumpKeyUp},
                    {"abc"},
                    0,
                    0,
                    0},
        ComposeCase{"PageDownGoesToTheLastLineAndEndToItsEnd",
                    {"a", "bcd"},
                    0,
                    0,
                    0,
                    {kGumpKeyPageDown, kGumpKeyEnd},
                    {"a", "bcd"},
                    1,
                    3,
                    0},
        ComposeCase{"DownBelowTheViewScrollsItOneLine",
                    Numbered(25),
                    19,
                    0,
                    0,
                    {kGumpKeyDown},
                    Numbered(25),
                    20,
                    0,
                    1},
        ComposeCase{"RightStopsAtTheViewsFoot",
                    Numbered(25),
                    19,
                    3,
                    0,
                    {kGumpKeyRight},
                    Numbered(25),
                    19,
                    3,
                    0}),
    [](const ::testing::TestParamInfo<ComposeCase>& info) { return std::string(info.param.name); });

TEST(BBCompose, OnAFullBodysLastLineTheWrappedWordIsLostAndTheCaretStepsBack) {
    FixedMeasure measure;
    BBCompose body(measure);
    SetUpBody(body);
    // 78 short lines and one full one make 79, the most that typing can reach; the last has index
    // 78.
    Lines lines(78, "x");
    lines.push_back(k48a + " bbbb");
    Compose(body, lines);
    ASSERT_EQ(body.LineCount(), 79);
    ASSERT_EQ(body.caretLine, 78);
    // The wrap needs a line below for "bbbbc", and there is no room for an eightieth, so the word
    // is dropped. What remains is 48 letters and the blank, and the caret goes to its end at 49.
    body.OnKey('c');
    EXPECT_EQ(body.LineCount(), 79);
    EXPECT_EQ(body.Line(78), k48a + " ");
    EXPECT_EQ(body.caretColumn, 49);
    // Neither Enter nor typing after the last line adds an eightieth line.
    body.caretLine = 79;
    body.caretColumn = 0;
    // False tells the caller that the key changed nothing.
    EXPECT_FALSE(body.OnKey(kEnter));
    EXPECT_FALSE(body.OnKey('z'));
    EXPECT_EQ(body.LineCount(), 79);
}

TEST(BBCompose, AReadBodyKeepsEightyLinesAndTheThumbsEndShowsTheLast) {
    FixedMeasure measure;
    BBCompose body(measure);
    SetUpBody(body);
    for (int i = 0; i < 100; ++i) body.AddLine(("line " + std::to_string(i + 1)).c_str());
    EXPECT_EQ(body.LineCount(), 80);
    // The thumb's full position makes the last line the top one, index 80 - 1 = 79, rather than
    // the one at the foot of the view.
    body.ThumbMoved(100, 100);
    EXPECT_EQ(body.topLine, 79);
    EXPECT_EQ(body.Line(body.topLine), "line 80");
    body.ThumbMoved(0, 0);  // no range: the view stays
    EXPECT_EQ(body.topLine, 79);
    // At either end of the body a line step returns false and has nowhere to go: down from 79
    // here, up from 0 below.
    EXPECT_FALSE(body.LineDown());
    body.topLine = 0;
    EXPECT_FALSE(body.LineUp());
}

TEST(BBCompose, AClickIntoAScrolledBodyPutsTheCaretUnderThePointer) {
    FixedMeasure measure;
    BBCompose body(measure);
    SetUpBody(body);
    Compose(body, Numbered(10));
    body.topLine = 3;
    ASSERT_TRUE(body.PlaceCaret(30 + 9, 120 + 2 * 6 + 1));
    EXPECT_EQ(body.caretLine, 5);
    EXPECT_EQ(body.caretColumn, 2);
    // 119 / 6 = 19, plus 3 is 22, held to 10, the number of lines.
    ASSERT_TRUE(body.PlaceCaret(31, 239));  // below the last line: the place after it
    EXPECT_EQ(body.caretLine, 10);
    EXPECT_EQ(body.caretColumn, 0);
    // One pixel left of the area's edge at 30, then one above its top at 120: such a click is
    // refused.
    EXPECT_FALSE(body.PlaceCaret(29, 130));
    EXPECT_FALSE(body.PlaceCaret(40, 119));
}

}  // namespace
