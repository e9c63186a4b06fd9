/*
 * Drives the speech line through typed characters and key presses, then compares the edited line,
 * its mode and the bytes sent. Enter passes a line on as speech, as a help request when one is
 * armed, or to the commands when the mode says so. The tests share the fixture's input and global
 * state, so a test that needs a fresh line replaces the input, and one that sets a global flag or
 * key puts it back.
 */
#include <cstring>

#include "TextLineTestKit.h"
#include "gump/CInputGump.h"
#include "platform/headless/Headless.h"

namespace {

using TextInputTest = TextLineFixture;

TEST_F(TextInputTest, TypedCharactersEditTheLineSetTheModeAndSend) {
    struct Case {
        const char* what;
        std::string typed;
        const char* line;
        int32_t mode;
        Bytes sent;
    };
    // The literal with \x01 is split because c is a hex digit and would otherwise be read as part
    // of the escape.
    const Case cases[] = {
        {"a line goes out as speech", "hello\r", "", 0, Speech(0, "hello")},
        {"LF sends too", "hi\n", "", 0, Speech(0, "hi")},
        {"quote and space clear the line and keep Say", "' hi\r", "", 0, Speech(0, "hi")},
        {"colon and space start an emote", ": ab", "ab", 2, {}},
        {"the mode stays after a send", ": a\rb\r", "", 2, Speech(2, "*a*") + Speech(2, "*b*")},
        {"quote and space return to Say", ": a\r' b\r", "", 0, Speech(2, "*a*") + Speech(0, "b")},
        {"a and a space keep the space", "a ", "a ", 0, {}},
        {"a quote not followed by a space is text", "'a", "'a", 0, {}},
        {"space and full stop need no glyph", "a. b", "a. b", 0, {}},
        {"other characters need one",
         "a~b\x01"
         "c",
         "abc",
         0,
         {}},
        {"Backspace to empty returns to Say", ": ab\b\b", "", 0, {}},
        {"Backspace on an empty line does nothing", ": a\b\b\bx", "x", 0, {}},
        {"Enter on an empty line sends nothing", "\r\n", "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new input for each case keeps the mode and text of the previous one from leaking in,
        // since the mode outlives a send.
        delete input;
        input = new CTextInput;
        Type(c.typed);
        EXPECT_STREQ(input->line, c.line);
        EXPECT_EQ(input->length, static_cast<int32_t>(std::strlen(c.line)));
        EXPECT_EQ(input->mode, c.mode);
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(TextInputTest, OutsideTheWorldNothingIsTyped) {
    g_LoginFlow.inGame = false;
    Type("ab\r");
    EXPECT_EQ(input->length, 0);
    EXPECT_EQ(Sent(), Bytes{});
}

TEST_F(TextInputTest, AHelpRequestTakesTheNextNonEmptyLine) {
    BeginHelpRequest();
    EXPECT_TRUE(g_HelpRequestArmed);
    Type("\r");
    EXPECT_TRUE(g_HelpRequestArmed);
    EXPECT_EQ(Sent(), Bytes{});
    Type("stuck\r");
    EXPECT_FALSE(g_HelpRequestArmed);
    EXPECT_EQ(Sent(), HelpRequest("stuck"));
    // The request was used up by "stuck", so this line is plain speech again. Sent() returns just
    // the bytes added since it was last called.
    Type("hi\r");
    EXPECT_EQ(Sent(), Speech(0, "hi"));
}

TEST_F(TextInputTest, WithoutAConnectionAHelpLineIsDroppedAndTheRequestEnds) {
    delete g_App->connection;
    g_App->connection = nullptr;
    BeginHelpRequest();
    Type("stuck\r");
    EXPECT_FALSE(g_HelpRequestArmed);
    // The line is remembered even though there was nowhere to send it.
    EXPECT_STREQ(input->lastLine, "stuck");
}

TEST_F(TextInputTest, TheLineHoldsAtMost128Characters) {
    // At 4 pixels each, 128 characters take 512 pixels, so the character limit stops the line here
    // and not the 600 pixel width.
    Type(std::string(130, 'a'));
    EXPECT_EQ(input->length, 128);
}

TEST_F(TextInputTest, ACharacterIsAddedOnlyWhileTheLineIsNarrowerThan600Pixels) {
    // 50 W are 600 pixels wide: the 51st is refused.
    Type(std::string(51, 'W'));
    EXPECT_EQ(input->length, 50);
    // 49 W and an a are 592 wide: one more W goes in (to 604), then nothing.
    delete input;
    input = new CTextInput;
    // The width is tested before a character is added, not after: 49 x 12 + 4 = 592 lets the W in,
    // and 604 then refuses the last a.
    Type(std::string(49, 'W') + "aWa");
    EXPECT_EQ(input->length, 51);
    EXPECT_EQ(input->line[50], 'W');
}

TEST_F(TextInputTest, TheLineIsShownInTheModesFontWithTheCaretWhileNoGumpHasTheFocus) {
    g_App->emoteFont = 1;
    Type("ab");
    ASSERT_NE(input->inputGump, nullptr);
    EXPECT_EQ(input->inputGump->width, 3 * 4);  // "ab_" in font 3
    // The two Backspaces empty the line first, because a colon and space start an emote just at
    // the beginning of a line.
    Type("\b\b: ab");
    EXPECT_EQ(input->inputGump->width, 3 * 8);  // in the emote font
    EXPECT_STREQ(input->line, "ab");

    TestGump* field = Add(nullptr, "field", 0, 0, 10, 10);
    Manager().SetFocus(field);
    // Moving the focus is followed by an explicit Echo, which redraws the line and leaves the
    // caret out.
    input->Echo();
    EXPECT_EQ(input->inputGump->width, 2 * 8);  // no caret
}

TEST_F(TextInputTest, TheFrameCounterRedrawsTheLineInTheSpeechFontWithoutItsCaret) {
    // UpdateFpsDisplay is given no input, so the line has to be reachable through g_App. The
    // pointer is cleared again at the end.
    g_App->textInput = input;
    g_App->speechFont = 0;
    g_App->emoteFont = 1;
    Type(": ab");
    UpdateFpsDisplay();
    EXPECT_EQ(input->inputGump->width, 3 * 8);  // unchanged while the counter is off

    g_Config.frameCounter = true;
    UpdateFpsDisplay();
    // "  0 fps ab" in font 0: ten characters of 4 pixels, no caret.
    EXPECT_EQ(input->inputGump->width, 10 * 4);
    g_Config.frameCounter = false;
    g_App->textInput = nullptr;
}

TEST_F(TextInputTest, CtrlQRecallsTheLastLineAndSwallowsOnlyItsControlCharacter) {
    Type(": wave\r");
    // Returns to Say with an empty line, so the recall has to bring back the emote mode as well as
    // the text.
    Type("' ");
    EXPECT_EQ(input->mode, 0);
    headless::SetKeyDown(0x11, true);
    EXPECT_EQ(input->OnKeyDown(0x51, 0), 1);
    EXPECT_STREQ(input->line, "wave");
    EXPECT_EQ(input->length, 4);
    EXPECT_EQ(input->mode, 2);
    Type("\x11s");  // the Ctrl+Q character, then a letter
    EXPECT_STREQ(input->line, "waves");

    // When no control character follows, the next typed letter is kept.
    Type("\b\b\b\b\b");
    EXPECT_EQ(input->OnKeyDown(0x51, 0), 1);
    // The recall is still waiting for its control character, but an ordinary letter must not be
    // swallowed in its place.
    Type("s");
    EXPECT_STREQ(input->line, "waves");
    headless::SetKeyDown(0x11, false);
}

TEST_F(TextInputTest, ACommandLineGoesToTheCommandsNotToSpeech) {
    // Set directly, as no typed prefix in these tests leads to this mode. The word "helpme" picks
    // the command and just "lost" is sent.
    input->mode = kSpeechCommand;
    Type("helpme lost\r");
    EXPECT_EQ(Sent(), HelpRequest("lost"));
}

}  // namespace
