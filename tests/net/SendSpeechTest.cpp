/*
 * Follows typed text into a speech message: CollapseSpaces shortens it in place, and SendSpeech
 * puts the mode, hue and font before it and queues the result. The fixture gives speech and emotes
 * different hues and fonts, so the bytes show which pair was taken.
 */
#include "net/SendSpeech.h"

#include <string>

#include "net/BuildTestSupport.h"

namespace {

TEST(CollapseSpaces, EveryRunOfSpacesBecomesOne) {
    const struct {
        const char* text;
        const char* collapsed;
    } cases[] = {
        {"", ""},         {"a", "a"},       {" ", " "},          {"  ", " "},
        {"a   b", "a b"}, {"  a  ", " a "}, {"a b  c", "a b c"}, {"ab", "ab"},
    };
    // Runs at either end shrink to one space and are not trimmed away. The result is compared
    // through c_str(), since the std::string keeps its old size when the zero moves forward.
    for (const auto& c : cases) {
        std::string text = c.text;
        CollapseSpaces(text.data());
        EXPECT_STREQ(text.c_str(), c.collapsed) << '"' << c.text << '"';
    }
}

class SendSpeechTest : public BuildTest {
protected:
    void SetUp() override {
        BuildTest::SetUp();
        g_App->speechHue = 0x02B2;
        g_App->speechFont = 3;
        g_App->emoteHue = 0x0225;
        g_App->emoteFont = 1;
    }
    Bytes Wire() {
        CConnection& c = Connection();
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
};

TEST_F(SendSpeechTest, SendsTheCollapsedTextWithTheModesHueAndFont) {
    // The mode, then hue and font as two bytes each, high byte first.
    const Bytes say = {0x00, 0x02, 0xB2, 0x00, 0x03};
    const Bytes emote = {0x02, 0x02, 0x25, 0x00, 0x01};
    const struct {
        std::string text;
        uint8_t mode;
        Bytes expected;
    } cases[] = {
        {"a   b", 0, Bytes{0x03, 0x00, 0x0C} + say + Chars("a b") + Bytes{0x00}},
        {"  a  ", 0, Bytes{0x03, 0x00, 0x0C} + say + Chars(" a ") + Bytes{0x00}},
        {"x", 0, Bytes{0x03, 0x00, 0x0A} + say + Chars("x") + Bytes{0x00}},
        {" ", 0, Bytes{0x03, 0x00, 0x0A} + say + Chars(" ") + Bytes{0x00}},
        {"a   b", 2, Bytes{0x03, 0x00, 0x0E} + emote + Chars("*a b*") + Bytes{0x00}},
        {"yell", 9,
         Bytes{0x03, 0x00, 0x0D, 0x09, 0x02, 0xB2, 0x00, 0x03} + Chars("yell") + Bytes{0x00}},
    };
    // "a b" makes 8 bytes of head, 3 of text and a zero: 12, or 0x0C. Mode 2 adds two asterisks
    // for 0x0E, while mode 9 keeps the hue and font of plain speech.
    for (const auto& c : cases) {
        Connection().sendFill = 0;
        std::string text = c.text;
        // The size passed is that of the text before collapsing; the length on the wire follows
        // the collapsed text.
        g_App->SendSpeech(text.data(), static_cast<int32_t>(text.size()), c.mode);
        EXPECT_EQ(Wire(), c.expected) << '"' << c.text << "\" mode " << int(c.mode);
    }
}

TEST_F(SendSpeechTest, CollapsesTheCallersText) {
    std::string text = "hello   there";
    g_App->SendSpeech(text.data(), static_cast<int32_t>(text.size()), 0);
    EXPECT_STREQ(text.c_str(), "hello there");
}

TEST_F(SendSpeechTest, OverlongTextIsCutToFillTheBufferExactly) {
    // The message stops at 256 bytes, 0x0100: 8 of head, 247 of text and the zero.
    std::string said(300, 's');
    g_App->SendSpeech(said.data(), 300, 0);
    EXPECT_EQ(Wire(), (Bytes{0x03, 0x01, 0x00, 0x00, 0x02, 0xB2, 0x00, 0x03} +
                       Chars(std::string(247, 's')) + Bytes{0x00}));

    Connection().sendFill = 0;
    // The asterisks take their room from the text: 8 + 1 + 245 + 1 + 1 is again 256, and the
    // closing asterisk survives the cut.
    std::string emoted(300, 'e');
    g_App->SendSpeech(emoted.data(), 300, 2);
    EXPECT_EQ(Wire(), (Bytes{0x03, 0x01, 0x00, 0x02, 0x02, 0x25, 0x00, 0x01} + Chars("*") +
                       Chars(std::string(245, 'e')) + Chars("*") + Bytes{0x00}));
}

}  // namespace
